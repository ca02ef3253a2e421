#pragma once

#include <string>

#include "program/program.h"

namespace varnelo {

// Plays a wave file of the program folder without waiting, only while sound is on.
void PlayWave(Program& program, const std::string& fileName);

}  // namespace varnelo
