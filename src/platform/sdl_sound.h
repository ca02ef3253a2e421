#pragma once

#include <memory>

#include "platform/system.h"

namespace platform {

// The file name of SDL's library as Debian ships it.
inline constexpr const char* kSdlLibrary = "libSDL2-2.0.so.0";

// Plays wave files through SDL's audio. SDL's library (LIBRARY, as the dynamic loader names it)
// is loaded and the device opened on the first play; when the library or an audio device is
// missing, every play does nothing. A wave file that cannot be read plays a short beep.
std::unique_ptr<Sound> makeSdlSound(const char* library = kSdlLibrary);

}  // namespace platform
