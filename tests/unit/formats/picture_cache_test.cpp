/*
 * Checks that a picture is handed out only while its file's identity is the one it was kept with,
 * that a file changed too shortly before it was read is refused, and that the byte limit pushes
 * out the picture shown longest ago. Each test builds its own cache, keeps pictures under a path
 * with an identity and a time of reading, then asks for them by path and present identity. Looking
 * up changes the cache too: a hit renews a picture's age and a stale identity drops its entry, so
 * the order of the calls matters.
 */
#include "platform/formats/picture_cache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using platform::FileIdentity;
using platform::PictureCache;
using platform::PicturePtr;

constexpr std::timespec kLater{1'000'000, 0};

// A file changed long before kLater.
FileIdentity identity(std::uint64_t inode, std::int64_t size = 100, std::time_t modified = 10) {
  // Both times start equal, so a case can move one of them alone.
  return {1, inode, size, {modified, 0}, {modified, 0}};
}

// A picture whose bitmap takes KB kilobytes.
PicturePtr picture(int kb) {
  // A row of 256 pixels at 4 bytes is one kilobyte, so picture(1024) takes 1 MiB.
  platform::Bitmap bitmap{256, kb, std::vector<std::uint32_t>(static_cast<std::size_t>(kb) * 256)};
  return std::make_shared<const platform::Picture>(platform::Picture{std::move(bitmap), "p"});
}

TEST(PictureCache, APictureIsFoundOnlyWhileItsFileIsAsItWasRead) {
  const FileIdentity read = identity(7);
  FileIdentity sameBytesWrittenAgain = read;
  sameBytesWrittenAgain.changed.tv_nsec = 1;
  FileIdentity touched = read;
  touched.modified.tv_sec = 11;
  const struct {
    const char* name;
    FileIdentity now;
    bool found;
  } cases[] = {
      {"as read", read, true},
      {"another file put in its place", identity(8), false},
      {"grown", identity(7, 101), false},
      {"its content changed", touched, false},
      {"written again, or its times set back", sameBytesWrittenAgain, false},
  };
  for (const auto& each : cases) {
    PictureCache cache(1 << 20);
    const PicturePtr kept = picture(1);
    cache.keep("/a.ico", read, kept, kLater);
    EXPECT_EQ(cache.find("/a.ico", each.now), each.found ? kept : nullptr) << each.name;
    // This asks with the identity that was kept, so after a stale find only the entry's removal
    // can make it miss.
    EXPECT_EQ(cache.find("/a.ico", read), each.found ? kept : nullptr)
        << each.name << ": a picture found stale is let go";
    EXPECT_EQ(cache.find("/b.ico", read), nullptr) << each.name;
  }
}

// A file changed within two seconds before it was read may change again unseen.
TEST(PictureCache, AFileChangedJustBeforeItWasReadIsNotKept) {
  PictureCache cache(1 << 20);
  const FileIdentity fresh = identity(7, 100, kLater.tv_sec - 1);
  cache.keep("/a.ico", fresh, picture(1), kLater);
  EXPECT_EQ(cache.find("/a.ico", fresh), nullptr);
  // Exactly two seconds before the reading is old enough.
  const FileIdentity settled = identity(7, 100, kLater.tv_sec - 2);
  cache.keep("/a.ico", settled, picture(1), kLater);
  EXPECT_NE(cache.find("/a.ico", settled), nullptr);
}

// Beyond the limit the pictures shown longest ago go first; one shown again counts as new.
TEST(PictureCache, BeyondItsLimitThePictureShownLongestAgoGoes) {
  PictureCache cache(3 * 1024 * 1024);
  for (const std::uint64_t inode : {1, 2, 3}) {
    cache.keep("/" + std::to_string(inode), identity(inode), picture(1024), kLater);
  }
  // This hit renews /1 and leaves /2 the oldest of three that fill the limit, so keeping /4 drops
  // /2.
  ASSERT_NE(cache.find("/1", identity(1)), nullptr);
  cache.keep("/4", identity(4), picture(1024), kLater);
  EXPECT_NE(cache.find("/1", identity(1)), nullptr);
  EXPECT_EQ(cache.find("/2", identity(2)), nullptr);
  EXPECT_NE(cache.find("/3", identity(3)), nullptr);
  EXPECT_NE(cache.find("/4", identity(4)), nullptr);
  cache.keep("/big", identity(5), picture(4096), kLater);
  EXPECT_EQ(cache.find("/big", identity(5)), nullptr) << "larger than the limit alone";
}

}  // namespace
