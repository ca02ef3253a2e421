#pragma once

#include <string>
#include <string_view>

#include "platform/formats/result.h"

namespace platform::ini {

// The file that a save at PATH replaces: PATH itself, or the file its symbolic links lead to,
// so that a settings file kept elsewhere through a link stays a link. A failure when the links
// go on beyond the 40 that the system itself follows, run in a circle, or cannot be read.
Result<std::string> replacedFile(const std::string& path);

// True when the existing file at PATH may be written: its owner has write permission, and this
// user may write it. The first holds for root too, who may write any file.
bool writable(const std::string& path);

// Makes the folder that PATH is in and the folders above it that are missing; a failure when
// it is no folder after.
Result<void> makeFolderOf(const std::string& path);

// Replaces the file at PATH (no link) with BYTES in one rename of a synced temporary file, in
// a folder that exists; a failure, with the system's reason, leaves the old file as it was. The new file keeps what the
// old one had besides its bytes: owner, group, permissions, ACL and extended attributes, and
// when any of them cannot be kept the save fails. A new file gets 0666 less the umask. The
// temporary has one fixed name beside the file, so one that a killed save left is reused,
// never added to.
Result<void> replaceFile(const std::string& path, std::string_view bytes);

}  // namespace platform::ini
