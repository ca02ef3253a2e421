#pragma once

#include <string>

#include "forms/types.h"
#include "program/program.h"

namespace varnelo {

// The picture in the file at PATH; throws forms::Error, for the handler's error trap, when it
// cannot be read or decoded.
forms::PicturePtr loadPicture(Program& program, const std::string& path);

}  // namespace varnelo
