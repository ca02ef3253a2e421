#include "started_program.h"

#include "platform/system/program_file.h"

namespace bench {

StartedProgram::StartedProgram(int& argc, char** argv)
    : application_(qt::makeApplication(argc, argv)),
      session_(platform::programFileAt(std::string(PROGRAM_FOLDER) + "/varnelo", "")) {
  varnelo::Start(session_.windows.program);
}

QWidget* StartedProgram::mainClient() {
  return session_.windows.view.clientOf(program().ZodiViva().form);
}

void StartedProgram::openFolder(const std::string& folder) {
  program().ZodiViva().Dir1.setPath(folder);
}

}  // namespace bench
