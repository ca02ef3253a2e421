// varnelo-thumbnailer: thumbnails of icon files for file managers, as the desktop's thumbnailer
// entries start them: varnelo-thumbnailer -s SIZE INPUT OUTPUT.
#include <QString>
#include <iostream>

#include "qt/thumbnailer/thumbnail.h"

namespace {

constexpr const char* kUsage =
    "Usage: varnelo-thumbnailer -s SIZE INPUT OUTPUT\n"
    "Writes to OUTPUT a PNG thumbnail of the icon file INPUT (a path or a file: URI), at most\n"
    "SIZE pixels square, made from the smallest of its images at least that large.\n";

int usage() {
  std::cerr << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 || QString::fromUtf8(argv[1]) != QLatin1String("-s")) return usage();
  bool number = false;
  const int size = QString::fromUtf8(argv[2]).toInt(&number);
  if (!number || size < 1) return usage();
  const qt::ThumbnailSource source = qt::thumbnailSource(QString::fromUtf8(argv[3]));
  if (source.path.isEmpty()) {
    std::cerr << "varnelo-thumbnailer: not a local file: " << argv[3] << "\n";
    return 1;
  }
  const std::optional<QImage> thumbnail = qt::iconThumbnail(source.path.toStdString(), size);
  if (!thumbnail) {
    std::cerr << "varnelo-thumbnailer: not a readable icon file: " << argv[3] << "\n";
    return 1;
  }
  if (!qt::saveThumbnail(*thumbnail, source, QString::fromUtf8(argv[4]))) {
    std::cerr << "varnelo-thumbnailer: cannot write " << argv[4] << "\n";
    return 1;
  }
  return 0;
}
