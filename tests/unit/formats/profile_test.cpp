/*
 * Runs platform::Profile, which reads and writes settings files of sections and keys, against real
 * files in a temporary folder. Most tests put bytes into the file, make a read or a write, then
 * check the value returned, the file's exact contents and the names left in the folder. A read
 * that finds nothing gives the caller's default, and a write that fails or leaves something out
 * returns 0. Later tests cover links, permissions, attributes, two processes at once and size
 * limits. Several change state of the whole process (umask, signal handling, environment), which
 * scoped objects put back.
 */
#include "platform/formats/profile.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "hang_guard.h"
#include "temporary_folder.h"

namespace fs = std::filesystem;
using namespace std::string_literals;  // "..."s keeps embedded NUL bytes

namespace {

// A bare name, so a Profile looks for it in the folder it was built with.
constexpr const char* kFile = "Varnelo.ini";

// A fresh folder under the system temp folder for each test, removed afterwards.
class ProfileTest : public ::testing::Test {
 protected:
  fs::path pathOf(const std::string& name) const { return folder_ / name; }

  // Replaces the file's whole content. The stream is a temporary that closes at the end of the
  // statement, so the bytes are in the file before the caller goes on.
  void put(const std::string& bytes, const std::string& name = kFile) const {
    std::ofstream(pathOf(name), std::ios::binary) << bytes;
  }

