#pragma once

#include <spawn.h>

#include <optional>

namespace platform {

// How a child is started: with default signal handling and unblocked signals, in a process
// group of its own so that a Ctrl+C meant for us does not end it, and without our open files.
// Given OUTPUT, its standard output goes there, and it reads and says nothing else.
class SpawnSettings {
 public:
  explicit SpawnSettings(std::optional<int> output = std::nullopt);
  ~SpawnSettings();
  SpawnSettings(const SpawnSettings&) = delete;
  SpawnSettings& operator=(const SpawnSettings&) = delete;

  const posix_spawnattr_t* attributes() const { return &attributes_; }
  const posix_spawn_file_actions_t* actions() const { return &actions_; }

 private:
  posix_spawnattr_t attributes_;
  posix_spawn_file_actions_t actions_;
};

}  // namespace platform
