#pragma once

#include <optional>
#include <string>

namespace platform {

// The process's current folder; none when the system cannot tell it (it was removed).
std::optional<std::string> processCurrentFolder();

}  // namespace platform
