#pragma once

#include <string>

#include "platform/formats/result.h"

namespace platform {

// The process's current folder; a failure when the system cannot tell it (it was removed).
Result<std::string> processCurrentFolder();

}  // namespace platform
