/*
 * The tests write small icon files into a temporary folder and compare the text slotToolTip makes
 * from each path: the file name, then the sizes that could be read. A file that is absent,
 * unreadable as an icon or not a regular file gives the name alone.
 */
#include "qt/view/slot_tooltip.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "icon_fixtures.h"
#include "temporary_folder.h"

namespace {

using namespace icon_fixtures;

struct TipCase {
  const char* name;      // the file's name on disk
  std::string contents;  // empty: no file at all
  const char* tip;
};

// Eight bytes are less than the 40-byte header a bitmap entry begins with, so the entry has no
// readable size.
std::string damaged(Entry entry) {
  entry.data.resize(8);
  return iconFile({entry});
}

TEST(SlotToolTip, NamesTheFileAndTheSizesItsEntriesHold) {
  // Sizes come out ascending and once each: the two 32 x 32 entries differ in depth but give one
  // 32. A square is one number, while 24 x 16 keeps both.
  const std::vector<TipCase> cases = {
      {"apple.ico",
       iconFile({dibEntry(48, 48, 8), dibEntry(16, 16, 4), pngEntry(256, 256),
                 dibEntry(32, 32, 4), dibEntry(32, 32, 8)}),
       "apple.ico — 16, 32, 48, 256"},
      {"wide.ico", iconFile({pngEntry(24, 16), dibEntry(16, 16, 8)}), "wide.ico — 16, 24×16"},
      {"Ünter Wasser.ICO", iconFile({dibEntry(32, 32, 4)}), "Ünter Wasser.ICO — 32"},
      {"half.ico", iconFile({dibEntry(16, 16, 4), {"broken", 64, 64, 1, 32}}), "half.ico — 16"},
      {"nothing.ico", damaged(dibEntry(32, 32, 4)), "nothing.ico"},
      {"text.ico", "not an icon at all", "text.ico"},
      {"gone.ico", "", "gone.ico"},
  };
  TemporaryFolder folder;
  for (const TipCase& c : cases) {
    const std::string path = (folder / c.name).string();
    if (!c.contents.empty()) std::ofstream(path, std::ios::binary) << c.contents;
    EXPECT_EQ(qt::slotToolTip(path).toStdString(), c.tip) << c.name;
  }
}

// A FIFO in place of the file gives the name at once rather than a wait for a writer.
TEST(SlotToolTip, NamesAFifoWithoutWaiting) {
  TemporaryFolder folder;
  const std::string path = (folder / "pipe.ico").string();
  // Without the FIFO the path would be a missing file, which also gives just its name, and the
  // test would pass without proving anything.
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  EXPECT_EQ(qt::slotToolTip(path).toStdString(), "pipe.ico");
}

}  // namespace
