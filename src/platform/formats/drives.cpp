/*
 * Lists the removable volumes of a mount table and finds which drive a path lies on.
 * drivesInMountTable decodes the second field of each line and keeps mount points under the
 * removable roots; driveHolding picks from such a list. Both rest on isOn for comparing paths.
 */
#include "platform/formats/drives.h"

#include <algorithm>
#include <sstream>

namespace platform {
namespace {

bool isOctalDigit(char c) { return c >= '0' && c <= '7'; }

// The kernel writes a space, tab, newline or backslash in a mount point as \ooo.
std::string decodeMountField(const std::string& field) {
  std::string decoded;
  for (std::size_t i = 0; i < field.size(); ++i) {
    // The last digit sits at i + 3, so a cut-off escape is copied as it stands. "\040" gives 0 *
    // 64 + 4 * 8 + 0 = 32, a space.
    if (field[i] == '\\' && i + 3 < field.size() && isOctalDigit(field[i + 1]) &&
        isOctalDigit(field[i + 2]) && isOctalDigit(field[i + 3])) {
      decoded += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                   (field[i + 3] - '0'));
      i += 3;
    } else {
      decoded += field[i];
    }
  }
  return decoded;
}

// ROOT must not be empty, as its last character is read. "/media" holds "/media/usb" but not
// "/mediafoo"; "/" ends in a slash and so holds every absolute path.
bool isOn(const std::string& root, const std::string& path) {
  if (path.compare(0, root.size(), root) != 0) return false;
  return path.size() == root.size() || root.back() == '/' || path[root.size()] == '/';
}

bool isRemovableMount(const std::string& mountPoint) {
  return isOn("/media", mountPoint) || isOn("/mnt", mountPoint) ||
         isOn("/run/media", mountPoint);
}

}  // namespace

std::vector<std::string> drivesInMountTable(const std::string& mounts) {
  std::vector<std::string> drives{"/"};
  std::istringstream lines(mounts);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string device, field;
    if (!(fields >> device >> field)) continue;
    const std::string mountPoint = decodeMountField(field);
    if (isRemovableMount(mountPoint) &&
        std::find(drives.begin(), drives.end(), mountPoint) == drives.end()) {
      drives.push_back(mountPoint);
    }
  }
  return drives;
}

std::optional<std::string> driveHolding(const std::vector<std::string>& drives,
                                        const std::string& path) {
  std::optional<std::string> best;
  for (const std::string& drive : drives) {
    // A tie keeps the earlier drive; the empty test comes before isOn, which needs a root.
    if (!drive.empty() && (!best || drive.size() > best->size()) && isOn(drive, path)) best = drive;
  }
  return best;
}

}  // namespace platform
