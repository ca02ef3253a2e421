#pragma once

#include <QImage>

#include "forms/types.h"

namespace qt {

// The bitmap as an image; a null image when there is no memory for it.
QImage imageOf(const forms::Bitmap& bitmap);

}  // namespace qt
