/*
 * Wraps getcwd, turning its errno into a Failure with words and code.
 */
#include "platform/system/current_folder.h"

#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform {

Result<std::string> processCurrentFolder() {
  char folder[PATH_MAX];
  if (!getcwd(folder, sizeof folder)) {
    // Taken first, since building the message could change errno.
    const std::error_code error(errno, std::system_category());
    return Failure{"the current folder: " + error.message(), error};
  }
  return std::string(folder);
}

}  // namespace platform
