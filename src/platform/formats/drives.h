#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The drives in a mount table (the text of /proc/self/mounts): "/" first, then the volumes
// mounted at or below /media, /mnt and /run/media, in table order, each once.
std::vector<std::string> drivesInMountTable(const std::string& mounts);

// The longest of DRIVES that holds PATH, matching whole path components; none when none does.
std::optional<std::string> driveHolding(const std::vector<std::string>& drives, const std::string& path);

}  // namespace platform
