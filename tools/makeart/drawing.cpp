/*
 * Draws the shapes, bevelled buttons and text of the artwork on a Canvas. Shapes are filled by
 * testing pixel centres, at x + 0.5 and y + 0.5, so edges are hard and not smoothed. Buttons and
 * text work with an ink canvas, of which only the opaque pixels matter: it is recoloured and
 * blitted several times with small offsets, and later layers cover earlier ones. renderText makes
 * such an ink and drawText colours it.
 */
#include "drawing.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace makeart {
namespace {

// Faces lighter than this are left out of the etched, disabled look, as Windows does.
constexpr int kEtchThreshold = 170;

// Where a face goes on a released tile; it must leave room for the pressed shift.
std::pair<int, int> facePlace(const Canvas& face, int width, int height) {
  // Two pixels on each side belong to the bevel, and one more is kept for the shift of the pressed
  // face. A face 16 wide needs a tile of 21: x is 2 and 2 + 16 + 1 = 19 = 21 - 2. In a tile of 20
  // the sum 19 exceeds 18 and this throws.
  const int x = (width - face.width()) / 2;
  const int y = (height - face.height()) / 2;
  if (x < 2 || y < 2 || x + face.width() + 1 > width - 2 || y + face.height() + 1 > height - 2)
    throw std::runtime_error("a " + std::to_string(face.width()) + "x" +
                             std::to_string(face.height()) + " face does not fit a " +
                             std::to_string(width) + "x" + std::to_string(height) + " button");
  return {x, y};
}

Canvas tile(int width, int height, BevelStyle style) {
  Canvas canvas(width, height);
  canvas.fill(kLightGrey);
  drawBevel(canvas, 0, 0, width, height, style);
  return canvas;
}

// The ink of the shape grown by one pixel in all eight directions.
Canvas dilated(const Canvas& ink) {
  // The result is two pixels larger each way, and ink pixel (x, y) lies at (x + 1, y + 1) in it. A
  // caller must therefore blit it one pixel further up and left to line it up with the ink.
  Canvas out(ink.width() + 2, ink.height() + 2);
  for (int y = 0; y < ink.height(); ++y)
    for (int x = 0; x < ink.width(); ++x)
      if (ink.at(x, y).opaque) out.rect(x, y, 3, 3, kBlack);
  return out;
}

Canvas recoloured(const Canvas& ink, Colour c) {
  Canvas out(ink.width(), ink.height());
  for (int y = 0; y < ink.height(); ++y)
    for (int x = 0; x < ink.width(); ++x)
      if (ink.at(x, y).opaque) out.set(x, y, c);
  return out;
}

// Calls paint(x, y) for each pixel whose centre is within radius of cx, cy.
template <typename Paint>
void eachInCircle(Canvas& canvas, double cx, double cy, double radius, Paint paint) {
  // The box around the circle is cut to the canvas, so paint gets only coordinates that lie inside
  // it.
  const int top = std::max(0, static_cast<int>(std::floor(cy - radius)));
  const int bottom = std::min(canvas.height() - 1, static_cast<int>(std::ceil(cy + radius)));
  const int left = std::max(0, static_cast<int>(std::floor(cx - radius)));
  const int right = std::min(canvas.width() - 1, static_cast<int>(std::ceil(cx + radius)));
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius) paint(x, y);
}

double distanceToSegment(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double lengthSquared = dx * dx + dy * dy;
  // t is where p falls along the segment, held to 0..1 so that beyond an end the distance is to
  // that end. From (0, 0) to (10, 0), the point (13, 4) gets t = 1 and distance 5. A segment of no
  // length uses t = 0, which avoids dividing by zero.
  const double t =
      lengthSquared == 0
          ? 0
          : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0);
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

bool insideOutline(Point p, const std::vector<Point>& outline) {
  bool inside = false;
  // Counts the edges crossed by a ray going right from p; an odd number means inside. Starting j
  // at the last point closes the outline, so the first point need not be repeated.
  for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const Point a = outline[i], b = outline[j];
    // The first test passes only when the edge's ends lie on different sides of p.y, so b.y - a.y
    // is not zero in the division.
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
      inside = !inside;
  }
  return inside;
}

}  // namespace

std::optional<BevelStyle> parseBevel(std::string_view name) {
  if (name == "raised") return BevelStyle::Raised;
  if (name == "sunken") return BevelStyle::Sunken;
  if (name == "groove") return BevelStyle::Groove;
  if (name == "button") return BevelStyle::Button;
  if (name == "pressed") return BevelStyle::Pressed;
  return std::nullopt;
}

