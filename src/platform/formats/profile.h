#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <utility>

namespace platform {

struct ProfileEntry {
  std::string key;
  std::string value;
};

// A settings file larger than this reads as absent and is never rewritten: the original
// platform's profile files were small.
constexpr std::size_t kMaxProfileBytes = 64 * 1024;

// The private profile (INI file) functions, with the behaviour of the Windows ones. A file
// named without a folder lives in the settings folder given at construction.
class Profile {
 public:
  explicit Profile(std::string settingsFolder) : folder_(std::move(settingsFolder)) {}

  // The key's value, or FALLBACK when the file, the section or the key is missing; at most
  // SIZE - 1 bytes, as into a buffer of SIZE, cut before a UTF-8 character rather than inside it.
  std::string getString(const std::string& section, const std::string& key,
                        const std::string& fallback, int size, const std::string& file) const;
  // The key's value read as an integer: leading blanks, an optional sign, the decimal digits
  // up to the first other character, wrapping at 32 bits. FALLBACK when the key is missing or
  // its value is empty.
  int getInt(const std::string& section, const std::string& key, int fallback,
             const std::string& file) const;
  // Writes the value, creating the file, its folder, the section and the key when missing,
  // replacing the file atomically and keeping every other line as it was, and its owner,
  // group, permissions, ACL and extended attributes. A file reached through symbolic links is
  // replaced where they lead, in a folder that exists; a file without write permission for its
  // owner or for this user, one larger than kMaxProfileBytes, or links that go on too far are
  // not written. Nonzero on success; 0 when the write failed, and then the old file is
  // untouched.
  int writeString(const std::string& section, const std::string& key, const std::string& value,
                  const std::string& file) const;
  // The file that writing ENTRIES one after the other would leave, put in place at once: the
  // old file or the new one, never a mix. An entry whose write would fail (a line end in its
  // value) is left out as that write would be; nonzero when every entry was written.
  int writeStrings(const std::string& section, std::span<const ProfileEntry> entries,
                   const std::string& file) const;

  // Where a file named without a folder lives.
  std::string pathOf(const std::string& file) const;

 private:
  std::string folder_;
};

// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
std::string settingsFolder();

}  // namespace platform
