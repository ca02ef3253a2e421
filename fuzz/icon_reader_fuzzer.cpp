// Feeds icon and cursor files to the program's picture loader: the directory reader, the
// bitmap decoder and Qt's decode of PNG entries, as a folder of damaged icons would; and to the
// thumbnailer's choice of entry.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "harness.h"
#include "platform/formats/icon_dib.h"
#include "platform/formats/icon_file.h"
#include "qt/services/qt_pictures.h"

namespace {

using fuzz::require;

bool within(std::string_view part, std::string_view whole) {
  return part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size();
}

// The entry the reader chose lies in the file, and its bitmap decodes at the size it claims.
void checkChoice(std::string_view file, const platform::IconChoice& choice) {
  const auto* image = std::get_if<platform::IconImage>(&choice);
  if (!image) return;
  require(within(image->data, file));
  require(image->width >= 1 && image->width <= platform::kMaxIconSide);
  require(image->height >= 1 && image->height <= platform::kMaxIconSide);
  if (image->kind != platform::IconImageKind::Dib) return;
  const platform::Bitmap bitmap = platform::decodeIconDib(*image);
  require(bitmap.width == image->width && bitmap.height == image->height);
  require(bitmap.argb.size() == static_cast<std::size_t>(image->width) * image->height);
}

// The readable entries (a slot's tooltip lists their sizes) lie in the file, and the entry
// chosen for showing is one of them; a file with none shows none.
void checkReadable(std::string_view file) {
  const std::vector<platform::IconImage> images = platform::readableIconImages(file);
  for (const platform::IconImage& image : images) {
    require(within(image.data, file));
    require(image.width >= 1 && image.width <= platform::kMaxIconSide);
    require(image.height >= 1 && image.height <= platform::kMaxIconSide);
  }
  const platform::IconChoice choice = platform::chooseIconImage(file);
  const auto* chosen = std::get_if<platform::IconImage>(&choice);
  require((chosen != nullptr) == !images.empty());
  if (!chosen) return;
  bool listed = false;
  for (const platform::IconImage& image : images) {
    listed |= image.data.data() == chosen->data.data();
  }
  require(listed);
}

// The picture shown for the file is 32 x 32, or the file is refused with a reason.
void checkShown(std::string_view file) {
  static qt::QtPictures pictures;
  const platform::Result<platform::PicturePtr> loaded = pictures.decode(file, "fuzz.ico");
  if (!loaded) {
    require(!loaded.cause().empty());
    return;  // a damaged icon: the unreadable-file icon is shown instead
  }
  const platform::Bitmap& shown = loaded.value()->bitmap;
  require(shown.width == platform::kShownIconSide && shown.height == platform::kShownIconSide);
  require(shown.argb.size() == static_cast<std::size_t>(shown.width) * shown.height);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  if (!platform::hasIconHeader(file)) return -1;  // other pictures go to Qt's readers
  fuzz::withoutEscapingExceptions([&] {
    checkChoice(file, platform::chooseIconImage(file));
    // The thumbnailer's choice, for the largest thumbnails file managers ask for.
    checkChoice(file, platform::chooseThumbnailImage(file, 256));
    checkReadable(file);
    checkShown(file);
  });
  return 0;
}
