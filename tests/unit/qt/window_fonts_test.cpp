// The family each font name of the windows is drawn with: the program names the installed
// family itself, and it must be the one that Qt, given the name and its substitutes, would
// draw with.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <string>
#include <vector>

#include "program/font_names.h"
#include "qt/view/window_fonts.h"

namespace {

class WindowFonts : public ::testing::Test {
 protected:
  WindowFonts() { qt::installFontFaces(varnelo::windowFontFaces()); }

  int argc_ = 1;
  char name_[11] = "unit_tests";
  char* argv_[2] = {name_, nullptr};
  QApplication application_{argc_, argv_};
};

// The family that Qt finds for FONT's name at the same size and weight.
QString qtOwnFamily(const forms::Font& font, const QFont& drawn) {
  QFont own(QString::fromStdString(font.name));
  own.setPixelSize(drawn.pixelSize());
  own.setBold(drawn.bold());
  return QFontInfo(own).family();
}

TEST_F(WindowFonts, EachNameIsDrawnWithTheFamilyQtWouldPick) {
  ASSERT_FALSE(QFontDatabase::families().isEmpty());
  const std::vector<forms::Font> fonts = {
      {std::string(varnelo::kGothicFont), 9},
      {std::string(varnelo::kSystemFont), 9.75},
      {std::string(varnelo::kTerminalFont), 9},
      // An installed family as it is listed, then in other letter case.
      {QFontDatabase::families().front().toStdString(), 12},
      {QFontDatabase::families().front().toUpper().toStdString(), 12},
      // A name that nothing stands for: left to Qt's fallbacks.
      {"No Such Font Family", 9},
  };
  for (const forms::Font& font : fonts) {
    const QFont drawn = qt::fontOf(font);
    EXPECT_EQ(QFontInfo(drawn).family(), qtOwnFamily(font, drawn)) << font.name;
  }
}

}  // namespace
