#pragma once

#include <QImage>

#include "platform/formats/picture.h"

namespace qt {

// The bitmap as an image; a null image when there is no memory for it.
QImage imageOf(const platform::Bitmap& bitmap);

}  // namespace qt
