#pragma once

#include <QRect>

#include "forms/control.h"

namespace qt {

// Twips to logical pixels.
int pixels(int twips);
QRect pixelRect(const forms::Control& control);

}  // namespace qt
