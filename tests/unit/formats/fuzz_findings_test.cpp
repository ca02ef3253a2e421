// Inputs on which the fuzz harnesses (fuzz/) found a fault, each kept as a test once mended.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/formats/profile.h"
#include "temporary_folder.h"

namespace fs = std::filesystem;

namespace {

class FuzzFindingsSettingsFile : public ::testing::Test {
 protected:
  void put(const std::string& bytes) const {
    std::ofstream(folder_ / "fuzz.ini", std::ios::binary) << bytes;
  }
  std::string contents() const {
    std::ifstream in(folder_ / "fuzz.ini", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  TemporaryFolder folder_;
};

// A file whose last byte is a CR after the section's last line: the CR was taken for the first
// half of a CRLF, the new key's place fell one past the end of the file and the write threw.
// The new key ends as the file's lines do.
TEST_F(FuzzFindingsSettingsFile, LoneCrAtTheEndEndsTheLastLine) {
  const struct {
    std::string before;
    std::string after;
  } cases[] = {
      {"[Varnelo]\r", "[Varnelo]\rZmStyle=1\r"},
      {"[Varnelo]\rUser=Taro\r", "[Varnelo]\rUser=Taro\rZmStyle=1\r"},
  };
  const platform::Profile profile(folder_.path().string());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    put(c.before);
    EXPECT_NE(profile.writeString("Varnelo", "ZmStyle", "1", "fuzz.ini"), 0);
    EXPECT_EQ(contents(), c.after);
    EXPECT_EQ(profile.getInt("Varnelo", "ZmStyle", 0, "fuzz.ini"), 1);
  }
}

}  // namespace
