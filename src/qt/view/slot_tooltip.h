#pragma once

#include <QString>
#include <string>

namespace qt {

// What a slot showing the icon file at PATH says when the pointer rests on it: the file's name
// as on disk and the sizes its readable entries hold, smallest first ("apple.ico — 16, 32,
// 48, 256"; "24×16" for an entry that is not square); the name alone when none can be read.
QString slotToolTip(const std::string& path);

}  // namespace qt
