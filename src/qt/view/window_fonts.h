#pragma once

#include <QFont>

#include "forms/font_faces.h"
#include "forms/types.h"

namespace qt {

// Tells Qt which installed fonts stand in for the faces where they are not installed, and
// fontOf which of them are always bold.
void installFontFaces(const forms::FontFaces& faces);
// An installed font for the windows' font name (the name itself is kept by the control).
QFont fontOf(const forms::Font& font);

}  // namespace qt
