#pragma once

#include <optional>
#include <string>

#include "platform/formats/icon_file.h"
#include "platform/formats/picture_cache.h"
#include "platform/system/pictures.h"

namespace qt {

// Icon, cursor, PNG, GIF and bitmap files by the program's own readers, every other picture by
// Qt's image readers, with limits on file size and on the memory a picture may take. A picture
// larger than any control, loaded from a file, is kept while that file stays as it was read, so
// that it is decoded once however often its page is shown. LARGEST_SHOWN_TWIPS is the side of
// the largest picture that any control shows, which is the program's to say.
class QtPictures final : public platform::Pictures {
 public:
  explicit QtPictures(int largestShownTwips);
  platform::Result<platform::PicturePtr> load(const std::string& path) override;
  platform::Result<platform::PicturePtr> decode(std::string_view bytes,
                                                const std::string& source) override;

 private:
  int largestSide_;  // in logical pixels
  platform::PictureCache kept_;
};

}  // namespace qt
