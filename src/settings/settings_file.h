#pragma once

#include <cstdint>
#include <string>

#include "program/program.h"

namespace varnelo {

// The one section of the settings file.
inline constexpr const char* kSection = "Varnelo";

// A text key as read into a buffer of 256 characters: a longer value is cut to 254.
std::string ReadTextKey(Program& program, const std::string& key, const std::string& fallback);
// An integer key, kept in 16 bits.
std::int16_t ReadIntKey(Program& program, const std::string& key, int fallback);
// A window position, kept in 32 bits: desktops are wider than 32767 twips.
std::int32_t ReadPositionKey(Program& program, const std::string& key, int fallback);

// The settings window's "Save" with "Load INI File (StartUp)" ticked: thirteen keys, in one
// replacement of the file.
void FullSave(Program& program);
// The same "Save" with the box cleared: only Save=No.
void ShortSave(Program& program);

}  // namespace varnelo
