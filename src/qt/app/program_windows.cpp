#include "qt/app/program_windows.h"

namespace qt {

ProgramWindows::ProgramWindows(platform::FileSystem& files, platform::Pictures& pictures,
                               varnelo::Services services)
    : runtime(files, pictures), services(std::move(services)) {
  runtime.attach(&view);
  varnelo::defineWindows(program);
}

}  // namespace qt
