#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"

namespace makeart {

// The 16 colours of the VGA palette, in the order of 16-colour Windows bitmaps.
const std::vector<Colour>& vgaPalette();

// A Windows BMP: BITMAPINFOHEADER, uncompressed, bottom-up, 4 bits (the VGA palette) or
// 8 bits (the VGA colours, the picture's own colours, then a colour cube).
std::string encodeBmp(const Canvas& picture, int bits);

// A Windows ICO with one 4-bit entry; transparent pixels go into the AND mask.
std::string encodeIco(const Canvas& picture);

// A RIFF WAVE file: PCM, 16-bit, mono.
std::string encodeWav(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace makeart
