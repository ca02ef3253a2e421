#pragma once

#include <QAccessible>
#include <QString>

#include "forms/control.h"

namespace qt {

// What a screen reader reads a graphical control as: a label by its caption, an image by the
// file it shows, else by its spoken name.
QString spokenNameOf(const forms::Control& control);
// A label reads as text (or as the window's status bar), an image that is clicked as a button,
// any other image as a picture, an indicator as a box ticked while it is on.
QAccessible::Role spokenRoleOf(const forms::Control& control);
// The file an image shows, by its path; empty when it shows none.
QString spokenPathOf(const forms::Control& control);

}  // namespace qt
