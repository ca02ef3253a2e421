// varnelo-thumbnailer: thumbnails of icon files for file managers, as the desktop's thumbnailer
// entries start them: varnelo-thumbnailer -s SIZE INPUT OUTPUT. No GUI is set up: the icon is
// read with the program's own reader and the PNG written with libpng, so that a thumbnail
// costs less than the desktop's own thumbnailer. Status 0: written; 1: no thumbnail, and
// OUTPUT left as it was; 2: wrong use.
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <string_view>

#include "thumbnailer/thumbnail.h"

namespace {

constexpr const char* kUsage =
    "Usage: varnelo-thumbnailer -s SIZE INPUT OUTPUT\n"
    "Writes to OUTPUT a PNG thumbnail of the icon file INPUT (a path or a file: URI), at most\n"
    "SIZE pixels square, made from the smallest of its images at least that large.\n";

int usage() {
  std::cerr << kUsage;
  return 2;
}

int failed(const std::string& why) {
  std::cerr << "varnelo-thumbnailer: " << why << "\n";
  return 1;
}

int thumbnail(int size, std::string_view input, const std::string& output) {
  const platform::Result<thumbnailer::Source> source = thumbnailer::sourceOf(input);
  if (!source) return failed(source.cause());
  const platform::Result<platform::Bitmap> picture =
      thumbnailer::iconThumbnail(source->path, size);
  if (!picture) return failed("not a readable icon file: " + picture.cause());
  const platform::Result<void> saved = thumbnailer::saveThumbnail(*picture, *source, output);
  return saved ? 0 : failed(saved.cause());
}

}  // namespace

int main(int argc, char** argv) {
  // With so little memory that the C++ runtime cannot even throw its lack, it ends the run:
  // then that is one more failure. No output file is open while anything can throw.
  std::set_terminate([] { std::_Exit(1); });
  if (argc != 5 || std::strcmp(argv[1], "-s") != 0) return usage();
  const std::string_view sizeText = argv[2];
  int size = 0;
  const auto [end, error] = std::from_chars(sizeText.begin(), sizeText.end(), size);
  if (error != std::errc() || end != sizeText.end() || size < 1) return usage();
  // A lack of memory anywhere is one more failure: no thumbnail, OUTPUT untouched.
  try {
    return thumbnail(size, argv[3], argv[4]);
  } catch (const std::exception& exception) {
    return failed(exception.what());
  }
}
