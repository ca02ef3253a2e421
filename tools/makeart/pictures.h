#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "canvas.h"
#include "pixelart.h"
#include "source.h"

namespace makeart {

struct Picture {
  std::string name;
  Canvas canvas;  // drawn at `detail` times the picture's size
  int bits = 4;
  bool icon = false;  // an ICO rather than a BMP
  int detail = 1;
};

// Draws the "button" and "picture" statements of a description with the legend and font of
// the artwork folder; the drawings they name are read from the folder of the description.
class Artist {
 public:
  explicit Artist(const std::filesystem::path& artFolder);

  // Draws what the current line of the description starts; false for any other statement.
  bool draw(Source& source);
  // The picture drawn by that name, or null.
  const Picture* find(const std::string& name) const;
  std::vector<Picture> take() { return std::move(pictures_); }

 private:
  void button(const Source& source);
  void picture(Source& source);
  void step(const Source& s, Canvas& canvas);
  void text(const Source& s, Canvas& canvas) const;
  const Canvas& art(const Source& source, const std::string& file);
  void add(const Source& source, Picture picture);

  Legend legend_;
  Font font_;
  std::map<std::filesystem::path, Canvas> art_;
  std::vector<Picture> pictures_;
};

// Draws every picture of a description that holds only "button" and "picture" statements.
void drawDescription(Artist& artist, const std::filesystem::path& description);

// Draws every picture that pictures.txt in the artwork folder describes.
std::vector<Picture> drawPictures(const std::filesystem::path& artFolder);

std::string fileName(const Picture& picture);
std::string encode(const Picture& picture);

}  // namespace makeart
