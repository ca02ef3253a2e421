#include "platform/system/current_folder.h"

#include <limits.h>
#include <unistd.h>

namespace platform {

std::optional<std::string> processCurrentFolder() {
  char folder[PATH_MAX];
  if (!getcwd(folder, sizeof folder)) return std::nullopt;
  return folder;
}

}  // namespace platform
