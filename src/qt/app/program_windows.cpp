/*
 * Connects the runtime to its view, then defines the program's windows on it.
 */
#include "qt/app/program_windows.h"

namespace qt {

// In the initialisers, services means the parameter, which hides the member. The runtime is
// declared first, so it takes files and pictures before the parameter is moved from; program comes
// last because it refers to both the runtime and the services member.
ProgramWindows::ProgramWindows(varnelo::Services services)
    : runtime(services.files, services.pictures), services(std::move(services)) {
  runtime.attach(&view);
  varnelo::defineWindows(program);
}

}  // namespace qt
