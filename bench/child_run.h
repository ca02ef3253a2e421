#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

struct ChildRun {
  std::int64_t nanosecondsToFirstLine = 0;  // from just before the fork
  std::string firstLine;
};

// Runs the program NAME that sits in this program's folder with ARGUMENTS, reads the first line
// it writes to standard output and waits for it to end; throws when it fails.
ChildRun runBeside(const std::string& name, const std::vector<std::string>& arguments);

}  // namespace bench
