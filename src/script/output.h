#pragma once

#include <string_view>

namespace script {

// Writes one line to standard output and flushes it at once, so that what the runner prints
// stays in order with what the program and the services print.
void printLine(std::string_view line);

}  // namespace script
