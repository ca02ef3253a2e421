// huge_pictures FOLDER: writes pictures that claim to be as large as a picture may be, for the
// tests of what they cost:
//   FOLDER/page/     twelve plain 4096 x 4096 PNG files named .ico, one of them an icon whose
//                    PNG image goes on for 2 GB of image data past its last row
//   FOLDER/memory/   a plain 4096 x 4096 PNG, the same interlaced, the same as a GIF, a
//                    run-length compressed 4096 x 4096 bitmap (red) and a 4096 x 4000 grey map
//                    (#5A5A5A) that Qt's reader makes into 62 MB of pixels, each named .ico

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "unit/gif_fixtures.h"
#include "unit/png_fixtures.h"

namespace {

void write(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: huge_pictures FOLDER\n";
    return 2;
  }
  namespace huge = png_fixtures::huge;
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder / "page");
  std::filesystem::create_directories(folder / "memory");
  const std::string plain = huge::plain(0xFF336699);
  for (int k = 1; k <= 11; ++k) write(folder / "page" / ("plain" + std::to_string(k) + ".ico"), plain);
  write(folder / "page" / "endless.ico", huge::endlessIcon(std::uint64_t{2} << 30));
  write(folder / "memory" / "plain.ico", plain);
  write(folder / "memory" / "interlaced.ico", huge::interlaced(0xFF336699));
  write(folder / "memory" / "runs.ico", huge::runLengthBitmap());
  write(folder / "memory" / "plain-gif.ico", gif_fixtures::hugePlain(0x336699));
  write(folder / "memory" / "grey.ico", "P5\n4096 4000\n255\n" + std::string(4096 * 4000, '\x5A'));
  return 0;
}
