// makeart: turns the readable artwork and sound sources of Varnelo into BMP, ICO and WAV
// files at build time, and the pictures also into C++ source that bundles them.
//
//   makeart pictures ART_FOLDER OUT_FOLDER SOURCE.cpp [NAME...]
//   makeart samples ART_FOLDER DESCRIPTION OUT_FOLDER [NAME...]
//   makeart sounds DESCRIPTION OUT_FOLDER [NAME...]
//   makeart theme ART_FOLDER DESCRIPTION OUT_FOLDER FILE [SIZE...]
//     (the PNG files OUT_FOLDER/SIZExSIZE/apps/FILE of a hicolor icon theme)
//
// The names, when given, are the files the build expects; a difference is an error so that
// the build and the sources cannot drift apart.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "embed.h"
#include "formats.h"
#include "pictures.h"
#include "samples.h"
#include "png.h"
#include "sounds.h"
#include "theme.h"

namespace {

namespace fs = std::filesystem;
using makeart::IconFile;
using makeart::Picture;
using makeart::Sound;

void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) throw std::runtime_error(path.string() + ": cannot write");
}

void checkExpected(const std::vector<std::string>& made, const std::vector<std::string>& expected) {
  if (expected.empty()) return;
  const std::set<std::string> madeSet(made.begin(), made.end());
  const std::set<std::string> expectedSet(expected.begin(), expected.end());
  std::string message;
  for (const auto& name : expectedSet)
    if (!madeSet.contains(name)) message += " " + name + " is expected but not described;";
  for (const auto& name : madeSet)
    if (!expectedSet.contains(name)) message += " " + name + " is described but not expected;";
  if (!message.empty()) throw std::runtime_error("the build's list differs:" + message);
}

void makePictures(const fs::path& art, const fs::path& out, const fs::path& source,
                  const std::vector<std::string>& expected) {
  const std::vector<Picture> pictures = makeart::drawPictures(art);
  std::vector<std::string> names;
  for (const Picture& picture : pictures) names.push_back(picture.name);
  checkExpected(names, expected);
  fs::create_directories(out);
  std::vector<std::pair<std::string, std::string>> files;
  for (const Picture& picture : pictures) {
    files.emplace_back(picture.name, makeart::encode(picture));
    writeFile(out / makeart::fileName(picture), files.back().second);
  }
  writeFile(source, makeart::bundledSource(files));
}

void makeSamples(const fs::path& art, const fs::path& description, const fs::path& out,
                 const std::vector<std::string>& expected) {
  const std::vector<IconFile> icons = makeart::drawSamples(art, description);
  std::vector<std::string> names;
  for (const IconFile& icon : icons) names.push_back(icon.name);
  checkExpected(names, expected);
  fs::create_directories(out);
  for (const IconFile& icon : icons) {
    try {
      writeFile(out / icon.name, makeart::encodeIco(icon.images));
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(icon.name + ": " + error.what());
    }
  }
}

void makeSounds(const fs::path& description, const fs::path& out,
                const std::vector<std::string>& expected) {
  const std::vector<Sound> sounds = makeart::synthesiseSounds(description);
  std::vector<std::string> names;
  for (const Sound& sound : sounds) names.push_back(sound.name);
  checkExpected(names, expected);
  fs::create_directories(out);
  for (const Sound& sound : sounds)
    writeFile(out / sound.name, makeart::encodeWav(sound.samples, makeart::kSampleRate));
}

void makeTheme(const fs::path& art, const fs::path& description, const fs::path& out,
               const std::string& file, const std::vector<std::string>& expected) {
  const std::vector<makeart::ThemeIcon> icons = makeart::drawThemeIcons(art, description);
  std::vector<std::string> sizes;
  for (const makeart::ThemeIcon& icon : icons) sizes.push_back(std::to_string(icon.size));
  checkExpected(sizes, expected);
  for (const makeart::ThemeIcon& icon : icons) {
    const std::string size = std::to_string(icon.size);
    const fs::path folder = out / (size + "x" + size) / "apps";
    fs::create_directories(folder);
    writeFile(folder / file, makeart::encodePng(icon.image));
  }
}

int usage() {
  std::cerr << "usage: makeart pictures ART_FOLDER OUT_FOLDER SOURCE.cpp [NAME...]\n"
               "       makeart samples ART_FOLDER DESCRIPTION OUT_FOLDER [NAME...]\n"
               "       makeart sounds DESCRIPTION OUT_FOLDER [NAME...]\n"
               "       makeart theme ART_FOLDER DESCRIPTION OUT_FOLDER FILE [SIZE...]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() >= 4 && args[0] == "pictures") {
      makePictures(args[1], args[2], args[3], {args.begin() + 4, args.end()});
    } else if (args.size() >= 4 && args[0] == "samples") {
      makeSamples(args[1], args[2], args[3], {args.begin() + 4, args.end()});
    } else if (args.size() >= 3 && args[0] == "sounds") {
      makeSounds(args[1], args[2], {args.begin() + 3, args.end()});
    } else if (args.size() >= 5 && args[0] == "theme") {
      makeTheme(args[1], args[2], args[3], args[4], {args.begin() + 5, args.end()});
    } else {
      return usage();
    }
  } catch (const std::exception& error) {
    std::cerr << "makeart: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
