#include "platform/profile.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "platform/profile_edit.h"
#include "platform/profile_file.h"
#include "platform/profile_scan.h"
#include "platform/profile_value.h"

namespace platform {
namespace {

// The key's value, or nothing when the file, the section or the key is missing.
std::optional<std::string> lookUp(const std::string& path, const std::string& section,
                                  const std::string& key) {
  const ini::FileContents contents = ini::readFileContents(path);
  const ini::Location at = ini::locate(contents.bytes, section, key);
  if (!at.keyFound) return std::nullopt;
  return std::string(at.value);
}

std::string homeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  const passwd* user = ::getpwuid(::getuid());
  return user && user->pw_dir ? user->pw_dir : "";
}

}  // namespace

std::string Profile::getString(const std::string& section, const std::string& key,
                               const std::string& fallback, int size,
                               const std::string& file) const {
  if (size <= 0) return {};
  const std::optional<std::string> value = lookUp(pathOf(file), section, key);
  return std::string(
      ini::utf8Prefix(value ? *value : fallback, static_cast<std::size_t>(size - 1)));
}

int Profile::getInt(const std::string& section, const std::string& key, int fallback,
                    const std::string& file) const {
  const std::optional<std::string> value = lookUp(pathOf(file), section, key);
  if (!value || value->empty()) return fallback;
  return ini::leadingInt(*value);
}

int Profile::writeString(const std::string& section, const std::string& key,
                         const std::string& value, const std::string& file) const {
  // A line end in a value (a folder name may hold one) would add lines of its own to the file.
  if (value.find_first_of("\r\n") != std::string::npos) return 0;
  const std::string path = pathOf(file);
  const ini::FileContents old = ini::readFileContents(path);
  // A file that exists but cannot be read would lose its lines if rewritten.
  if (old.state == ini::FileContents::State::unreadable) return 0;
  const std::optional<mode_t> mode =
      old.state == ini::FileContents::State::read ? std::optional(old.mode) : std::nullopt;
  return ini::replaceFile(path, ini::withValue(old.bytes, section, key, value), mode) ? 1 : 0;
}

std::string Profile::pathOf(const std::string& file) const {
  if (file.find('/') != std::string::npos || folder_.empty()) return file;
  return folder_ + "/" + file;
}

std::string settingsFolder() {
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  if (configHome && *configHome) return configHome;
  return homeFolder() + "/.config";
}

}  // namespace platform
