#pragma once

#include <memory>

#include "platform/system.h"

namespace platform {

// Plays wave files through SDL's audio. The device is opened on the first play; when there is
// no audio device, every play does nothing. A wave file that cannot be read plays a short beep.
std::unique_ptr<Sound> makeSdlSound();

}  // namespace platform
