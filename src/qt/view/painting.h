#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QStringList>
#include <string>
#include <vector>

#include "forms/control.h"

class QPainter;

namespace qt {

// Twips to logical pixels.
int pixels(int twips);
QRect pixelRect(const forms::Control& control);

// &H00BBGGRR to a Qt colour.
QColor colourOf(forms::Colour colour);
// A font name that the windows use: the installed families that stand in for it where it is
// not installed, first the best, and whether it is drawn bold whatever a control asks.
struct NamedFont {
  std::string name;
  QStringList substitutes;
  bool alwaysBold = false;
};
// Tells Qt which installed fonts stand in for the windows' font names, and fontOf which of
// them are always bold.
void installFonts(const std::vector<NamedFont>& fonts);
// An installed font for the windows' font name (the name itself is kept by the control).
QFont fontOf(const forms::Font& font);
// Qt's raster painting hands the rows of a large fill or blend to the global thread pool and
// waits for them; a thread that the pool cannot start when memory is short is waited for
// forever. One thread, started now and never let go, takes that work from here on, so that
// painting needs no new thread later. Qt 6.6 and later paint on a pool of the GUI library's
// own, which its public interface does not reach: there this holds only for the global pool.
void keepOnePaintingThread();

// Draws the picture stretched to TARGET (logical pixels): at its own size from its bitmap, else
// from its whole, which an icon has for a screen with more device pixels and a picture larger
// than any control for any other size. Pixels stay even at any scale: each takes the same share
// of the device pixels, repeated at whole-number scales, blended with its neighbour only where
// its edge falls inside a device pixel. Where there is no memory to draw it, nothing is drawn.
void drawPicture(QPainter& painter, const QRect& target, const forms::Picture& picture);

// Draws a graphical control (image, label, shape, line) on its container's surface.
void paintGraphical(QPainter& painter, const forms::Control& control);

// True when a graphical control takes the mouse at this point of its container (pixels).
bool hits(const forms::Control& control, QPoint point);

}  // namespace qt
