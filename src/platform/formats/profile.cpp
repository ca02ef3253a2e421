#include "platform/formats/profile.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "platform/formats/profile_edit.h"
#include "platform/formats/profile_file.h"
#include "platform/formats/profile_scan.h"
#include "platform/formats/profile_value.h"
#include "platform/formats/regular_file.h"

namespace platform {
namespace {

// The key's value, or nothing when the file, the section or the key is missing.
std::optional<std::string> lookUp(const std::string& path, const std::string& section,
                                  const std::string& key) {
  const Result<std::string> contents = readRegularFile(path, kMaxProfileBytes);
  const ini::Location at =
      ini::locate(contents ? std::string_view(*contents) : std::string_view(), section, key);
  if (!at.keyFound) return std::nullopt;
  return std::string(at.value);
}

std::string homeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  const passwd* user = ::getpwuid(::getuid());
  return user && user->pw_dir ? user->pw_dir : "";
}

// Puts TEXT in place as the file PATH, which the name NAMED leads to. Only the folder of a
// file named as it is may be made: a link's target is written only where its folder is. A
// file that the reads would take for absent is not made.
Result<void> save(const std::string& named, const std::string& path, const std::string& text) {
  if (text.size() > kMaxProfileBytes) {
    return Failure{path + ": the settings would be too large",
                   std::make_error_code(std::errc::file_too_large)};
  }
  if (path == named) {
    if (Result<void> folder = ini::makeFolderOf(path); !folder) return folder;
  }
  return ini::replaceFile(path, text);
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
  const ProfileEntry entry{key, value};
  return writeStrings(section, std::span(&entry, 1), file);
}

int Profile::writeStrings(const std::string& section, std::span<const ProfileEntry> entries,
                          const std::string& file) const {
  const std::string named = pathOf(file);
  const Result<std::string> path = ini::replacedFile(named);
  if (!path) return 0;
  const Result<std::string> old = readRegularFile(*path, kMaxProfileBytes);
  // A file that exists but cannot be read (or is too large to be) would lose its lines if
  // rewritten.
  if (!old && old.error() != std::errc::no_such_file_or_directory) return 0;
  if (old && !ini::writable(*path)) return 0;
  std::string text = old ? *old : std::string();
  std::size_t written = 0;
  for (const ProfileEntry& entry : entries) {
    // A line end in a value (a folder name may hold one) would add lines of its own to the file.
    if (entry.value.find_first_of("\r\n") != std::string::npos) continue;
    text = ini::withValue(text, section, entry.key, entry.value);
    ++written;
  }
  if (written > 0 && !save(named, *path, text)) return 0;
  return written == entries.size() ? 1 : 0;
}

std::string Profile::pathOf(const std::string& file) const {
  if (file.find('/') != std::string::npos || folder_.empty()) return file;
  return folder_ + "/" + file;
}

std::string settingsFolder() {
  // A relative path is no base folder under the XDG rules: it would move with the current folder.
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  if (configHome && configHome[0] == '/') return configHome;
  return homeFolder() + "/.config";
}

}  // namespace platform