  // A missing file gives an empty string just as an empty file does; tests that must tell them
  // apart look at the names in the folder.
  std::string contents(const std::string& name = kFile) const {
    std::ifstream in(pathOf(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Sorted: the order a folder lists its files in differs between file systems.
  std::vector<std::string> namesInFolder() const {
    std::vector<std::string> names;
    // The iterator also lists names that begin with a dot, so a temporary file left by a save
    // shows up here.
    for (const auto& entry : fs::directory_iterator(folder_.path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // A new object for each call: what is read after a write cannot come from the object that wrote
  // it.
  platform::Profile profile() const { return platform::Profile(folder_.path().string()); }

  // The default is a text that no case stores, which tells a key that was not found from one with
  // an empty value.
  std::string read(const std::string& section, const std::string& key, int size = 255) const {
    return profile().getString(section, key, "<default>", size, kFile);
  }

  TemporaryFolder folder_;
};

struct ReadCase {
  const char* name;
  std::string file;
  const char* section;
  const char* key;
  std::string expected;
};

// Each case replaces the file, so none depends on the one before. Quotes go after the blanks are
// trimmed: a value of two or more characters that begins and ends with the same quote loses that
// one pair, so '"both"' reads as "both" with its double quotes. Of equal sections only the first
// is searched, even when the key stands in the second.
TEST_F(ProfileTest, ReadsValuesByTheFileRules) {
  const ReadCase cases[] = {
      {"names ignore case", "[VarNelo]\nStartDir=/x\n", "varnelo", "STARTDIR", "/x"},
      {"blanks around names and value dropped", " \t[ Varnelo ]\t\n \tKey \t= \t a  b \t\n",
       "Varnelo", "Key", "a  b"},
      {"quotes around the value dropped", "[S]\nK=\" padded \"\n", "S", "K", " padded "},
      {"a lone opening quote stays", "[S]\nK=\"open\n", "S", "K", "\"open"},
      {"a quote only at the end stays", "[S]\nK=a\"b\"\n", "S", "K", "a\"b\""},
      {"a single quote character stays", "[S]\nK=\"\n", "S", "K", "\""},
      {"single quotes around the value dropped", "[S]\nK=' padded '\n", "S", "K", " padded "},
      {"a lone single quote stays", "[S]\nK='\n", "S", "K", "'"},
      {"unlike quotes stay", "[S]\nK=\"mixed'\n", "S", "K", "\"mixed'"},
      {"only the outer pair dropped", "[S]\nK='\"both\"'\n", "S", "K", "\"both\""},
      {"an empty value is a value", "[S]\nK=\n", "S", "K", ""},
      {"only the first '=' splits", "[S]\nK=a=b\n", "S", "K", "a=b"},
      {"first of two keys", "[S]\nK=first\nk=second\n", "S", "K", "first"},
      {"first of two sections", "[S]\nK=one\n[T]\n[s]\nK=two\n", "S", "K", "one"},
      {"keys of a later equal section are not seen", "[S]\nK=one\n[S]\nJ=later\n", "S", "J",
       "<default>"},
      {"comment line", "[S]\n  ;K=commented\nK=real\n", "S", "K", "real"},
      {"only a comment", "[S]\n;K=commented\n", "S", "K", "<default>"},
      {"line without '=' is no key", "[S]\nK\nK=v\n", "S", "K", "v"},
      {"CRLF line ends", "[S]\r\nK=v\r\nJ=w\r\n", "S", "K", "v"},
      {"lone CR line ends", "[S]\rK=v\rJ=w", "S", "J", "w"},
      {"byte-order mark skipped", "\xEF\xBB\xBF[S]\nK=v\n", "S", "K", "v"},
      {"key before any section", "K=orphan\n[S]\nJ=1\n", "S", "K", "<default>"},
      {"key of another section", "[T]\nK=v\n[S]\nJ=1\n", "S", "K", "<default>"},
      {"missing section", "[T]\nK=v\n", "S", "K", "<default>"},
      {"missing key", "[S]\nJ=v\n", "S", "K", "<default>"},
      {"empty file", "", "S", "K", "<default>"},
      {"text after the closing bracket", "[S] trailing\nK=v\n", "S", "K", "v"},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    put(c.file);
    EXPECT_EQ(read(c.section, c.key), c.expected);
  }
}

TEST_F(ProfileTest, MissingFileGivesTheDefault) {
  EXPECT_EQ(read("Varnelo", "Key"), "<default>");
  EXPECT_EQ(profile().getInt("Varnelo", "Key", 42, kFile), 42);
}

struct CutCase {
  const char* name;
  std::string value;
  // Counts a closing byte as a C buffer would: at most size - 1 bytes come back, so 4 holds "abc"
  // and 3 gives "ab". A size of 0 gives an empty string.
  int size;
  std::string expected;
};

// A cut that would fall inside a UTF-8 character moves back to before its first byte. With size 4
// there is room for three bytes of x E2 82 AC, but x E2 82 would end in a broken character, so "x"
// is left. Continuation bytes with no leading byte are cut by count alone: size 3 keeps two of the
// five.
TEST_F(ProfileTest, CutsLongValuesAtACharacterBoundary) {
  const CutCase cases[] = {
      {"300 characters read as 254", std::string(300, 'a'), 255, std::string(254, 'a')},
      {"fits exactly", "abc", 4, "abc"},
      {"one byte short", "abc", 3, "ab"},
      {"size 1 leaves room for nothing", "abc", 1, ""},
      {"size 0", "abc", 0, ""},
      {"two-byte character not split", "a\xC3\xA9", 3, "a"},
      {"two-byte character fits", "a\xC3\xA9", 4, "a\xC3\xA9"},
      {"three-byte character, one byte in", "x\xE2\x82\xAC", 3, "x"},
      {"three-byte character, two bytes in", "x\xE2\x82\xAC", 4, "x"},
      {"four-byte character, three bytes in", "x\xF0\x9F\x98\x80", 5, "x"},
      {"at the program's size", std::string(253, 'a') + "\xC3\xA9", 255, std::string(253, 'a')},
      {"stray continuation bytes cut as bytes", "\x80\x80\x80\x80\x80", 3, "\x80\x80"},
  };
  for (const CutCase& c : cases) {
    SCOPED_TRACE(c.name);
    put("[S]\nK=" + c.value + "\n");
    EXPECT_EQ(read("S", "K", c.size), c.expected);
  }
}

TEST_F(ProfileTest, CutsTheDefaultLikeAValue) {
  // No file exists here, so the default is used, and size 4 leaves three of its six bytes.
  EXPECT_EQ(profile().getString("S", "K", "abcdef", 4, kFile), "abc");
}

struct IntCase {
  std::string value;
  int expected;
  std::int16_t stored;  // what the program keeps after narrowing to 16 bits
};

// After an optional sign, digits count up to the first other character; text without digits is 0,
// not the default. The result wraps modulo 2^32: 4294967297 is 2^32 + 1 and gives 1, while
// 2147483648 is 2^31 and gives INT32_MIN.
TEST_F(ProfileTest, ReadsIntegersWrappingAt32Bits) {
  const IntCase cases[] = {
      {"12abc", 12, 12},
      {"abc", 0, 0},
      {"-40", -40, -40},
      {"\" +7\"", 7, 7},
      {"007", 7, 7},
      {"12.7", 12, 12},
      {"1 2", 1, 1},
      {"0x10", 0, 0},
      {"+", 0, 0},
      {"-", 0, 0},
      {"--5", 0, 0},
      {"32767", 32767, 32767},
      {"32768", 32768, -32768},
      {"40000", 40000, -25536},
      {"65535", 65535, -1},
      {"70000", 70000, 4464},
      {"-32769", -32769, 32767},
      {"2147483647", 2147483647, -1},
      {"2147483648", INT32_MIN, 0},
      {"-2147483648", INT32_MIN, 0},
      {"4294967297", 1, 1},
      {"99999999999999999999", 1661992959, -1},  // 10^20 - 1 modulo 2^32
  };
  for (const IntCase& c : cases) {
    SCOPED_TRACE(c.value);
    put("[S]\nK=" + c.value + "\n");
    // No case expects -99, so a wrong fall back to the default would show.
    const int got = profile().getInt("S", "K", -99, kFile);
    EXPECT_EQ(got, c.expected);
    // Narrowing wraps modulo 2^16: 40000 - 65536 is -25536, and -32769 + 65536 is 32767.
    EXPECT_EQ(static_cast<std::int16_t>(got), c.stored);
  }
}

// A value left empty by trimming and unquoting counts as absent for getInt, although getString
// returns it as an empty value. Text without digits, such as "abc", is different and gives 0.
TEST_F(ProfileTest, EmptyIntegerGivesTheDefault) {
  for (const char* value : {"", "   ", "\"\""}) {
    SCOPED_TRACE(value);
    put("[S]\nK=" + std::string(value) + "\n");
    EXPECT_EQ(profile().getInt("S", "K", -99, kFile), -99);
  }
}

struct WriteCase {
  const char* name;
  std::string before;
  const char* section;
  const char* key;
  std::string after;
};

// Every case writes the value "new".
TEST_F(ProfileTest, WritesKeepingEveryOtherLine) {
  // A write replaces the first matching key of the first matching section. Without such a key it
  // adds one after that section's last key, and without the section it appends both at the end of
  // the file. A replaced line keeps the key's spelling but loses the blanks around it: "  Key =
  // old " becomes "Key=new". Added lines take the line end of the file's first line, or LF when
  // the file has none.
  const WriteCase cases[] = {
      {"in place, key spelt as in the file",
       "; head\n[Varnelo]\nA=1\n  Key = old \nB=2\n\n[Other]\nKey=x\n", "VARNELO", "KEY",
       "; head\n[Varnelo]\nA=1\nKey=new\nB=2\n\n[Other]\nKey=x\n"},
      {"first of two keys", "[S]\nK=1\nK=2\n", "S", "K", "[S]\nK=new\nK=2\n"},
      {"into the first of two sections", "[S]\nA=1\n[S]\nK=2\n", "S", "K",
       "[S]\nA=1\nK=new\n[S]\nK=2\n"},
      {"after the last key, before blank lines", "[V]\nA=1\n\n\n[O]\nB=2\n", "V", "C",
       "[V]\nA=1\nC=new\n\n\n[O]\nB=2\n"},
      {"after the last key, before a comment", "[V]\nA=1\n; note\n", "V", "C",
       "[V]\nA=1\nC=new\n; note\n"},
      {"section without keys", "[V]\n\n[O]\n", "V", "C", "[V]\nC=new\n\n[O]\n"},
      {"last key without a line end", "[V]\nA=1", "V", "C", "[V]\nA=1\nC=new\n"},
      {"header without a line end", "[V]", "V", "C", "[V]\nC=new\n"},
      {"new section at the end", "[O]\nB=2\n", "V", "C", "[O]\nB=2\n[V]\nC=new\n"},
      {"new section after an unended line", "[O]\nB=2", "V", "C", "[O]\nB=2\n[V]\nC=new\n"},
      {"empty file", "", "V", "C", "[V]\nC=new\n"},
      {"CRLF in place", "[V]\r\nA=1\r\n", "V", "A", "[V]\r\nA=new\r\n"},
      {"CRLF new key", "[V]\r\nA=1\r\n\r\n", "V", "C", "[V]\r\nA=1\r\nC=new\r\n\r\n"},
      {"CRLF new section", "[O]\r\nB=2", "V", "C", "[O]\r\nB=2\r\n[V]\r\nC=new\r\n"},
      {"first line decides the line end", "[O]\nB=2\r\n", "V", "C", "[O]\nB=2\r\n[V]\nC=new\n"},
      {"lone CR new section", "[O]\rB=2", "V", "C", "[O]\rB=2\r[V]\rC=new\r"},
      {"byte-order mark kept", "\xEF\xBB\xBF[V]\r\nA=1\r\n", "V", "C",
       "\xEF\xBB\xBF[V]\r\nA=1\r\nC=new\r\n"},
      {"damaged lines kept", "[V]\nA=\x01\0\xff\njunk\0line\n[V\n"s, "V", "C",
       "[V]\nA=\x01\0\xff\nC=new\njunk\0line\n[V\n"s},
  };
  // In the damaged case "junk" has no '=' and "[V" has no closing bracket, so neither is a key or
  // a section; the line of A is the last key and the new one goes right after it.
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    put(c.before);
    ASSERT_NE(profile().writeString(c.section, c.key, "new", kFile), 0);
    EXPECT_EQ(contents(), c.after);
  }
}

TEST_F(ProfileTest, CreatesTheFileAndItsFolders) {
  // Neither a nor b exists yet, so the write has to make both levels.
  const fs::path nested = folder_ / "a" / "b";
  platform::Profile inNested(nested.string());
  ASSERT_NE(inNested.writeString("Varnelo", "Key", "1", kFile), 0);
  std::ifstream in(nested / kFile, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "[Varnelo]\nKey=1\n");
  EXPECT_EQ(inNested.getString("varnelo", "key", "", 255, kFile), "1");
}

TEST_F(ProfileTest, KeepsKeysInTheOrderWritten) {
  const char* keys[] = {"Date",  "StartDir", "Save",   "Editor",   "MainLeft", "MainTop", "ZmLeft",
                        "ZmTop", "SetLeft",  "SetTop", "FontName", "Sound",    "ZmStyle"};
  // The first round starts without a file: the first write makes the section, and each later key
  // must land behind the one before it.
  std::string expected = "[Varnelo]\n";
  for (const char* key : keys) {
    ASSERT_NE(profile().writeString("Varnelo", key, std::string(key) + "-value", kFile), 0);
    expected += std::string(key) + "=" + key + "-value\n";
  }
  EXPECT_EQ(contents(), expected);

  // The second round starts with a key that is not in the list. It must stay first, with the new
  // keys lined up after it.
  put("[Varnelo]\nUser=Taro\n");
  expected = "[Varnelo]\nUser=Taro\n";
  for (const char* key : keys) {
    ASSERT_NE(profile().writeString("Varnelo", key, "v", kFile), 0);
    expected += std::string(key) + "=v\n";
  }
  EXPECT_EQ(contents(), expected);
}

TEST_F(ProfileTest, ReplacingKeepsPermissionsAndLeavesNoTemporary) {
  put("[V]\nA=1\n");
  // Under the common umask 022 a new file would get 0644, so 0640 shows that the mode was carried
  // over from the old file.
  fs::permissions(pathOf(kFile), fs::perms(0640));
  ASSERT_NE(profile().writeString("V", "A", "2", kFile), 0);
  EXPECT_EQ(fs::status(pathOf(kFile)).permissions(), fs::perms(0640));
  EXPECT_EQ(namesInFolder(), std::vector<std::string>{kFile});
}

TEST_F(ProfileTest, FailedWriteReturnsZeroAndChangesNothing) {
  // Running as root, permissions would not stop the write; these fail whoever runs them.
  put("not a folder\n", "plain");
  // The folder of this Profile is a plain file, so nothing can be made or opened below it, not
  // even by root.
  platform::Profile underAFile(pathOf("plain").string());
  EXPECT_EQ(underAFile.writeString("V", "A", "1", kFile), 0);
  EXPECT_EQ(contents("plain"), "not a folder\n");

  // A folder stands where the settings file belongs, and a plain file cannot be renamed over a
  // folder.
  fs::create_directory(pathOf("folder.ini"));
  EXPECT_EQ(profile().writeString("V", "A", "1", "folder.ini"), 0);
  EXPECT_TRUE(fs::is_directory(pathOf("folder.ini")));
  // The two names are "plain" and "folder.ini"; a third would be a temporary left by the failed
  // write.
  EXPECT_EQ(namesInFolder().size(), 2u);
}

// A line end inside a value would turn the rest of it into lines of their own: the first value
// would add a key Save=Yes, the second a section [Other]. A lone CR is refused as well because the
// reader takes it for a line end.
TEST_F(ProfileTest, ValueWithALineEndIsNotWritten) {
  put("[Varnelo]\nSave=No\n");
  for (const char* value : {"/icons\nSave=Yes", "/icons\r[Other]", "\r\n"}) {
    EXPECT_EQ(profile().writeString("Varnelo", "StartDir", value, kFile), 0) << value;
  }
  EXPECT_EQ(contents(), "[Varnelo]\nSave=No\n");
}

struct LineEndCase {
  const char* name;
  std::string end;
};

// A file whose last line is the section header, ended each way, takes a new key after it in
// its own line end; one whose last line is a key has that key replaced in place.
TEST_F(ProfileTest, WritesAfterALastLineEndedEachWay) {
  const LineEndCase cases[] = {{"lone CR", "\r"}, {"CRLF", "\r\n"}, {"LF", "\n"}, {"none", ""}};
  for (const LineEndCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A file without any line end is given LF.
    const std::string added = c.end.empty() ? "\n" : c.end;
    put("[Varnelo]" + c.end);
    ASSERT_NE(profile().writeString("Varnelo", "Save", "No", kFile), 0);
    EXPECT_EQ(contents(), "[Varnelo]" + added + "Save=No" + added);
    EXPECT_EQ(read("Varnelo", "Save"), "No");

    // A replaced line keeps its own ending, so a last line without one stays without one.
    put("[Varnelo]" + added + "Save=Yes" + c.end);
    ASSERT_NE(profile().writeString("Varnelo", "Save", "No", kFile), 0);
    EXPECT_EQ(contents(), "[Varnelo]" + added + "Save=No" + c.end);

    // Here the section is missing: an unended last line must first be closed, or the new header
    // would run on behind "[Other]".
    put("[Other]" + c.end);
    ASSERT_NE(profile().writeString("Varnelo", "Save", "No", kFile), 0);
    EXPECT_EQ(contents(), "[Other]" + added + "[Varnelo]" + added + "Save=No" + added);
  }
}

// Each value is ROUND followed by its key, for example Editor=aEditor for round "a", so a value
// tells which save wrote it.
std::vector<platform::ProfileEntry> thirteenKeys(const std::string& round) {
  std::vector<platform::ProfileEntry> entries;
  for (const char* key : {"Date", "StartDir", "Save", "Editor", "MainLeft", "MainTop", "ZmLeft",
                          "ZmTop", "SetLeft", "SetTop", "FontName", "Sound", "ZmStyle"}) {
    entries.push_back({key, round + key});
  }
  return entries;
}

// The single writes produce the expected bytes, which ties writeStrings to the placement rules of
// writeString. The starting files cover no content at all, some keys already present, equal names
// in another section, a section that occurs twice, and a header ended by a lone CR.
TEST_F(ProfileTest, SeveralKeysLeaveWhatTheirWritesOneByOneWould) {
  const std::string befores[] = {
      "",
      "[Varnelo]\r\nUser=Taro\r\nEditor=gimp\r\n[Other]\r\nDate=x\r\n",
      "; kept\n[Other]\nA=1\n[varnelo]\nZmStyle=3\nSave=No\n\n[Varnelo]\nDate=2\n",
      "[Varnelo]\r",
  };
  const auto entries = thirteenKeys("new-");
  for (const std::string& before : befores) {
    SCOPED_TRACE(before);
    put(before);
    for (const auto& entry : entries)
      ASSERT_NE(profile().writeString("Varnelo", entry.key, entry.value, kFile), 0);
    const std::string oneByOne = contents();
    // The single writes changed the file, so the joint write needs the starting bytes again.
    put(before);
    ASSERT_NE(profile().writeStrings("Varnelo", entries, kFile), 0);
    EXPECT_EQ(contents(), oneByOne);
  }
}

TEST_F(ProfileTest, SeveralKeysLeaveOutOnlyAValueWithALineEnd) {
  put("[Varnelo]\nSave=No\n");
  const std::vector<platform::ProfileEntry> entries = {
      {"Date", "today"}, {"StartDir", "/icons\nSave=Yes"}, {"Save", "Yes"}};
  // A result of 0 reports the value left out, yet the other two are saved. Save is replaced where
  // it stands and Date is added after it, which is why the file's order differs from that of the
  // entries.
  EXPECT_EQ(profile().writeStrings("Varnelo", entries, kFile), 0);
  EXPECT_EQ(contents(), "[Varnelo]\nSave=Yes\nDate=today\n");
}

// A save that was killed leaves its temporary file; the next save removes it with the one it
// makes, so killed saves do not pile up and a finished save leaves none.
TEST_F(ProfileTest, TemporaryOfAKilledSaveIsRemovedByTheNextSave) {
  put("[Varnelo]\nSave=No\n");
  // Holds just the settings file. Both saves are compared with this one list, the second after a
  // leftover was added, so the leftover has to be gone as well.
  const std::vector<std::string> before = namesInFolder();
  ASSERT_NE(profile().writeStrings("Varnelo", thirteenKeys("a"), kFile), 0);
  EXPECT_EQ(namesInFolder(), before);
  // A plain file whose name has ".saving-" and six characters after the settings file's name, the
  // form a save clears away.
  put("half a save", ".Varnelo.ini.saving-x7Kq2Z");
  ASSERT_NE(profile().writeStrings("Varnelo", thirteenKeys("b"), kFile), 0);
  EXPECT_EQ(namesInFolder(), before);
  EXPECT_EQ(read("Varnelo", "Editor"), "bEditor");
}

// Whatever else lies beside the settings file under names like the temporary files' (a folder,
// a file or a link of an older temporary name, a folder of the current pattern), a save goes
// through and leaves each of them as it was.
TEST_F(ProfileTest, StrayNamesBesideTheFileChangeNothing) {
  // The path given to make is the full path of the stray name, inside a folder that holds only the
  // settings file.
  const struct {
    const char* name;
    std::function<void(const fs::path&)> make;
  } strays[] = {
      {".Varnelo.ini.saving",
       [](const fs::path& at) { fs::create_directories(at / "inside"); }},
      {".Varnelo.ini.saving", [](const fs::path& at) { std::ofstream(at) << "someone's"; }},
      {".Varnelo.ini.saving",
       [](const fs::path& at) { fs::create_symlink(at.parent_path() / "elsewhere", at); }},
      {".Varnelo.ini.saving-AAAAAA",
       [](const fs::path& at) { fs::create_directories(at / "inside"); }},
      {".Varnelo.ini.saving-BBBBBB",
       [](const fs::path& at) { fs::create_symlink("Varnelo.ini", at); }},
  };
  for (const auto& stray : strays) {
    SCOPED_TRACE(stray.name);
    // Removes the folder itself with all that the last case left, then makes it again at the same
    // path, which folder_ goes on using.
    fs::remove_all(folder_.path());
    fs::create_directories(folder_.path());
    put("[Varnelo]\nSave=No\n");
    stray.make(pathOf(stray.name));
    const std::vector<std::string> before = namesInFolder();
    // symlink_status looks at the link itself. Following it would report the link to "elsewhere"
    // as missing and the link to Varnelo.ini as a plain file.
    const fs::file_status status = fs::symlink_status(pathOf(stray.name));
    ASSERT_NE(profile().writeStrings("Varnelo", thirteenKeys("c"), kFile), 0);
    EXPECT_EQ(read("Varnelo", "Editor"), "cEditor");
    EXPECT_EQ(namesInFolder(), before);
    EXPECT_EQ(fs::symlink_status(pathOf(stray.name)).type(), status.type());
    if (fs::is_directory(status)) {
      EXPECT_TRUE(fs::is_directory(pathOf(stray.name) / "inside"));
    }
    if (fs::is_regular_file(status)) {
      EXPECT_EQ(contents(stray.name), "someone's");
    }
    // The target of the dangling link: a save that wrote its temporary through the link would have
    // made it.
    EXPECT_FALSE(fs::exists(folder_ / "elsewhere"));
  }
}

// Two programs saving at once take turns: every save either lands whole
// or is overwritten whole by the other's, and no temporary is left.
TEST_F(ProfileTest, TwoProgramsSavingAtOnceLeaveOneWholeSave) {
  // Many rounds make it likely that the two processes really overlap.
  constexpr int kRounds = 200;
  put("[Varnelo]\nUser=Taro\n");
  pid_t children[2];
  for (int child = 0; child < 2; ++child) {
    // Separate processes, not threads, so whatever makes the saves take turns has to work across
    // processes.
    children[child] = ::fork();
    ASSERT_GE(children[child], 0);
    if (children[child] == 0) {
      int failures = 0;
      for (int round = 0; round < kRounds; ++round) {
        // The prefix names the child and the round, so child 1 in round 37 writes Date=1-37-Date.
        const auto entries = thirteenKeys(std::to_string(child) + "-" + std::to_string(round) + "-");
        // Failures are counted rather than asserted: a failed check in the child would be recorded
        // in the child's memory only, while the exit status reaches the parent.
        if (profile().writeStrings("Varnelo", entries, kFile) == 0) ++failures;
      }
      ::_exit(failures == 0 ? 0 : 1);
    }
  }
  // Both children must have ended before the file is read, or a save could still be replacing it.
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
  }
  const std::string date = read("Varnelo", "Date");
  // Takes the key's name off its value to get the prefix of the save that landed last:
  // "1-199-Date" gives "1-199-". The other twelve keys must carry the same prefix, so a mix of two
  // saves fails the comparison.
  const std::string save = date.substr(0, date.size() - std::string("Date").size());
  std::string expected = "[Varnelo]\nUser=Taro\n";
  for (const auto& entry : thirteenKeys(save)) expected += entry.key + "=" + entry.value + "\n";
  EXPECT_EQ(contents(), expected);
  EXPECT_EQ(namesInFolder(), std::vector<std::string>{kFile});
}

TEST_F(ProfileTest, LinkedFileStaysALinkAndItsTargetIsWritten) {
  fs::create_directories(folder_ / "dotfiles");
  for (const bool dangling : {false, true}) {
    SCOPED_TRACE(dangling ? "link to a missing file" : "link to a file");
    // Removes the link and not its target, which is why the target is removed separately.
    fs::remove(pathOf(kFile));
    fs::remove(folder_ / "dotfiles" / "varnelo.ini");
    if (!dangling) put("[Varnelo]\nUser=Taro\n", "dotfiles/varnelo.ini");
    // The target is relative to the folder the link lies in, not to the working directory.
    fs::create_symlink("dotfiles/varnelo.ini", pathOf(kFile));
    ASSERT_NE(profile().writeString("Varnelo", "Save", "Yes", kFile), 0);
    // Renaming a new file onto the link's own path would have put a plain file in its place.
    EXPECT_TRUE(fs::is_symlink(pathOf(kFile)));
    EXPECT_EQ(contents("dotfiles/varnelo.ini"),
              dangling ? "[Varnelo]\nSave=Yes\n" : "[Varnelo]\nUser=Taro\nSave=Yes\n");
    EXPECT_EQ(read("Varnelo", "Save"), "Yes");
  }
  // The link and the folder dotfiles: no temporary is left beside the link.
  EXPECT_EQ(namesInFolder().size(), 2u);
}

// Sets the process's umask for the life of the object.
class ScopedUmask {
 public:
  // umask() returns the mask it replaces, so one call both sets the new one and remembers the old.
  explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(old_); }

 private:
  mode_t old_;
};

TEST_F(ProfileTest, NewFileGetsTheUsualModeLessTheUmask) {
  for (const mode_t mask : {mode_t{022}, mode_t{002}, mode_t{077}}) {
    SCOPED_TRACE(mask);
    fs::remove(pathOf(kFile));
    // Lives for one turn of the loop, so the old mask is back before the next one is set.
    const ScopedUmask umask(mask);
    ASSERT_NE(profile().writeString("Varnelo", "Save", "No", kFile), 0);
    // The mask takes bits away from 0666: 022 gives 0644, 002 gives 0664 and 077 gives 0600.
    EXPECT_EQ(fs::status(pathOf(kFile)).permissions(), fs::perms(0666 & ~mask));
  }
}

// The owner's write permission decides, for root as for anyone: root could write the file, but
// its owner has said it is not to be changed.
TEST_F(ProfileTest, FileWithoutWritePermissionForItsOwnerIsNotWritten) {
  for (const fs::perms mode : {fs::perms(0444), fs::perms(0400), fs::perms(0555)}) {
    SCOPED_TRACE(static_cast<int>(mode));
    // Removing a file needs write permission on its folder, not on the file, so the last turn's
    // read-only file can go.
    fs::remove(pathOf(kFile));
    put("[Varnelo]\nSave=Yes\n");
    // Comes after put(), which an ordinary user could not do once the write permission is gone.
    fs::permissions(pathOf(kFile), mode);
    EXPECT_EQ(profile().writeString("Varnelo", "Save", "No", kFile), 0);
    EXPECT_EQ(contents(), "[Varnelo]\nSave=Yes\n");
    EXPECT_EQ(fs::status(pathOf(kFile)).permissions(), mode);
  }
}

TEST_F(ProfileTest, SaveAsRootKeepsTheUsersOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  constexpr uid_t kNobody = 65534;
  constexpr gid_t kNoGroup = 65534;
  put("[Varnelo]\nSave=Yes\n");
  ASSERT_EQ(::chown(pathOf(kFile).c_str(), kNobody, kNoGroup), 0);
  // With 0600 the owner alone has access, so a save that left the file owned by root would shut
  // the user out of it.
  fs::permissions(pathOf(kFile), fs::perms(0600));
  ASSERT_NE(profile().writeString("Varnelo", "Save", "No", kFile), 0);
  struct stat info {};
  ASSERT_EQ(::stat(pathOf(kFile).c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, kNobody);
  EXPECT_EQ(info.st_gid, kNoGroup);
  // The mask 07777 also compares the set-user-ID, set-group-ID and sticky bits, which must stay
  // clear.
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  EXPECT_EQ(contents(), "[Varnelo]\nSave=No\n");
}

// A POSIX access ACL as the kernel keeps it in system.posix_acl_access, little-endian: owner
// rw-, the user USER rw-, the owning group r--, mask rw-, others ---.
std::string accessAclGivingRwTo(std::uint32_t user) {
  std::string bytes;
  // Appends the lowest SIZE bytes of VALUE, low byte first, whatever the byte order of the
  // machine.
  auto put = [&bytes](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
  };
  // Stands in the entries that name no particular user or group.
  constexpr std::uint32_t kNoId = 0xffffffff;
  put(2, 4);  // the format's version
  // Each entry takes 8 bytes: tag, permissions, id. Five of them after the 4-byte version make 44
  // bytes. The order matters, as the kernel refuses an ACL whose entries are out of sequence.
  const std::uint32_t entries[][3] = {
      {0x01, 6, kNoId}, {0x02, 6, user}, {0x04, 4, kNoId}, {0x10, 6, kNoId}, {0x20, 0, kNoId}};
  for (const auto& [tag, permissions, id] : entries) {
    put(tag, 2);
    put(permissions, 2);
    put(id, 4);
  }
  return bytes;
}

// The value of the extended attribute NAME of the file PATH; empty when it has none.
std::string attributeOf(const fs::path& path, const char* name) {
  // Ample for the 44 bytes of the ACL and the 8 of "dotfiles"; for a longer value getxattr would
  // fail, which reads here as no attribute.
  char value[256];
  const ssize_t size = ::getxattr(path.c_str(), name, value, sizeof value);
  return size < 0 ? std::string() : std::string(value, static_cast<std::size_t>(size));
}

TEST_F(ProfileTest, SaveKeepsTheAclAndExtendedAttributes) {
  put("[Varnelo]\nSave=Yes\n");
  const std::string acl = accessAclGivingRwTo(65534);
  const char* kAcl = "system.posix_acl_access";
  const char* kOrigin = "user.origin";
  if (::setxattr(pathOf(kFile).c_str(), kAcl, acl.data(), acl.size(), 0) != 0 ||
      ::setxattr(pathOf(kFile).c_str(), kOrigin, "dotfiles", 8, 0) != 0) {
    GTEST_SKIP() << "the temporary folder's file system keeps no ACLs or user attributes ("
                 << std::strerror(errno) << ")";
  }
  // Read back from the file instead of reusing acl, since the kernel builds this attribute from
  // the ACL it holds.
  const std::string aclBefore = attributeOf(pathOf(kFile), kAcl);
  // With an ACL that has a mask, the group bits of the mode show the mask, here rw-, and not the
  // owning group's r--. A save has to leave the mode and the ACL in agreement.
  const fs::perms modeBefore = fs::status(pathOf(kFile)).permissions();
  ASSERT_NE(profile().writeString("Varnelo", "Save", "No", kFile), 0);
  EXPECT_EQ(contents(), "[Varnelo]\nSave=No\n");
  EXPECT_EQ(attributeOf(pathOf(kFile), kAcl), aclBefore);
  EXPECT_EQ(attributeOf(pathOf(kFile), kOrigin), "dotfiles");
  EXPECT_EQ(fs::status(pathOf(kFile)).permissions(), modeBefore);
}

struct LinkChainCase {
  const char* name;
  int links;      // from the settings file on
  bool circular;  // the last link leads back to the first
  bool saved;
};

// The system follows 40 links in a path; a save follows as many, and refuses a longer chain or
// a circle rather than replace a link in the middle of it.
TEST_F(ProfileTest, SaveFollowsAsManyLinksAsTheSystemAndRefusesMore) {
  const LinkChainCase cases[] = {
      {"40 links", 40, false, true},
      {"45 links", 45, false, false},
      {"a circle of 3 links", 3, true, false},
  };
  for (const LinkChainCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder for each case, so that the count of names at the end covers this chain alone.
    const TemporaryFolder links;
    // Link 0 is the settings file itself; the others are named link1, link2 and so on.
    auto link = [&](int i) { return links / (i == 0 ? kFile : "link" + std::to_string(i)); };
    // Joins each link to the next and leaves out the last, which is made below. For the circle of
    // 3 this gives Varnelo.ini to link1 to link2, and link2 then leads back to Varnelo.ini.
    for (int i = 0; i + 1 < c.links; ++i) fs::create_symlink(link(i + 1), link(i));
    fs::create_symlink(c.circular ? link(0) : links / "target.ini", link(c.links - 1));
    const platform::Profile inLinks(links.path().string());
    EXPECT_EQ(inLinks.writeString("Varnelo", "Save", "No", kFile) != 0, c.saved);
    // Nothing made the target beforehand, so it exists only if the save followed the chain to its
    // end.
    EXPECT_EQ(fs::exists(links / "target.ini"), c.saved);
    for (int i = 0; i < c.links; ++i) EXPECT_TRUE(fs::is_symlink(link(i))) << i;
    // The links, plus the target if it was saved; one more would be a temporary file.
    EXPECT_EQ(static_cast<int>(std::distance(fs::directory_iterator(links.path()), {})),
              c.links + (c.saved ? 1 : 0));
  }
}

// A link whose target's folder is missing makes no folder outside the settings folder; the
// settings folder itself is made when missing (CreatesTheFileAndItsFolders).
TEST_F(ProfileTest, DanglingLinkIntoAMissingFolderIsNotWritten) {
  // One relative target with two folders missing and one absolute target with one missing.
  for (const fs::path& target :
       {fs::path("elsewhere/missing/varnelo.ini"), folder_ / "elsewhere" / "varnelo.ini"}) {
    SCOPED_TRACE(target);
    fs::remove(pathOf(kFile));
    fs::create_symlink(target, pathOf(kFile));
    EXPECT_EQ(profile().writeString("Varnelo", "Save", "No", kFile), 0);
    EXPECT_FALSE(fs::exists(folder_ / "elsewhere"));
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{kFile});
  }
}

TEST_F(ProfileTest, FifoInPlaceOfTheFileIsUnreadableAtOnce) {
  ASSERT_EQ(::mkfifo(pathOf(kFile).c_str(), 0644), 0);
  // Opening a FIFO for reading normally waits until some process opens it for writing, and none
  // does here. The guard therefore has to stand before the first read.
  const HangGuard guard;
  EXPECT_EQ(read("Varnelo", "Save"), "<default>");
  EXPECT_EQ(profile().getInt("Varnelo", "ZmStyle", 7, kFile), 7);
  EXPECT_EQ(profile().writeString("Varnelo", "Save", "No", kFile), 0);
  EXPECT_TRUE(fs::is_fifo(pathOf(kFile)));
}

// The file size limit makes write() fail with EFBIG as a full disk would fail it.
class FileSizeLimit {
 public:
  // Going over the limit raises SIGXFSZ, which ends the process by default; only when it is
  // ignored does write() return EFBIG. It is ignored before the limit is lowered.
  explicit FileSizeLimit(rlim_t bytes) : oldHandler_(::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limited = old_;
    // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the soft
    // one again without being root.
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  // Undone in the reverse order: the limit is lifted before the signal gets its old handling back.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  sighandler_t oldHandler_;
};

TEST_F(ProfileTest, WriteThatRunsOutOfSpaceKeepsTheOldFile) {
  const std::string old = "[V]\nA=1\n" + std::string(100, 'x') + "\n";
  put(old);
  {
    // The old file is 109 bytes and the new one would be 113 with "B=2" and its line end, so the
    // write fails before the file is complete. The block ends ahead of the checks, which then run
    // without the limit.
    const FileSizeLimit limit(old.size());
    EXPECT_EQ(profile().writeString("V", "B", "2", kFile), 0);
  }
  EXPECT_EQ(contents(), old);
  EXPECT_EQ(namesInFolder(), std::vector<std::string>{kFile});
}

struct DamagedCase {
  const char* name;
  std::string bytes;
};

// None of these files has a usable [Varnelo] section. In the first the header comes after a NUL on
// its line, so it is no header and its key belongs to no section. The write must therefore append
// a new section and leave the bytes before it alone.
TEST_F(ProfileTest, DamagedFilesReadAndKeepTheirBytesOnWrite) {
  const DamagedCase cases[] = {
      {"binary with NUL", "\0\x01\xff\xfe\n\0[Varnelo]\nKey=hidden\n\x80\x81=\0\n"s},
      {"no line ends at all", "abc [Varnelo] Key=1 ; x=y"},
      {"unclosed section header", "[Varnelo\nKey=inside\n"},
      {"60 kB single line", std::string(60'000, 'x')},
  };
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    put(c.bytes);
    EXPECT_EQ(read("Varnelo", "Key"), "<default>");
    ASSERT_NE(profile().writeString("Varnelo", "Key", "new", kFile), 0);
    const std::string separator = c.bytes.ends_with('\n') ? "" : "\n";
    // Compared inside EXPECT_TRUE, so a failure does not print the 60 kB line.
    EXPECT_TRUE(contents() == c.bytes + separator + "[Varnelo]\nKey=new\n");
    EXPECT_EQ(read("Varnelo", "Key"), "new");
  }
}

// Files up to the size limit read whole; the key on the last line of a file of the largest
// size is found, with LF ends and with lone CRs.
TEST_F(ProfileTest, ReadsFilesUpToTheSizeLimit) {
  const std::string big = "[Varnelo]\nBig=";
  // The 14 bytes of the opening are taken off, which makes the file exactly as large as the limit.
  put(big + std::string(platform::kMaxProfileBytes - big.size(), 'x'));
  EXPECT_EQ(read("Varnelo", "Big"), std::string(254, 'x'));

  for (const char* lineEnd : {"\n", "\r"}) {
    SCOPED_TRACE(lineEnd[0] == '\n' ? "LF" : "CR");
    std::string manyLines = "[Varnelo]"s + lineEnd;
    const std::string last = "Last=found";
    // Short lines, then one that fills the file up to the last line.
    while (manyLines.size() + 4 + 3 + last.size() <= platform::kMaxProfileBytes) {
      manyLines += "k=v"s + lineEnd;
    }
    // The loop stops when a further 4-byte line would leave no room for the filling line's 3 fixed
    // bytes and the last line. That leaves 0 to 3 bytes to fill, so the unsigned subtraction
    // cannot wrap.
    const std::size_t fill = platform::kMaxProfileBytes - manyLines.size() - last.size() - 3;
    manyLines += "f=" + std::string(fill, 'x') + lineEnd;
    put(manyLines + last);
    // The find below proves something about the limit only if the file is exactly that large.
    ASSERT_EQ(fs::file_size(pathOf(kFile)), platform::kMaxProfileBytes);
    EXPECT_EQ(read("Varnelo", "last"), "found");
  }
}

struct TooLargeCase {
  const char* name;
  std::uintmax_t size;  // the keys first, then zeros up to this size
};

// A file beyond the limit reads as absent, however valid its first lines, and a save leaves it
// as it was, sparse holes and all; so does a save that would take a file beyond the limit.
TEST_F(ProfileTest, FileBeyondTheSizeLimitReadsAsAbsentAndIsNeverRewritten) {
  const TooLargeCase cases[] = {
      {"one byte beyond", platform::kMaxProfileBytes + 1},
      {"1 GB, sparse", std::uintmax_t{1} << 30},
  };
  for (const TooLargeCase& c : cases) {
    SCOPED_TRACE(c.name);
    put("[Varnelo]\nSave=Yes\nZmStyle=3\n");
    // Growing the file keeps its first lines and adds a hole that reads as zeros, so even 1 GB
    // takes hardly any disk space.
    fs::resize_file(pathOf(kFile), c.size);
    struct stat before {};
    ASSERT_EQ(::stat(pathOf(kFile).c_str(), &before), 0);
    EXPECT_EQ(read("Varnelo", "Save"), "<default>");
    EXPECT_EQ(profile().getInt("Varnelo", "ZmStyle", 7, kFile), 7);
    EXPECT_EQ(profile().writeString("Varnelo", "Save", "No", kFile), 0);
    struct stat after {};
    ASSERT_EQ(::stat(pathOf(kFile).c_str(), &after), 0);
    // The same inode shows that no new file took its place, and the same block count that the hole
    // was not filled in.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_size, before.st_size);
    EXPECT_EQ(after.st_blocks, before.st_blocks);
    // 19 bytes are the first two lines, 10 for the header and 9 for Save=Yes; the rest of a 1 GB
    // file need not be read.
    std::string head(19, '\0');
    std::ifstream(pathOf(kFile), std::ios::binary).read(head.data(), 19);
    EXPECT_EQ(head, "[Varnelo]\nSave=Yes\n");
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{kFile});
  }

  // The opening takes 15 bytes, so the file ends 5 short of the limit. Closing its last line and
  // adding Save=Yes with a line end would take 10.
  const std::string nearlyFull =
      "[Varnelo]\nFill=" + std::string(platform::kMaxProfileBytes - 20, 'x');
  put(nearlyFull);
  EXPECT_EQ(profile().writeString("Varnelo", "Save", "Yes", kFile), 0);
  EXPECT_EQ(contents(), nearlyFull);
}

// Sets or unsets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied into a string at once, because the setenv or unsetenv that follows may invalidate the
    // pointer getenv returned. A variable that was not set leaves old_ empty, which is different
    // from one set to an empty text.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the string literals used here
  // do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SettingsFolder, FollowsXdgConfigHomeElseHome) {
  // Stays set for the whole test, while each block below sets or unsets XDG_CONFIG_HOME for
  // itself.
  const ScopedEnv home("HOME", "/home/taro");
  {
    const ScopedEnv config("XDG_CONFIG_HOME", "/elsewhere/config");
    EXPECT_EQ(platform::settingsFolder(), "/elsewhere/config");
  }
  // An empty or relative path counts as not set. "~/config" is relative too, since the tilde is
  // expanded by a shell and not by the system.
  for (const char* ignored : {"", "config", "./config", "~/config"}) {
    const ScopedEnv config("XDG_CONFIG_HOME", ignored);
    EXPECT_EQ(platform::settingsFolder(), "/home/taro/.config") << ignored;
  }
  {
    const ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
    EXPECT_EQ(platform::settingsFolder(), "/home/taro/.config");
  }
}

TEST(ProfilePath, NameWithoutAFolderGoesInTheSettingsFolder) {
  // Only the text of the paths is checked, so none of these folders has to exist. A name with a
  // slash comes back unchanged, even the relative "sub/Varnelo.ini", which is not put below the
  // settings folder.
  const platform::Profile profile("/home/taro/.config");
  EXPECT_EQ(profile.pathOf("Varnelo.ini"), "/home/taro/.config/Varnelo.ini");
  EXPECT_EQ(profile.pathOf("sub/Varnelo.ini"), "sub/Varnelo.ini");
  EXPECT_EQ(profile.pathOf("/etc/Varnelo.ini"), "/etc/Varnelo.ini");
}

}  // namespace