void drawBevel(Canvas& canvas, int x, int y, int w, int h, BevelStyle style) {
  const int right = x + w - 1;
  const int bottom = y + h - 1;
  // The top and left lines stop one pixel short, so the top right and bottom left corners take the
  // bottomRight colour.
  const auto frame = [&](int inset, Colour topLeft, Colour bottomRight) {
    canvas.hline(x + inset, right - inset - 1, y + inset, topLeft);
    canvas.vline(x + inset, y + inset, bottom - inset - 1, topLeft);
    canvas.hline(x + inset, right - inset, bottom - inset, bottomRight);
    canvas.vline(right - inset, y + inset, bottom - inset, bottomRight);
  };
  switch (style) {
    case BevelStyle::Raised:
      frame(0, kWhite, kDarkGrey);
      break;
    case BevelStyle::Sunken:
      frame(0, kDarkGrey, kWhite);
      break;
    case BevelStyle::Groove:
      // A sunken frame with a raised one just inside it reads as a groove two pixels wide.
      frame(0, kDarkGrey, kWhite);
      frame(1, kWhite, kDarkGrey);
      break;
    case BevelStyle::Button:
      frame(0, kWhite, kBlack);
      // The second, grey line lies inside the black edges only; Pressed has it at the top and left
      // instead.
      canvas.hline(x + 1, right - 1, bottom - 1, kDarkGrey);
      canvas.vline(right - 1, y + 1, bottom - 1, kDarkGrey);
      break;
    case BevelStyle::Pressed:
      frame(0, kBlack, kWhite);
      canvas.hline(x + 1, right - 2, y + 1, kDarkGrey);
      canvas.vline(x + 1, y + 1, bottom - 2, kDarkGrey);
      break;
  }
}

Canvas buttonUp(const Canvas& face, int width, int height) {
  const auto [x, y] = facePlace(face, width, height);
  Canvas canvas = tile(width, height, BevelStyle::Button);
  canvas.blit(face, x, y);
  return canvas;
}

Canvas buttonDown(const Canvas& face, int width, int height) {
  const auto [x, y] = facePlace(face, width, height);
  Canvas canvas = tile(width, height, BevelStyle::Pressed);
  // The place is the one buttonUp uses, so pressing moves the face by exactly one pixel each way.
  canvas.blit(face, x + 1, y + 1);
  return canvas;
}

Canvas buttonOff(const Canvas& face, int width, int height) {
  const auto [x, y] = facePlace(face, width, height);
  Canvas ink(face.width(), face.height());
  for (int row = 0; row < face.height(); ++row)
    for (int column = 0; column < face.width(); ++column) {
      const Pixel& pixel = face.at(column, row);
      // Black (0) and dark grey (128) count as ink; light grey (192) and white do not.
      if (pixel.opaque && luminance(pixel.colour) < kEtchThreshold) ink.set(column, row, kBlack);
    }
  Canvas canvas = tile(width, height, BevelStyle::Button);
  // The white copy goes first, so that the grey one covers it and leaves only a highlight along
  // the lower right edges.
  canvas.blit(recoloured(ink, kWhite), x + 1, y + 1);
  canvas.blit(recoloured(ink, kDarkGrey), x, y);
  return canvas;
}

void drawDisc(Canvas& canvas, double cx, double cy, double radius, Colour face,
              std::optional<Rim> rim) {
  constexpr double kRimWidth = 1.5;
  eachInCircle(canvas, cx, cy, radius, [&](int x, int y) {
    const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
    const double distance = std::hypot(dx, dy);
    Colour colour = face;
    if (rim && distance > radius - kRimWidth) {
      // How much the edge faces the light from the upper left.
      const double facing = -(dx + dy) / (distance * std::sqrt(2.0));
      // facing runs from 1 at the upper left edge to -1 at the lower right. Around the other two
      // corners it is near 0, and the rim keeps the face colour there.
      if (facing > 0.25) colour = rim->light;
      if (facing < -0.25) colour = rim->shadow;
    }
    canvas.set(x, y, colour);
  });
}

void drawPolygon(Canvas& canvas, const std::vector<Point>& outline, Colour c) {
  if (outline.size() < 3) throw std::runtime_error("a polygon needs three points or more");
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x)
      if (insideOutline({x + 0.5, y + 0.5}, outline)) canvas.set(x, y, c);
}

void drawLine(Canvas& canvas, Point from, Point to, double width, Colour c) {
  // A pixel is painted when its centre is within half the width of the segment, which rounds the
  // ends; equal ends give a disc.
  const double half = width / 2;
  const int top = std::max(0, static_cast<int>(std::floor(std::min(from.y, to.y) - half)));
  const int bottom =
      std::min(canvas.height() - 1, static_cast<int>(std::ceil(std::max(from.y, to.y) + half)));
  const int left = std::max(0, static_cast<int>(std::floor(std::min(from.x, to.x) - half)));
  const int right =
      std::min(canvas.width() - 1, static_cast<int>(std::ceil(std::max(from.x, to.x) + half)));
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      if (distanceToSegment({x + 0.5, y + 0.5}, from, to) <= half) canvas.set(x, y, c);
}

