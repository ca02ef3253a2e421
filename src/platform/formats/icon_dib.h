#pragma once

#include <optional>

#include "platform/formats/icon_file.h"
#include "platform/formats/picture.h"
#include "platform/formats/run_length_rows.h"

namespace platform {

// Decodes the rows of a bitmap that chooseIconImage or readBitmapFile accepted, at its own
// size. The transparency mask gives the alpha, except for 32-bit images that carry an alpha
// channel of their own; a bitmap without a mask is opaque. A bitmap compressed in runs is
// walked once when this is made, then decodes any row on its own.
class DibRows {
 public:
  explicit DibRows(const IconImage& image);
  // Row Y from the top: the image's width of ARGB pixels into OUT.
  void row(int y, std::uint32_t* out) const;

 private:
  void rowOfRuns(int y, std::uint32_t* out) const;

  const IconImage& image_;
  bool ownAlpha_;
  std::optional<RunLengthRows> runs_;
};

// All of a bitmap entry's rows.
Bitmap decodeIconDib(const IconImage& image);

}  // namespace platform
