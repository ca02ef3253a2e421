#pragma once

#include <string>

#include "platform/formats/command_line.h"

namespace platform {

// Whether the file opener xdg-open would hand PATH to Varnelo: the desktop entry that the
// desktop's rules pick for PATH's type (as its companion xdg-mime tells them) is Varnelo's, or
// starts this program or another named varnelo. LOOKUP finds programs by their bare names.
bool openerPicksVarnelo(const std::string& path, const ProgramLookup& lookup);

}  // namespace platform
