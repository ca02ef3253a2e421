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

// Plays wave files through SDL's audio. The device is opened on the first play; when there is
// no audio device, every play does nothing. A wave file that cannot be read plays a short beep.
std::unique_ptr<Sound> makeSdlSound();

}  // namespace platform
