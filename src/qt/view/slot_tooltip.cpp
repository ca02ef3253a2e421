/*
 * Builds a tooltip from a path and the image sizes found in its file; a failed read and a file
 * without readable images both end in the bare name.
 */
#include "qt/view/slot_tooltip.h"

#include <QStringList>
#include <set>
#include <utility>

#include "platform/formats/icon_file.h"
#include "platform/formats/picture_file.h"

namespace qt {

namespace {

QString sizeText(int width, int height) {
  if (width == height) return QString::number(width);
  return QStringLiteral("%1×%2").arg(width).arg(height);
}

}  // namespace

QString slotToolTip(const std::string& path) {
  // Without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole path is the name.
  const QString name = QString::fromStdString(path.substr(path.rfind('/') + 1));
  const platform::Result<std::string> file = platform::readPictureFile(path);
  // Sorts by width, then height, and drops repeats: images of 32, 16 and 32 give "16, 32".
  std::set<std::pair<int, int>> sizes;
  if (file) {
    for (const platform::IconImage& image : platform::readableIconImages(*file)) {
      sizes.emplace(image.width, image.height);
    }
  }
  if (sizes.empty()) return name;
  QStringList texts;
  for (const auto& [width, height] : sizes) texts << sizeText(width, height);
  return name + QStringLiteral(" — ") + texts.join(QStringLiteral(", "));
}

}  // namespace qt
