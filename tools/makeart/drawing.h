#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "canvas.h"
#include "pixelart.h"

namespace makeart {

enum class BevelStyle {
  Raised,   // white top and left, dark grey bottom and right
  Sunken,   // the other way round
  Groove,   // an etched line: dark grey with white beside it
  Button,   // a released button: white; dark grey and black
  Pressed,  // a pressed button: black and dark grey; white
};
std::optional<BevelStyle> parseBevel(std::string_view name);
void drawBevel(Canvas& canvas, int x, int y, int w, int h, BevelStyle style);

// The looks of one button, all from one face drawing centred on a light grey tile.
Canvas buttonUp(const Canvas& face, int width, int height);
// Inverted bevel, the face one pixel further down and right.
Canvas buttonDown(const Canvas& face, int width, int height);
// The released look with the face etched into the tile, as a disabled control shows it.
Canvas buttonOff(const Canvas& face, int width, int height);

// A filled disc; with a rim, its upper left edge is lit and its lower right shaded.
struct Rim {
  Colour light;
  Colour shadow;
};
void drawDisc(Canvas& canvas, double cx, double cy, double radius, Colour face,
              std::optional<Rim> rim);

struct Point {
  double x = 0, y = 0;
};
// The pixels whose centres lie inside the outline, by the even-odd rule.
void drawPolygon(Canvas& canvas, const std::vector<Point>& outline, Colour c);
// A stroke `width` across with round ends.
void drawLine(Canvas& canvas, Point from, Point to, double width, Colour c);
// A disc shaded as a ball lit from the upper left: `light` at the lit spot, `dark` at the far
// edge.
void drawBall(Canvas& canvas, double cx, double cy, double radius, Colour light, Colour dark);
// Makes the pixels inside the circle transparent again.
void cutDisc(Canvas& canvas, double cx, double cy, double radius);

// The opaque pixels of shape drawn raised: lit above and left, shaded below and right.
void drawEmbossed(Canvas& canvas, const Canvas& shape, int x, int y, Colour body, Rim rim);

void drawGradient(Canvas& canvas, int x, int y, int w, int h, Colour top, Colour bottom);

struct TextStyle {
  int scale = 1;
  Colour top;
  Colour bottom;  // a vertical gradient from top to bottom
  std::optional<Colour> outline;
  std::optional<Colour> shadow;
};
// The ink of text at a scale, one pixel (scaled) between letters.
Canvas renderText(const Font& font, std::string_view text, int scale);
void drawText(Canvas& canvas, const Canvas& ink, int x, int y, const TextStyle& style);

}  // namespace makeart
