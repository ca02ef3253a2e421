#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The program that the desktop entry TEXT (a .desktop file) starts: the first word of the Exec
// key of its [Desktop Entry] group, a quoted word unquoted; none when it has no such key.
std::optional<std::string> desktopEntryProgram(std::string_view text);

}  // namespace platform
