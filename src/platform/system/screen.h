#pragma once

namespace platform {

class Screen {
 public:
  virtual ~Screen() = default;
  // The screen's size in twips.
  virtual int widthTwips() = 0;
  virtual int heightTwips() = 0;
};

}  // namespace platform
