#pragma once

#include <QColor>

#include "forms/types.h"

namespace qt {

// &H00BBGGRR to a Qt colour.
inline QColor colourOf(forms::Colour colour) {
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

}  // namespace qt
