#include "pictures.h"

#include <map>
#include <stdexcept>

#include "drawing.h"
#include "formats.h"
#include "pixelart.h"
#include "source.h"

namespace makeart {
namespace {

// pictures.txt: "button" lines making the looks of one button, and "picture" blocks of
// drawing steps.
class Artist {
 public:
  explicit Artist(const std::filesystem::path& folder)
      : folder_(folder),
        legend_(loadLegend(folder / "palette.txt")),
        font_(loadFont(folder / "font.txt")) {}

  std::vector<Picture> run() {
    Source source(folder_ / "pictures.txt");
    while (source.next()) {
      if (source.word(0) == "button")
        button(source);
      else if (source.word(0) == "picture")
        picture(source);
      else
        source.fail("expected \"button\" or \"picture\"");
    }
    return std::move(pictures_);
  }

 private:
  // button face=FILE size=WxH bits=N up=NAME down=NAME [off=NAME] [mirror]
  void button(const Source& source) {
    const auto options = source.options(1);
    const auto [width, height] = parseSize(source, source.required(options, "size"));
    const int bits = depth(source, source.required(options, "bits"));
    Canvas face = art(source.required(options, "face"));
    if (options.contains("mirror")) face = face.mirrored();
    try {
      add(source, {source.required(options, "up"), buttonUp(face, width, height), bits});
      add(source, {source.required(options, "down"), buttonDown(face, width, height), bits});
      if (options.contains("off"))
        add(source, {options.at("off"), buttonOff(face, width, height), bits});
    } catch (const std::runtime_error& error) {
      source.fail(error.what());
    }
  }

  // picture NAME size=WxH bits=N [icon], drawing steps, end
  void picture(Source& source) {
    const auto options = source.options(2);
    const auto [width, height] = parseSize(source, source.required(options, "size"));
    Picture result{source.word(1), Canvas(width, height),
                   depth(source, source.required(options, "bits")), options.contains("icon")};
    if (result.icon && result.bits != 4) source.fail("icons are 16-colour");
    while (true) {
      if (!source.next()) source.fail("picture without its \"end\"");
      if (source.word(0) == "end") break;
      try {
        step(source, result.canvas);
      } catch (const std::runtime_error& error) {
        source.fail(error.what());
      }
    }
    add(source, std::move(result));
  }

  void step(const Source& s, Canvas& canvas) {
    const std::string& verb = s.word(0);
    if (verb == "fill") {
      canvas.fill(s.colour(1));
    } else if (verb == "rect") {
      canvas.rect(s.integer(1), s.integer(2), s.integer(3), s.integer(4), s.colour(5));
    } else if (verb == "gradient") {
      drawGradient(canvas, s.integer(1), s.integer(2), s.integer(3), s.integer(4), s.colour(5),
                   s.colour(6));
    } else if (verb == "bevel") {
      const auto style = parseBevel(s.word(5));
      if (!style) s.fail("bevels are raised, sunken, groove, button or pressed");
      drawBevel(canvas, s.integer(1), s.integer(2), s.integer(3), s.integer(4), *style);
    } else if (verb == "disc") {
      std::optional<Rim> rim;
      if (s.count() > 5) rim = Rim{s.colour(5), s.colour(6)};
      drawDisc(canvas, s.real(1), s.real(2), s.real(3), s.colour(4), rim);
    } else if (verb == "sprite") {
      Canvas sprite = art(s.word(1));
      if (s.options(4).contains("mirror")) sprite = sprite.mirrored();
      canvas.blit(sprite, s.integer(2), s.integer(3));
    } else if (verb == "emboss") {
      drawEmbossed(canvas, art(s.word(1)), s.integer(2), s.integer(3), s.colour(4),
                   Rim{s.colour(5), s.colour(6)});
    } else if (verb == "place") {
      canvas.blit(drawn(s, s.word(1)), s.integer(2), s.integer(3));
    } else if (verb == "text") {
      text(s, canvas);
    } else {
      s.fail("unknown drawing step: " + verb);
    }
  }

  // text X|centre Y SCALE COLOUR "TEXT" [to=COLOUR] [outline=COLOUR] [shadow=COLOUR]
  void text(const Source& s, Canvas& canvas) const {
    const auto options = s.options(6);
    const auto colourOption = [&options](const char* key) -> std::optional<Colour> {
      const auto found = options.find(key);
      if (found == options.end()) return std::nullopt;
      return parseColour(found->second);
    };
    TextStyle style{s.integer(3), s.colour(4), s.colour(4), colourOption("outline"),
                    colourOption("shadow")};
    if (const auto bottom = colourOption("to")) style.bottom = *bottom;
    const Canvas ink = renderText(font_, s.word(5), style.scale);
    const int x = s.word(1) == "centre" ? (canvas.width() - ink.width()) / 2 : s.integer(1);
    drawText(canvas, ink, x, s.integer(2), style);
  }

  int depth(const Source& source, const std::string& bits) const {
    if (bits != "4" && bits != "8") source.fail("bits=4 (16 colours) or bits=8 (256 colours)");
    return std::stoi(bits);
  }

  const Canvas& art(const std::string& file) {
    auto found = art_.find(file);
    if (found == art_.end()) found = art_.emplace(file, loadPixelArt(folder_ / file, legend_)).first;
    return found->second;
  }

  const Canvas& drawn(const Source& source, const std::string& name) const {
    for (const Picture& picture : pictures_)
      if (picture.name == name) return picture.canvas;
    source.fail("no picture drawn before by the name " + name);
  }

  void add(const Source& source, Picture picture) {
    for (const Picture& other : pictures_)
      if (other.name == picture.name) source.fail("two pictures named " + picture.name);
    pictures_.push_back(std::move(picture));
  }

  std::filesystem::path folder_;
  Legend legend_;
  Font font_;
  std::map<std::string, Canvas> art_;
  std::vector<Picture> pictures_;
};

}  // namespace

std::vector<Picture> drawPictures(const std::filesystem::path& artFolder) {
  return Artist(artFolder).run();
}

std::string fileName(const Picture& picture) {
  return picture.name + (picture.icon ? ".ico" : ".bmp");
}

std::string encode(const Picture& picture) {
  try {
    return picture.icon ? encodeIco(picture.canvas) : encodeBmp(picture.canvas, picture.bits);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(picture.name + ": " + error.what());
  }
}

}  // namespace makeart
