/*
 * Brings the program up inside the benchmark's own process, so a benchmark can drive its windows
 * directly.
 */
#include "started_program.h"

#include <utility>

#include "platform/system/program_file.h"

namespace bench {

// run_ must stay declared before windows_, which is bound through it.
StartedProgram::StartedProgram(int argc, char** argv, std::string commandLine)
    : run_(qt::Run::open(argc > 0 ? argv[0] : "bench", qt::WithoutDisplay::Offscreen)),
      windows_(run_->define(platform::programFileAt(std::string(PROGRAM_FOLDER) + "/varnelo",
                                                    std::move(commandLine)))) {
  varnelo::startProgram(windows_.program);
}

QWidget* StartedProgram::mainClient() {
  return windows_.view.clientOf(program().ZodiViva().form);
}

void StartedProgram::openFolder(const std::string& folder) {
  // Setting the folder already open starts no new scan.
  program().ZodiViva().Dir1.setPath(folder);
}

}  // namespace bench
