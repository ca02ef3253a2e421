#include "qt/view/window_fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>
#include <map>
#include <set>
#include <string_view>

namespace qt {

namespace {

// The installed families that stand in for a font name the windows use where it is not
// installed, first the best: a Japanese gothic, a sans that is drawn bold, a monospace.
QStringList standInsFor(std::string_view name) {
  static const std::map<std::string_view, QStringList> standIns = {
      {"ＭＳ ゴシック", {"IPAGothic", "IPAゴシック", "Droid Sans Fallback"}},
      {"System", {"DejaVu Sans", "Nimbus Sans"}},
      {"Terminal", {"DejaVu Sans Mono", "Noto Mono", "Nimbus Mono PS"}},
  };
  const auto found = standIns.find(name);
  return found == standIns.end() ? QStringList() : found->second;
}

std::set<std::string>& alwaysBoldNames() {
  static std::set<std::string> names;
  return names;
}

}  // namespace

void installFontFaces(const forms::FontFaces& faces) {
  for (const forms::FontFace& face : faces) {
    const QStringList standIns = standInsFor(face.name);
    if (!standIns.isEmpty()) {
      QFont::insertSubstitutions(QString::fromStdString(face.name), standIns);
    }
    if (face.alwaysBold) alwaysBoldNames().insert(face.name);
  }
}

namespace {

// Whether Qt's font database lists FAMILY. Looked up in the list itself: QFontDatabase's own
// test first has fontconfig apply its whole configuration to the name, a good part of the
// start-up time for the few names the windows use.
bool listedFamily(const QString& family) {
  return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

// The installed family that draws the font NAME: NAME itself, else its first installed
// substitute. Qt finds the same one, but only after asking fontconfig for the fallbacks of a
// family it does not have, which is slow enough to show in the start-up time.
const QString& installedFamily(const std::string& name) {
  static std::map<std::string, QString> known;
  auto found = known.find(name);
  if (found != known.end()) return found->second;
  const QString family = QString::fromStdString(name);
  QString installed = family;
  if (!listedFamily(family)) {
    for (const QString& substitute : QFont::substitutes(family)) {
      if (listedFamily(substitute)) {
        installed = substitute;
        break;
      }
    }
  }
  return known.emplace(name, installed).first->second;
}

}  // namespace

QFont fontOf(const forms::Font& font) {
  QFont result(installedFamily(font.name));
  // Point sizes are laid out for 96 dots per inch.
  result.setPixelSize(static_cast<int>(std::lround(font.points * 96.0 / 72.0)));
  result.setBold(font.bold || alwaysBoldNames().contains(font.name));
  return result;
}

}  // namespace qt
