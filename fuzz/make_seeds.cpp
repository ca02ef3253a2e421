// make_seeds FOLDER: writes the fuzzers' seed inputs into FOLDER/icons and FOLDER/settings.
// The icons hold an entry of every kind the reader takes (each bitmap depth, bit fields, PNG,
// several sizes, a cursor), besides PNG and bitmap files larger than any control, interlaced,
// rows from the top, and an icon whose PNG image goes on past its last row; the settings files
// Varnelo's keys with every kind of line end.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "gif_fixtures.h"
#include "icon_fixtures.h"
#include "png_fixtures.h"

namespace {

void write(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void writeIcons(const std::filesystem::path& folder) {
  using icon_fixtures::iconFile;
  using icon_fixtures::pngEntry;
  using icon_fixtures::patternedDibEntry;
  const struct {
    const char* name;
    std::string bytes;
  } icons[] = {
      {"1-bit.ico", iconFile({patternedDibEntry(32, 1)})},
      {"4-bit.ico", iconFile({patternedDibEntry(32, 4)})},
      {"8-bit.ico", iconFile({patternedDibEntry(16, 8)})},
      {"16-bit.ico", iconFile({patternedDibEntry(16, 16)})},
      {"16-bit-fields.ico", iconFile({patternedDibEntry(16, 16, 3, {0xF800, 0x07E0, 0x001F})})},
      {"24-bit.ico", iconFile({patternedDibEntry(32, 24)})},
      {"32-bit.ico", iconFile({patternedDibEntry(32, 32)})},
      {"32-bit-fields.ico",
       iconFile({patternedDibEntry(8, 32, 3, {0xFF0000, 0x00FF00, 0x0000FF})})},
      {"png.ico", iconFile({pngEntry(32, 32)})},
      {"png-256.ico", iconFile({pngEntry(256, 256)})},
      {"sizes.ico", iconFile({patternedDibEntry(16, 4), patternedDibEntry(32, 8),
                              patternedDibEntry(48, 32), pngEntry(64, 64)})},
      {"cursor.cur", iconFile({patternedDibEntry(32, 1)}, 2)},
      {"endless-png.ico", png_fixtures::huge::endlessIcon(std::uint64_t{4} << 20)},
      {"wide.png", png_fixtures::pngFile(png_fixtures::plainPng(4096, 40, 0xFF336699))},
      {"interlaced.png",
       png_fixtures::pngFile({600, 500, 8, 6,
                              png_fixtures::adam7Scanlines(600, 500, [](int x, int y) {
                                return 0xFF000000u | static_cast<std::uint32_t>(x ^ y);
                              }),
                              0, 1})},
      {"tall.bmp", icon_fixtures::bitmapFile({8, 4096, 4, {}, {}})},
      {"top-down.bmp", icon_fixtures::bitmapFile(
                           {16, 16, 24, {}, icon_fixtures::patternRows(16, 16, 24, 9)}, true)},
      {"runs.bmp", png_fixtures::huge::runLengthBitmap()},
      {"wide.gif", gif_fixtures::gifFile({600, 400, gif_fixtures::rampColours(), 3, -1,
                                          {gif_fixtures::screenImage(600, 400, [](int x, int y) {
                                            return (x + y) / 4 % 256;
                                          })}})},
      {"interlaced.gif",
       gif_fixtures::gifFile({40, 500, {0xFF0000, 0x00FF00}, 0, 1,
                              {gif_fixtures::screenImage(
                                  30, 450, [](int x, int y) { return (x ^ y) & 1; }, true)}})},
  };
  for (const auto& icon : icons) write(folder / icon.name, icon.bytes);
}

std::string withLineEnds(const std::string& lfText, const std::string& lineEnd) {
  std::string out;
  for (const char c : lfText) out += c == '\n' ? lineEnd : std::string(1, c);
  return out;
}

// The start of an input of the settings fuzzer: the key to write and its value.
std::string fields(const std::string& section, const std::string& key, const std::string& value) {
  return section + '\0' + key + '\0' + value + '\0';
}

// A further key of the input, saved with the first in one go.
std::string andKey(const std::string& key, const std::string& value) {
  return '\x1E' + key + '\0' + value + '\0';
}

// Inputs of the settings fuzzer: SECTION NUL KEY NUL VALUE NUL, any further keys as
// 0x1E KEY NUL VALUE NUL, then the file.
void writeSettings(const std::filesystem::path& folder) {
  const std::string saved =
      "[Varnelo]\nUser=Taro\nDate=2026/03/04 05:06:07\nStartDir=/home/taro/icons\nSave=Yes\n"
      "Editor=kolourpaint --new\nMainLeft=1500\nMainTop=1200\nZmLeft=600\nZmTop=300\n"
      "SetLeft=3000\nSetTop=1500\nFontName=3\nSound=Yes\nZmStyle=3\n";
  const std::string commented = "; written by hand\n[Other]\nSave=No\n\n[ varnelo ]\n"
                                "  editor = \"gimp\" \nMainLeft=-32768\n[Varnelo]\nSave=No";
  const struct {
    const char* name;
    std::string fields;
    std::string file;
  } inputs[] = {
      {"saved-lf.ini", fields("Varnelo", "Date", "2026/12/20 09:30:00"), saved},
      {"saved-crlf.ini", fields("Varnelo", "Editor", "gimp"), withLineEnds(saved, "\r\n")},
      {"saved-cr.ini", fields("Varnelo", "ZmStyle", "2"), withLineEnds(saved, "\r")},
      {"bom.ini", fields("Varnelo", "Save", "No"), "\xEF\xBB\xBF" + saved},
      {"commented.ini", fields("Varnelo", "Sound", "No"), commented},
      {"no-section.ini", fields("Varnelo", "StartDir", "/tmp/a b"), "[Other]\nx=1"},
      {"empty.ini", fields("Varnelo", "Save", "Yes"), ""},
      {"full-save-crlf.ini",
       fields("Varnelo", "User", "Hanako") + andKey("Date", "2026/12/20 09:30:00") +
           andKey("StartDir", "\" /home/taro/my icons \"") + andKey("Save", "Yes") +
           andKey("Editor", "\"'gimp'\"") + andKey("MainLeft", "") + andKey("ZmStyle", "2"),
       withLineEnds(saved, "\r\n")},
      {"same-key-twice.ini",
       fields("Varnelo", "Editor", "gimp") + andKey("EDITOR", "kolourpaint") +
           andKey("NewKey", "1") + andKey("newkey", "2"),
       commented},
      {"line-end-in-a-value.ini",
       fields("Varnelo", "StartDir", "/a\nb") + andKey("Editor", "gimp") +
           andKey("StartDir", "/c\r") + andKey("Sound", "No"),
       "[Other]\nx=1"},
  };
  for (const auto& input : inputs) write(folder / input.name, input.fields + input.file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_seeds FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder / "icons");
  std::filesystem::create_directories(folder / "settings");
  writeIcons(folder / "icons");
  writeSettings(folder / "settings");
  return 0;
}