void drawBall(Canvas& canvas, double cx, double cy, double radius, Colour light, Colour dark) {
  // The lit spot sits a third of the way to the upper left edge; the far edge is the point
  // of the disc furthest from it.
  const double spotX = cx - radius / 3, spotY = cy - radius / 3;
  // The furthest point lies beyond the centre as seen from the spot: the radius plus the spot's
  // own distance, radius * sqrt(2) / 3. For a radius of 9 that is about 13.24, where the colour
  // becomes fully dark.
  const double reach = radius * (1 + std::sqrt(2.0) / 3);
  eachInCircle(canvas, cx, cy, radius, [&](int x, int y) {
    const double t = std::hypot(x + 0.5 - spotX, y + 0.5 - spotY) / reach;
    canvas.set(x, y, mix(light, dark, std::min(1.0, t)));
  });
}

void cutDisc(Canvas& canvas, double cx, double cy, double radius) {
  eachInCircle(canvas, cx, cy, radius, [&canvas](int x, int y) { canvas.erase(x, y); });
}

void drawEmbossed(Canvas& canvas, const Canvas& shape, int x, int y, Colour body, Rim rim) {
  // The order matters: the body comes last and hides both shifted copies except for a one-pixel
  // edge of light and shadow.
  canvas.blit(recoloured(shape, rim.light), x - 1, y - 1);
  canvas.blit(recoloured(shape, rim.shadow), x + 1, y + 1);
  canvas.blit(recoloured(shape, body), x, y);
}

void drawGradient(Canvas& canvas, int x, int y, int w, int h, Colour top, Colour bottom) {
  // Dividing by h - 1 gives the last row exactly the bottom colour; a single row takes the top
  // colour, as it would otherwise divide zero by zero.
  for (int row = 0; row < h; ++row)
    canvas.hline(x, x + w - 1, y + row, mix(top, bottom, h > 1 ? row / double(h - 1) : 0.0));
}

Canvas renderText(const Font& font, std::string_view text, int scale) {
  // This first pass measures the text and throws on a character without a glyph, so the lookups of
  // the second pass cannot fail.
  int width = 0, height = 1;
  for (char c : text) {
    const auto found = font.find(c);
    if (found == font.end()) throw std::runtime_error(std::string("no glyph for '") + c + "'");
    width += found->second.width() + 1;
    height = std::max(height, found->second.height());
  }
  // Each glyph was counted with a blank column after it, and the last one is dropped: two glyphs 5
  // wide give 11, or 22 at scale 2. Empty text still gets a valid, transparent canvas.
  Canvas ink(std::max(width - 1, 1) * scale, height * scale);
  int left = 0;
  for (char c : text) {
    const Canvas& glyph = font.at(c);
    for (int y = 0; y < glyph.height(); ++y)
      for (int x = 0; x < glyph.width(); ++x)
        if (glyph.at(x, y).opaque) ink.rect((left + x) * scale, y * scale, scale, scale, kBlack);
    left += glyph.width() + 1;
  }
  return ink;
}

void drawText(Canvas& canvas, const Canvas& ink, int x, int y, const TextStyle& style) {
  const Canvas body = style.outline ? dilated(ink) : ink;
  // Makes up for the one-pixel margin that dilated adds, so the shadow keeps the same offset from
  // the letters with or without an outline.
  const int bodyShift = style.outline ? 1 : 0;
  if (style.shadow) {
    const int offset = style.scale > 1 ? 2 : 1;
    canvas.blit(recoloured(body, *style.shadow), x - bodyShift + offset, y - bodyShift + offset);
  }
  if (style.outline) canvas.blit(recoloured(body, *style.outline), x - 1, y - 1);
  // At scale 1 this is 6, so rows 0 to 6 run from the top colour to the bottom one; rows below
  // that, as in a descender, stay at the bottom colour.
  const int glyphHeight = std::max(1, 7 * style.scale - 1);  // the gradient spans a capital
  // The letters are painted from ink, not body, so the outline remains visible as a ring around
  // them.
  for (int row = 0; row < ink.height(); ++row)
    for (int column = 0; column < ink.width(); ++column)
      if (ink.at(column, row).opaque)
        canvas.set(x + column, y + row,
                   mix(style.top, style.bottom, std::min(1.0, row / double(glyphHeight))));
}

}  // namespace makeart
