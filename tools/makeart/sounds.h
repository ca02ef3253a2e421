#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace makeart {

inline constexpr int kSampleRate = 22050;

struct Sound {
  std::string name;  // the file name, e.g. PO.WAV
  std::vector<std::int16_t> samples;
};

// Synthesises the sounds a description file lists: "wave NAME length=SECONDS" blocks of
// "tone" and "noise" voices, mixed and faded in and out.
std::vector<Sound> synthesiseSounds(const std::filesystem::path& description);

}  // namespace makeart
