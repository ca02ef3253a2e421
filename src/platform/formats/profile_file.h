#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace platform::ini {

// The file that a save at PATH replaces: PATH itself, or the file its symbolic links lead to,
// so that a settings file kept elsewhere through a link stays a link.
std::string replacedFile(const std::string& path);

// True when the existing file at PATH may be written by this user.
bool writable(const std::string& path);

// Replaces the file at PATH (no link) with BYTES in one rename of a synced temporary file,
// making its folder first when needed; a failure leaves the old file as it was. The temporary
// has one fixed name beside the file, so one that a killed save left is reused, never added
// to. KEEP_MODE gives the new file those permission bits; without it a new file gets 0666
// less the umask.
bool replaceFile(const std::string& path, std::string_view bytes, std::optional<mode_t> keepMode);

}  // namespace platform::ini
