#include "platform/system/icon_entry.h"

#include "platform/formats/icon_dib.h"
#include "platform/system/png_image.h"

namespace platform {

namespace {

// Icon entries are never reduced: they are drawn from their own pixels.
constexpr DrawnSide kIconEntrySide{kMaxIconSide, kMaxIconSide};

}  // namespace

std::optional<Bitmap> decodeIconEntry(const IconImage& entry) {
  if (entry.kind == IconImageKind::Dib) return decodeIconDib(entry);
  const Result<PicturePtr> png = decodePng(entry.data, {}, kMaxIconSide, kIconEntrySide);
  if (!png || (*png)->width != entry.width || (*png)->height != entry.height) return std::nullopt;
  return (*png)->bitmap;
}

}  // namespace platform
