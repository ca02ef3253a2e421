#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What the program FILE, started with ARGUMENTS (the first its name), writes to its standard
// output, once it has ended with success; none when it cannot start, fails, or takes longer
// than WITHIN (it is ended then).
std::optional<std::string> commandOutput(const std::string& file,
                                         const std::vector<std::string>& arguments,
                                         std::chrono::milliseconds within);

}  // namespace platform
