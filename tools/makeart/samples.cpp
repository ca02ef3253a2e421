/*
 * Builds icon files from a description that mixes drawings with lines gathering them. Gatherer
 * reads it once from top to bottom: the Artist takes the lines it knows, and the rest must be icon
 * lines. An icon can use only pictures drawn above it, and a picture left out of every icon is an
 * error.
 */
#include "samples.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "pictures.h"
#include "source.h"

namespace makeart {
namespace {

std::string folded(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

class Gatherer {
 public:
  explicit Gatherer(const std::filesystem::path& artFolder) : artist_(artFolder) {}

  std::vector<IconFile> run(const std::filesystem::path& description) {
    Source source(description);
    while (source.next()) {
      if (artist_.draw(source)) continue;
      if (source.word(0) != "icon") source.fail("expected \"picture\" or \"icon\"");
      icon(source);
    }
    // Checked after the last line, since any later icon may still use a picture.
    for (const Picture& picture : artist_.take())
      if (!used_.contains(picture.name))
        source.fail("picture " + picture.name + " is drawn but in no icon");
    // Moves the result out, so a Gatherer serves for one run.
    return std::move(files_);
  }

 private:
  // icon FILE PICTURE...
  void icon(const Source& source) {
    if (source.count() < 3) source.fail("an icon names its file and one picture or more");
    IconFile file{source.word(1), {}};
    // Folders of icons are often shared with systems that ignore case in names.
    if (!names_.insert(folded(file.name)).second) source.fail("two icons named " + file.name);
    for (std::size_t i = 2; i < source.count(); ++i) {
      const Picture* picture = artist_.find(source.word(i));
      if (!picture) source.fail("no picture drawn before by the name " + source.word(i));
      // The image order in the file follows the order of names on the line. One picture may go
      // into several icons.
      file.images.push_back({picture->canvas, picture->bits, picture->detail});
      used_.insert(picture->name);
    }
    files_.push_back(std::move(file));
  }

  Artist artist_;
  std::set<std::string> names_;
  std::set<std::string> used_;
  std::vector<IconFile> files_;
};

}  // namespace

std::vector<IconFile> drawSamples(const std::filesystem::path& artFolder,
                                  const std::filesystem::path& description) {
  return Gatherer(artFolder).run(description);
}

}  // namespace makeart
