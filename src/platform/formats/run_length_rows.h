#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// The rows of a bitmap compressed in runs of 8 or 4 bits a pixel. The data is walked once to
// find where each row starts, so that any row then decodes on its own, in any order: the rows
// shown of a bitmap stored from the bottom are the last in its data, and only those need their
// pixels. Pixels the data leaves out (a row ended early, a jump, the end of the bitmap or of
// the data) are index 0; runs past the end of a row are dropped.
class RunLengthRows {
 public:
  RunLengthRows(std::string_view data, int width, int rows, int bits);

  // Stored row ROW, the first stored the first, as WIDTH palette indices into OUT.
  void row(int row, std::uint8_t* out) const;

 private:
  // Where a row's runs begin in the data, and at which pixel of it.
  struct Start {
    std::size_t at = 0;
    int x = 0;
  };
  // How a row's runs end: with the end of the row, a jump of ROWS rows (to pixel X there),
  // or the end of the bitmap.
  struct End {
    std::size_t at = 0;
    int x = 0;
    int rows = 0;  // 0 at the end of the bitmap
  };
  End runRow(Start start, std::uint8_t* out) const;

  std::string_view data_;
  int width_;
  int bits_;
  std::vector<std::optional<Start>> starts_;  // none for a row the data never reaches
};

}  // namespace platform
