#include "pictures.h"

#include <charconv>
#include <map>
#include <stdexcept>

#include "drawing.h"
#include "formats.h"
#include "pixelart.h"
#include "source.h"

namespace makeart {
namespace {

int depth(const Source& source, const std::string& bits) {
  if (bits != "4" && bits != "8" && bits != "32")
    source.fail("bits=4 (16 colours), bits=8 (256 colours) or bits=32 (with alpha)");
  return std::stoi(bits);
}

int wholeNumber(const Source& source, const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size())
    source.fail("not a whole number: " + text);
  return value;
}

std::vector<Point> points(const Source& s, std::size_t from) {
  if (s.count() < from || (s.count() - from) % 2 != 0) s.fail("points come as X Y pairs");
  std::vector<Point> result;
  for (std::size_t i = from; i + 1 < s.count(); i += 2)
    result.push_back({s.real(i), s.real(i + 1)});
  return result;
}

}  // namespace

Artist::Artist(const std::filesystem::path& artFolder)
    : legend_(loadLegend(artFolder / "palette.txt")), font_(loadFont(artFolder / "font.txt")) {}

bool Artist::draw(Source& source) {
  if (source.word(0) == "button")
    button(source);
  else if (source.word(0) == "picture")
    picture(source);
  else
    return false;
  return true;
}

const Picture* Artist::find(const std::string& name) const {
  for (const Picture& picture : pictures_)
    if (picture.name == name) return &picture;
  return nullptr;
}

// button face=FILE size=WxH bits=N up=NAME down=NAME [off=NAME] [mirror]
void Artist::button(const Source& source) {
  const auto options = source.options(1);
  const auto [width, height] = parseSize(source, source.required(options, "size"));
  const int bits = depth(source, source.required(options, "bits"));
  Canvas face = art(source, source.required(options, "face"));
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

// picture NAME size=WxH bits=N [icon] [detail=N], drawing steps, end
void Artist::picture(Source& source) {
  const auto options = source.options(2);
  const auto [width, height] = parseSize(source, source.required(options, "size"));
  const int detail = options.contains("detail") ? wholeNumber(source, options.at("detail")) : 1;
  const int bits = depth(source, source.required(options, "bits"));
  if (detail < 1 || (detail > 1 && bits != 32)) source.fail("detail=N for 32-bit pictures only");
  Picture result{source.word(1), Canvas(width * detail, height * detail), bits,
                 options.contains("icon"), detail};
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

void Artist::step(const Source& s, Canvas& canvas) {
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
  } else if (verb == "ball") {
    drawBall(canvas, s.real(1), s.real(2), s.real(3), s.colour(4), s.colour(5));
  } else if (verb == "cut") {
    cutDisc(canvas, s.real(1), s.real(2), s.real(3));
  } else if (verb == "line") {
    drawLine(canvas, {s.real(1), s.real(2)}, {s.real(3), s.real(4)}, s.real(5), s.colour(6));
  } else if (verb == "polygon") {
    drawPolygon(canvas, points(s, 2), s.colour(1));
  } else if (verb == "sprite") {
    Canvas sprite = art(s, s.word(1));
    if (s.options(4).contains("mirror")) sprite = sprite.mirrored();
    canvas.blit(sprite, s.integer(2), s.integer(3));
  } else if (verb == "emboss") {
    drawEmbossed(canvas, art(s, s.word(1)), s.integer(2), s.integer(3), s.colour(4),
                 Rim{s.colour(5), s.colour(6)});
  } else if (verb == "place") {
    const Picture* placed = find(s.word(1));
    if (!placed) s.fail("no picture drawn before by the name " + s.word(1));
    canvas.blit(placed->canvas, s.integer(2), s.integer(3));
  } else if (verb == "text") {
    text(s, canvas);
  } else {
    s.fail("unknown drawing step: " + verb);
  }
}

// text X|centre Y SCALE COLOUR "TEXT" [to=COLOUR] [outline=COLOUR] [shadow=COLOUR]
void Artist::text(const Source& s, Canvas& canvas) const {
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

// Drawings are read once, from beside the description that names them.
const Canvas& Artist::art(const Source& source, const std::string& file) {
  const std::filesystem::path path = source.path().parent_path() / file;
  auto found = art_.find(path);
  if (found == art_.end()) found = art_.emplace(path, loadPixelArt(path, legend_)).first;
  return found->second;
}

void Artist::add(const Source& source, Picture picture) {
  if (find(picture.name)) source.fail("two pictures named " + picture.name);
  pictures_.push_back(std::move(picture));
}

void drawDescription(Artist& artist, const std::filesystem::path& description) {
  Source source(description);
  while (source.next())
    if (!artist.draw(source)) source.fail("expected \"button\" or \"picture\"");
}

std::vector<Picture> drawPictures(const std::filesystem::path& artFolder) {
  Artist artist(artFolder);
  drawDescription(artist, artFolder / "pictures.txt");
  return artist.take();
}

std::string fileName(const Picture& picture) {
  return picture.name + (picture.icon ? ".ico" : ".bmp");
}

std::string encode(const Picture& picture) {
  try {
    if (!picture.icon) return encodeBmp(picture.canvas, picture.bits);
    const std::vector<IconImage> images = {{picture.canvas, picture.bits}};
    return encodeIco(images);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(picture.name + ": " + error.what());
  }
}

}  // namespace makeart
