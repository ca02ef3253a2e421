#pragma once

#include <memory>
#include <string>

namespace platform {

class Sound {
 public:
  virtual ~Sound() = default;
  // Starts the wave file and returns at once; cuts off a sound still playing.
  virtual void play(const std::string& path) = 0;
};

// The file name of SDL's library as Debian ships it.
inline constexpr const char* kSdlLibrary = "libSDL2-2.0.so.0";

// Plays wave files through SDL's audio. SDL's library (LIBRARY, as the dynamic loader names it)
// is loaded and the device opened on the first play; when the library or an audio device is
// missing, every play does nothing. A wave file that cannot be read plays a short beep.
std::unique_ptr<Sound> makeSdlSound(const char* library = kSdlLibrary);

}  // namespace platform
