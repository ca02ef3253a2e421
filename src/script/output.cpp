/*
 * Prints by length through stdio, so the line needs no terminating null.
 */
#include "script/output.h"

#include <cstdio>

namespace script {

void printLine(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

}  // namespace script
