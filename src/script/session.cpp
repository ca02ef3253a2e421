#include "script/session.h"

#include "script/output.h"

namespace script {

Session::Session(ScriptServices& services, platform::ProgramFile program,
                 std::function<void()> ended)
    : services_(services.forProgram(std::move(program))),
      runtime_(*services.real.files, *services.real.pictures),
      view_(runtime_),
      program_{runtime_, services_},
      input_(view_) {
  runtime_.attach(&view_);
  runtime_.onPointerChanged = [](forms::Form& form) {
    if (form.name() == "ZodiViva") printLine("! pointer " + std::to_string(form.mousePointer()));
  };
  runtime_.onEnd = [ended = std::move(ended)] {
    printLine("! end");
    ended();
  };
  varnelo::defineWindows(program_);
}

// The view goes before the runtime, which must not tell it of the windows it destroys then.
Session::~Session() { runtime_.attach(nullptr); }

void Session::start() { varnelo::Start(program_); }

}  // namespace script
