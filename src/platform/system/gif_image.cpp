#include "platform/system/gif_image.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000;
// What an index past the colours of the map shows.
constexpr std::uint32_t kClearWhite = 0x00FFFFFF;

struct Input {
  std::string_view bytes;
  std::size_t at = 0;
};

int readInput(GifFileType* gif, GifByteType* out, int count) {
  auto* input = static_cast<Input*>(gif->UserData);
  const std::size_t given =
      std::min(static_cast<std::size_t>(count), input->bytes.size() - input->at);
  std::memcpy(out, input->bytes.data() + input->at, given);
  input->at += given;
  return static_cast<int>(given);
}

struct Closing {
  void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using GifFile = std::unique_ptr<GifFileType, Closing>;

using Palette = std::array<std::uint32_t, 256>;

// The colours of MAP as ARGB: in an image with a transparent colour, that one clear and an
// index past the map clear white; in one without, every colour opaque. No map shows black.
Palette paletteOf(const ColorMapObject* map, int transparent) {
  Palette palette{};
  const int count = map ? map->ColorCount : 0;
  for (int index = 0; index < static_cast<int>(palette.size()); ++index) {
    std::uint32_t colour = map ? kClearWhite : 0;
    if (index < count) {
      const GifColorType& rgb = map->Colors[index];
      colour = kOpaque | std::uint32_t{rgb.Red} << 16 | std::uint32_t{rgb.Green} << 8 | rgb.Blue;
    }
    if (index == transparent) colour &= ~kOpaque;
    if (transparent < 0) colour |= kOpaque;
    palette[static_cast<std::size_t>(index)] = colour;
  }
  return palette;
}

// Reads the records up to the first image and its descriptor. TRANSPARENT gets the transparent
// colour that the last graphic control before it names, else stays -1.
bool readToFirstImage(GifFileType* gif, int& transparent) {
  for (;;) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif, &type) == GIF_ERROR) return false;
    if (type == IMAGE_DESC_RECORD_TYPE) return DGifGetImageDesc(gif) == GIF_OK;
    if (type != EXTENSION_RECORD_TYPE) return false;
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return false;
    GraphicsControlBlock control{};
    if (code == GRAPHICS_EXT_FUNC_CODE && block &&
        DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) {
      transparent = control.TransparentColor;
    }
    while (block) {
      if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return false;
    }
  }
}

// The row of the image that its LINE-th line in the file holds: lines come from the top, or,
// interlaced, every eighth row from the first, every eighth from the fifth, every fourth from
// the third, then every other from the second.
int imageRowOf(int line, int height, bool interlaced) {
  if (!interlaced) return line;
  constexpr std::array<std::pair<int, int>, 4> passes{{{0, 8}, {4, 8}, {2, 4}, {1, 2}}};
  for (const auto& [first, step] : passes) {
    const int rows = height > first ? (height - first + step - 1) / step : 0;
    if (line < rows) return first + line * step;
    line -= rows;
  }
  return height;
}

// The rows of the screen as the first image leaves them, its lines read one at a time.
class ScreenRows {
 public:
  ScreenRows(GifFileType& gif, int width, int transparent)
      : gif_(gif),
        palette_(paletteOf(gif.Image.ColorMap ? gif.Image.ColorMap : gif.SColorMap, transparent)),
        bare_(static_cast<std::size_t>(width), bareColour(gif, palette_, transparent)),
        row_(bare_),
        line_(static_cast<std::size_t>(gif.Image.Width)) {}

  // A row the image does not reach.
  const std::uint32_t* bare() const { return bare_.data(); }
  // The row that holds the image's next line, once readLine has read it.
  const std::uint32_t* row() const { return row_.data(); }

  // Reads the image's next line into row(); false when giflib gave up.
  bool readLine() {
    if (DGifGetLine(&gif_, line_.data(), static_cast<int>(line_.size())) == GIF_ERROR) return false;
    const int left = gif_.Image.Left;
    const int shown =
        std::clamp(static_cast<int>(row_.size()) - left, 0, static_cast<int>(line_.size()));
    for (int x = 0; x < shown; ++x) row_[static_cast<std::size_t>(left + x)] = palette_[line_[x]];
    return true;
  }

 private:
  // Where the image leaves the screen bare: the transparent colour, else the background one.
  static std::uint32_t bareColour(const GifFileType& gif, const Palette& palette, int transparent) {
    if (transparent >= 0) return palette[static_cast<std::size_t>(transparent)];
    if (gif.SColorMap == nullptr) return kOpaque;
    return paletteOf(gif.SColorMap, -1)[static_cast<std::size_t>(gif.SBackGroundColor & 0xFF)];
  }

  GifFileType& gif_;
  Palette palette_;
  std::vector<std::uint32_t> bare_;
  std::vector<std::uint32_t> row_;
  std::vector<GifPixelType> line_;
};

bool withinImage(const GifImageDesc& image, int y) {
  return y >= image.Top && y < image.Top + image.Height;
}

// The screen's rows from the top into ROWS, as far as ROWS needs them.
bool readFromTop(ScreenRows& screen, const GifImageDesc& image, PictureRows& rows) {
  for (int y = 0; !rows.complete(); ++y) {
    const bool reached = withinImage(image, y);
    if (reached && !screen.readLine()) return false;
    rows.add(reached ? screen.row() : screen.bare());
  }
  return true;
}

// The screen's rows of an interlaced image into ROWS, as far as ROWS needs them: its passes run
// to the last line that falls among the rows needed.
bool readInterlaced(ScreenRows& screen, const GifImageDesc& image, PictureRows& rows) {
  const int needed = rows.rowsNeeded();
  for (int y = 0; y < needed; ++y) {
    if (!withinImage(image, y)) rows.addSpaced(y, 0, 1, screen.bare(), rows.width());
  }
  int left = std::clamp(needed - image.Top, 0, image.Height);
  for (int line = 0; left > 0; ++line) {
    if (!screen.readLine()) return false;
    const int y = image.Top + imageRowOf(line, image.Height, true);
    if (y >= needed) continue;
    rows.addSpaced(y, 0, 1, screen.row(), rows.width());
    --left;
  }
  return true;
}

}  // namespace

bool isGif(std::string_view bytes) {
  return bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a");
}

Result<PicturePtr> decodeGif(std::string_view bytes, const std::string& source, int maxSide,
                             DrawnSide largest, Keep keep) {
  Input input{bytes};
  int error = 0;
  const GifFile gif(DGifOpen(&input, readInput, &error));
  int transparent = -1;
  if (!gif || !readToFirstImage(gif.get(), transparent)) {
    return Failure{source + ": the GIF image cannot be read"};
  }
  const GifImageDesc& image = gif->Image;
  const int width = gif->SWidth > 0 ? gif->SWidth : image.Left + image.Width;
  const int height = gif->SHeight > 0 ? gif->SHeight : image.Top + image.Height;
  if (width <= 0 || height <= 0) return Failure{source + ": the GIF image cannot be read"};
  if (std::max({width, height, image.Width, image.Height}) > maxSide) {
    return Failure{source + ": the picture is too large"};
  }
  ScreenRows screen(*gif, width, transparent);
  PictureRows rows(width, height, largest, keep,
                   image.Interlace ? Order::AnyOrder : Order::FromTop);
  const bool read = image.Interlace ? readInterlaced(screen, image, rows)
                                    : readFromTop(screen, image, rows);
  if (!read) return Failure{source + ": the GIF image is damaged"};
  return PicturePtr(std::make_shared<const Picture>(rows.take(source)));
}

}  // namespace platform
