// The fonts of the windows: the family each font name is drawn with, which the program names
// itself and which must be the one that Qt, given the name and its substitutes, would draw
// with; and the faces that the view takes from the runtime.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <string>
#include <vector>

#include "forms/layout.h"
#include "forms/runtime.h"
#include "made_up_system.h"
#include "program/font_names.h"
#include "qt/view/qt_view.h"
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

// The view knows installed fonts to stand in for each font the program declares: a name spelled
// otherwise on either side would be drawn with whatever Qt falls back to.
TEST_F(WindowFonts, EachFaceTheProgramDeclaresHasStandIns) {
  for (const forms::FontFace& face : varnelo::windowFontFaces()) {
    EXPECT_FALSE(QFont::substitutes(QString::fromStdString(face.name)).isEmpty()) << face.name;
  }
}

// The view takes the faces from the runtime that it draws: a face declared always bold is
// drawn bold from the first window the view is told of, and a face declared plain stays so.
TEST_F(WindowFonts, AFaceTheRuntimeCarriesAsBoldIsDrawnBoldOnceAWindowIsMade) {
  made_up::MadeUpFiles files;
  qt::QtPictures pictures{forms::kTwipsPerPixel * 32};
  forms::Runtime runtime{files, pictures};
  qt::QtView view{runtime};
  runtime.attach(&view);
  runtime.declareFontFaces({{"Made-up Bold Face", true}, {"Made-up Plain Face"}});
  runtime.define(forms::FormSpec{.name = "Test"}, [](forms::Form&) {});
  const forms::Font bold{"Made-up Bold Face", 9}, plain{"Made-up Plain Face", 9};
  EXPECT_FALSE(qt::fontOf(bold).bold());
  runtime.form("Test");
  EXPECT_TRUE(qt::fontOf(bold).bold());
  EXPECT_FALSE(qt::fontOf(plain).bold());
}

}  // namespace
