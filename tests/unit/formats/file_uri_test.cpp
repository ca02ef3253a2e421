/*
 * Checks the conversion between file URIs and local paths in both directions, the test that tells
 * a URI from a path, and the choice of one URI from a dropped list. Paths are compared as raw
 * bytes, so names that are not UTF-8 must come through unchanged.
 */
#include "platform/formats/file_uri.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct UriCase {
  const char* uri;
  std::optional<std::string> path;  // none: names no local file
};

TEST(FileUris, DecodeToTheBytesOfALocalPath) {
  using namespace std::string_literals;
  // Scheme and host are matched without regard to case, and the host may be empty or localhost. A
  // bare ? or # ends the path, so a.ico?x#y gives a.ico, while the escape %23 puts a # into the
  // name.
  const UriCase cases[] = {
      {"file:///tmp/a.ico", "/tmp/a.ico"},
      {"file:///tmp/a%20b%23.ico", "/tmp/a b#.ico"},
      // Latin-1 bytes stay bytes: no UTF-8 text, no replacement character.
      {"file:///tmp/caf%E9/b%E9.ico", "/tmp/caf\xE9/b\xE9.ico"},
      {"file:///tmp/caf%e9.ico", "/tmp/caf\xE9.ico"},
      {"file:///tmp/%C3%A9.ico", "/tmp/\xC3\xA9.ico"},
      {"file://localhost/tmp/a.ico", "/tmp/a.ico"},
      {"FILE://LocalHost/tmp/a.ico", "/tmp/a.ico"},
      {"file:/tmp/a.ico", "/tmp/a.ico"},
      {"file:///tmp/a.ico?x#y", "/tmp/a.ico"},
      {"file:///tmp/%2F.ico", "/tmp//.ico"},
      // An escape of NUL would cut the path short and name another file.
      {"file:///tmp/x.ico%00junk", std::nullopt},
      {"file:///tmp/a%2", std::nullopt},
      {"file:///tmp/a%G0.ico", std::nullopt},
      {"file://example.org/tmp/a.ico", std::nullopt},
      {"file://", std::nullopt},
      {"file:tmp/a.ico", std::nullopt},
      {"http://localhost/tmp/a.ico", std::nullopt},
      {"smb://server/share/a.ico", std::nullopt},
      {"/tmp/a.ico", std::nullopt},
      {"", std::nullopt},
  };
  for (const UriCase& c : cases) {
    const platform::Result<std::string> path = platform::localPathOfUri(c.uri);
    if (c.path) {
      // The path is read on the next line, which needs a result that holds one.
      ASSERT_TRUE(path) << c.uri << ": " << path.cause();
      EXPECT_EQ(*path, *c.path) << c.uri;
    } else {
      EXPECT_FALSE(path) << c.uri << " gave " << path.value_or("");
    }
  }
}

TEST(FileUris, AreToldFromPaths) {
  const std::pair<const char*, bool> cases[] = {
      {"file:///tmp/a.ico", true}, {"file:/tmp/a.ico", true}, {"FILE:///a", true},
      {"https://example.org/a.ico", true}, {"smb://host/a.ico", true},
      {"/tmp/a.ico", false}, {"a.ico", false}, {"c:/a.ico", false}, {"/tmp/file:///a", false},
      {"x-y.z+1://a", true}, {"1a://b", false},
  };
  for (const auto& [name, uri] : cases) EXPECT_EQ(platform::isUri(name), uri) << name;
}

TEST(FileUris, AreEncodedFromEveryByteOfAPath) {
  // The % is itself escaped, as %25, or decoding would read it as the start of an escape.
  EXPECT_EQ(platform::fileUriOf("/tmp/a b#%.ico"), "file:///tmp/a%20b%23%25.ico");
  EXPECT_EQ(platform::fileUriOf("/tmp/caf\xE9/~x_y-z.ico"), "file:///tmp/caf%E9/~x_y-z.ico");
  // The second path holds a control byte, 0xFF and a ?, which would end the path on the way back
  // if it were left bare.
  for (const std::string path : {"/tmp/a b#%.ico", "/tmp/caf\xE9/\x01\xFF?.ico"}) {
    EXPECT_EQ(platform::localPathOfUri(platform::fileUriOf(path)).value_or(""), path);
  }
}

TEST(FileUris, TheFirstOfAListIsItsFirstLineThatIsNoComment) {
  EXPECT_EQ(platform::firstUriOfList("file:///a\r\nfile:///b\r\n"), "file:///a");
  // Comment lines and empty lines are both passed over before the first URI is taken, without its
  // line end.
  EXPECT_EQ(platform::firstUriOfList("# from a drag\r\n\r\nfile:///b"), "file:///b");
  EXPECT_EQ(platform::firstUriOfList("file:///a\n"), "file:///a");
  EXPECT_EQ(platform::firstUriOfList("# nothing\r\n"), "");
  EXPECT_EQ(platform::firstUriOfList(""), "");
}

}  // namespace
