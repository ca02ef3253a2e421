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

// One image of an icon file. A 4- or 8-bit image keeps the picture's exact colours (4 bits:
// the VGA palette) and puts its transparent pixels into the AND mask; a 32-bit one is the
// picture reduced by `detail` with an alpha channel, stored as PNG when it is 256 x 256 as
// later Windows icons are.
struct IconImage {
  Canvas picture;
  int bits = 4;
  int detail = 1;
};

// A Windows ICO holding the images in the order given.
std::string encodeIco(const std::vector<IconImage>& images);

// A RIFF WAVE file: PCM, 16-bit, mono.
std::string encodeWav(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace makeart
