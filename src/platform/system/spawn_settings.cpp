/*
 * Prepares the two objects posix_spawn reads, attributes and file actions, in the constructor and
 * frees them in the destructor.
 */
#include "platform/system/spawn_settings.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace platform {

SpawnSettings::SpawnSettings(std::optional<int> output) {
  posix_spawnattr_init(&attributes_);
  sigset_t signals;
  // The one set serves twice: empty as the child's signal mask, then full as the signals put back
  // to default.
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attributes_, &signals);
  sigfillset(&signals);
  posix_spawnattr_setsigdefault(&attributes_, &signals);
  posix_spawnattr_setpgroup(&attributes_, 0);
  posix_spawnattr_setflags(&attributes_,
                           POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
  posix_spawn_file_actions_init(&actions_);
  if (output) {
    posix_spawn_file_actions_adddup2(&actions_, *output, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions_, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }
  // File actions run in the order added, so this comes last: *output may itself lie above 2 and
  // must still be open when it is duplicated.
  posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1);
}

SpawnSettings::~SpawnSettings() {
  posix_spawn_file_actions_destroy(&actions_);
  posix_spawnattr_destroy(&attributes_);
}

}  // namespace platform
