// Feeds icon, cursor, PNG, GIF and bitmap files to the program's picture loader: the directory
// reader, the bitmap decoder (run-length bitmaps included) and the PNG and GIF readers, as a
// folder of damaged icons would; and icon files to the thumbnailer's choice of entry.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "harness.h"
#include "platform/formats/icon_dib.h"
#include "platform/formats/icon_file.h"
#include "platform/system/gif_image.h"
#include "platform/system/png_image.h"
#include "qt/services/qt_pictures.h"
#include "zoom/zoom_window.h"

namespace {

using fuzz::require;

bool within(std::string_view part, std::string_view whole) {
  return part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size();
}

// The entry the reader chose lies in the file, and its bitmap decodes at the size it claims.
void checkChoice(std::string_view file, const platform::Result<platform::IconImage>& choice) {
  if (!choice) return;
  const platform::IconImage* image = &*choice;
  require(within(image->data, file));
  require(image->width >= 1 && image->width <= platform::kMaxIconSide);
  require(image->height >= 1 && image->height <= platform::kMaxIconSide);
  if (image->kind != platform::IconImageKind::Dib) return;
  const platform::Bitmap bitmap = platform::decodeIconDib(*image);
  require(bitmap.width == image->width && bitmap.height == image->height);
  require(bitmap.argb.size() == static_cast<std::size_t>(image->width) * image->height);
}

bool whole(const platform::Bitmap& bitmap) {
  return bitmap.argb.size() == static_cast<std::size_t>(bitmap.width) * bitmap.height;
}

// The picture shown for the file, or none with a reason: an icon is 32 x 32; any other
// picture keeps no more than the zoom window's largest image, 352 pixels a side.
platform::PicturePtr shownPicture(std::string_view file) {
  static qt::QtPictures pictures{varnelo::kLargestZoomImage};
  const platform::Result<platform::PicturePtr> loaded = pictures.decode(file, "fuzz.ico");
  require(loaded ? *loaded != nullptr : !loaded.cause().empty());
  if (!loaded) return nullptr;
  const platform::Picture& picture = **loaded;
  require(whole(picture.bitmap) && whole(*picture.whole));
  require(picture.bitmap.width <= 352 && picture.bitmap.height <= 352);
  require(picture.whole->width <= 352 && picture.whole->height <= 352);
  require(picture.width >= picture.bitmap.width && picture.height >= picture.bitmap.height);
  return *loaded;
}

void checkShownIcon(std::string_view file) {
  const platform::PicturePtr shown = shownPicture(file);
  if (!shown) return;  // a damaged icon: the unreadable-file icon is shown instead
  require(shown->width == platform::kShownIconSide && shown->height == platform::kShownIconSide);
}

using Decoder = platform::Result<platform::PicturePtr> (*)(std::string_view, const std::string&,
                                                          int, platform::DrawnSide, platform::Keep);

// A PNG or GIF decoded for its shown part alone, or for its whole alone, gives what the full
// decode gives of it; the shown part alone may succeed where damage further on fails the full
// one.
void checkKeptParts(std::string_view file, Decoder decode) {
  constexpr platform::DrawnSide largest{352, 704};
  constexpr int side = platform::kMaxPictureSide;
  const auto both = decode(file, "fuzz", side, largest, platform::Keep::Both);
  const auto bitmap = decode(file, "fuzz", side, largest, platform::Keep::Bitmap);
  const auto whole = decode(file, "fuzz", side, largest, platform::Keep::Whole);
  require(static_cast<bool>(whole) == static_cast<bool>(both));
  require(!both || static_cast<bool>(bitmap));
  if (!both) return;
  require((*bitmap)->bitmap.argb == (*both)->bitmap.argb);
  require((*whole)->whole->argb == (*both)->whole->argb);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  if (platform::hasIconHeader(file)) {
    fuzz::withoutEscapingExceptions([&] {
      checkChoice(file, platform::chooseIconImage(file));
      // The thumbnailer's choice, for the largest thumbnails file managers ask for.
      checkChoice(file, platform::chooseThumbnailImage(file, 256));
      checkShownIcon(file);
    });
    return 0;
  }
  // Other kinds of picture go to Qt's readers.
  const bool png = platform::isPng(file);
  const bool gif = platform::isGif(file);
  if (!png && !gif && !platform::readBitmapFile(file)) return -1;
  fuzz::withoutEscapingExceptions([&] {
    shownPicture(file);
    if (png) checkKeptParts(file, platform::decodePng);
    if (gif) checkKeptParts(file, platform::decodeGif);
  });
  return 0;
}
