#include "qt/view/picture_drawing.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

forms::Bitmap filled(int width, int height, std::uint32_t argb) {
  return {width, height,
          std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, argb)};
}

// Draws PICTURE over TARGET on a white surface of SIZE logical pixels at SCALE device pixels
// to one.
QImage drawnAt(qreal scale, QSize size, const QRect& target, const forms::Picture& picture) {
  QImage surface(QSize(std::lround(size.width() * scale), std::lround(size.height() * scale)),
                 QImage::Format_ARGB32);
  surface.setDevicePixelRatio(scale);
  surface.fill(Qt::white);
  QPainter painter(&surface);
  qt::drawPicture(painter, target, picture);
  painter.end();
  return surface;
}

struct FinerCase {
  qreal scale;
  QRgb shown;
};

// An icon's red 32 entry with its blue 64 entry as the whole.
TEST(DrawPicture, DrawsTheFinerBitmapOnAFinerScreen) {
  const forms::Picture icon{filled(32, 32, 0xFFFF0000), "icon", filled(64, 64, 0xFF0000FF)};
  const std::vector<FinerCase> cases = {
      {1.0, 0xFFFF0000},  // one device pixel to a logical pixel: the 32
      {2.0, 0xFF0000FF},  // 64 device pixels
      {1.5, 0xFF0000FF},  // 48 device pixels, from the 64 of a finer screen beside this one
      {3.0, 0xFF0000FF},  // 96 device pixels
  };
  for (const FinerCase& c : cases) {
    const QImage drawn = drawnAt(c.scale, {32, 32}, {0, 0, 32, 32}, icon);
    for (const QPoint corner : {QPoint(0, 0), QPoint(drawn.width() - 1, drawn.height() - 1)}) {
      EXPECT_EQ(drawn.pixel(corner), c.shown) << "at " << c.scale;
    }
  }
}

struct CutCase {
  qreal scale;
  QRect target;
  QRgb topLeft;  // the device pixel at the target's top-left
  QRgb farthest; // the device pixel nearest the far corner of the 20 x 20 surface
};

// A picture of 1000 x 1000 that keeps its red top-left 10 x 10 and its whole as 40 blue pixels
// a side: at its own size the corner is drawn, at any other size the whole, on every screen.
TEST(DrawPicture, ACutPictureShowsItsCornerAtItsOwnSizeAndItsWholeStretched) {
  const forms::Picture cut{filled(10, 10, 0xFFFF0000), "cut", filled(40, 40, 0xFF0000FF), 1000,
                           1000};
  ASSERT_TRUE(cut.cut());
  const std::vector<CutCase> cases = {
      {1.0, {0, 0, 1000, 1000}, 0xFFFF0000, 0xFFFFFFFF},  // the corner; beyond it, nothing
      {2.0, {0, 0, 1000, 1000}, 0xFFFF0000, 0xFFFFFFFF},
      {1.0, {0, 0, 20, 20}, 0xFF0000FF, 0xFF0000FF},
      {2.0, {0, 0, 20, 20}, 0xFF0000FF, 0xFF0000FF},
  };
  for (const CutCase& c : cases) {
    const QImage drawn = drawnAt(c.scale, {20, 20}, c.target, cut);
    EXPECT_EQ(drawn.pixel(0, 0), c.topLeft) << "at " << c.scale << ", " << c.target.width();
    EXPECT_EQ(drawn.pixel(drawn.width() - 1, drawn.height() - 1), c.farthest)
        << "at " << c.scale << ", " << c.target.width();
  }
}

// The darkness of device column X of the first row, 0 for white to 1 for black.
double darkness(const QImage& image, int x) { return 1.0 - qRed(image.pixel(x, 0)) / 255.0; }

struct EvenCase {
  qreal scale;
  bool sharp;  // every device pixel black or white
};

// A row of white pixels with one black pixel, drawn at each place in turn: at any scale each
// place takes the same share of the device pixels, and at a whole-number scale it stays sharp.
TEST(DrawPicture, KeepsPixelsEvenAtAnyScale) {
  constexpr int kWidth = 8;
  const std::vector<EvenCase> cases = {{2.0, true}, {1.5, false}, {1.25, false}, {3.0, true}};
  for (const EvenCase& c : cases) {
    for (int black = 0; black < kWidth; ++black) {
      forms::Bitmap row = filled(kWidth, 1, 0xFFFFFFFF);
      row.argb[static_cast<std::size_t>(black)] = 0xFF000000;
      const QImage drawn = drawnAt(c.scale, {kWidth, 1}, {0, 0, kWidth, 1}, {row, "row", {}});
      double ink = 0;
      int touched = 0;
      for (int x = 0; x < drawn.width(); ++x) {
        ink += darkness(drawn, x);
        if (darkness(drawn, x) > 0) ++touched;
        if (c.sharp) {
          EXPECT_EQ(qRed(drawn.pixel(x, 0)) % 255, 0) << "at " << c.scale;
        }
      }
      EXPECT_NEAR(ink, c.scale, 0.05) << "at " << c.scale << ", black pixel " << black;
      EXPECT_LE(touched, std::ceil(c.scale) + 1) << "at " << c.scale << ", black pixel " << black;
    }
  }
}

}  // namespace
