#pragma once

#include "platform/system/pictures.h"

namespace qt {

// Icon and cursor files by the program's own reader, every other picture by Qt's image
// readers, with limits on file size and on the memory a picture may take.
class QtPictures final : public platform::Pictures {
 public:
  QtPictures();
  platform::LoadedPicture load(const std::string& path) override;
  platform::LoadedPicture decode(std::string_view bytes, const std::string& source) override;
};

}  // namespace qt
