#pragma once

#include <fstream>
#include <string>

namespace bench {

// The process's peak resident memory in kB (VmHWM), as text.
inline std::string peakResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == "VmHWM:") {
      status >> word;
      return word;
    }
  }
  return "";
}

}  // namespace bench
