/*
 * An interface through which callers empty the clipboard or hand it a bitmap.
 */
#pragma once

#include "platform/formats/picture.h"

namespace platform {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void clear() = 0;
  virtual void setBitmap(const Bitmap& bitmap) = 0;
};

}  // namespace platform
