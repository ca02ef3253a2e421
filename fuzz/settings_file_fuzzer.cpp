// Feeds settings files to the profile functions: reads a key, writes it, and checks that the
// write kept every other key and that the key reads back as written. Then saves all the input's
// keys at once and checks that the save leaves the file that writing them one by one would.
//
// An input is "SECTION\0KEY\0VALUE\0", then any number of further keys "\x1EKEY\0VALUE\0",
// then the file's bytes. The first key is the one written alone. An input without three NULs is
// all file, and then Varnelo's Editor key is written.

#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "harness.h"
#include "platform/formats/profile.h"

namespace {

using fuzz::require;

constexpr const char* kFile = "fuzz.ini";
// The two copies of the file that the save of several keys compares.
constexpr const char* kOneByOne = "one-by-one.ini";
constexpr const char* kAtOnce = "at-once.ini";
// Starts each key of the input after the first.
constexpr char kFurtherKey = '\x1E';
// Not a value any file holds: tells a missing key from an empty one.
constexpr const char* kMissing = "\x01missing";

struct Input {
  std::string_view section = "Varnelo";
  std::vector<platform::ProfileEntry> entries{{"Editor", "kolourpaint --new"}};
  std::string_view file;

  const platform::ProfileEntry& writtenAlone() const { return entries.front(); }
};

// Takes the bytes before the first NUL of REST, and the NUL, off its front; nothing when REST
// holds no NUL.
std::optional<std::string_view> takeField(std::string_view& rest) {
  const std::size_t nul = rest.find('\0');
  if (nul == std::string_view::npos) return std::nullopt;
  const std::string_view field = rest.substr(0, nul);
  rest.remove_prefix(nul + 1);
  return field;
}

Input parse(std::string_view bytes) {
  Input input;
  std::string_view rest = bytes;
  const std::optional<std::string_view> section = takeField(rest);
  const std::optional<std::string_view> key = takeField(rest);
  const std::optional<std::string_view> value = takeField(rest);
  if (!value) {
    input.file = bytes;
    return input;
  }
  input.section = *section;
  input.entries = {{std::string(*key), std::string(*value)}};
  while (rest.starts_with(kFurtherKey)) {
    std::string_view more = rest.substr(1);
    const std::optional<std::string_view> furtherKey = takeField(more);
    const std::optional<std::string_view> furtherValue = takeField(more);
    if (!furtherValue) break;
    input.entries.push_back({std::string(*furtherKey), std::string(*furtherValue)});
    rest = more;
  }
  input.file = rest;
  return input;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

bool isNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         c == '_' || c == '.' || c == '-' || c == ' ';
}

// A section or key name as the program uses them: one that a file can hold as it stands.
bool plainName(std::string_view name) {
  if (name.empty() || name.front() == ' ' || name.back() == ' ') return false;
  for (const char c : name)
    if (!isNameCharacter(c)) return false;
  return true;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A value the reader gives back as it was written, whatever the writer does about the rest:
// the reader drops blanks at either end and a pair of enclosing quotes, double or single.
bool survivesReading(std::string_view value) {
  if (value.empty()) return true;
  if (isBlank(value.front()) || isBlank(value.back())) return false;
  const bool quoted = value.size() >= 2 && value.front() == value.back() &&
                      (value.front() == '"' || value.front() == '\'');
  return !quoted;
}

std::string folder;

std::string fileBytes(const char* name) {
  std::ifstream in(folder + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void putFile(const char* name, std::string_view bytes) {
  std::ofstream(folder + "/" + name, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct Probe {
  std::string section;
  std::string key;
};

// The keys whose values the write must keep: Varnelo's own and the written key's neighbours.
std::vector<Probe> probesBeside(const Input& input) {
  const std::array<std::string, 3> sections{std::string(input.section), "Varnelo", "Other"};
  const std::array<std::string, 8> keys{input.writtenAlone().key, "Date", "StartDir", "Save",
                                        "Editor", "MainLeft", "ZmStyle", "User"};
  std::vector<Probe> probes;
  for (const std::string& section : sections) {
    for (const std::string& key : keys) {
      if (!(sameName(section, input.section) && sameName(key, input.writtenAlone().key))) {
        probes.push_back({section, key});
      }
    }
  }
  return probes;
}

std::vector<std::string> valuesOf(const platform::Profile& profile,
                                  const std::vector<Probe>& probes) {
  std::vector<std::string> values;
  for (const Probe& probe : probes)
    values.push_back(profile.getString(probe.section, probe.key, kMissing, 1 << 20, kFile));
  return values;
}

void checkReading(const platform::Profile& profile, const Input& input) {
  const std::string section(input.section);
  const std::string& key = input.writtenAlone().key;
  const std::string whole = profile.getString(section, key, kMissing, 1 << 20, kFile);
  const std::string cut = profile.getString(section, key, kMissing, 5, kFile);
  require(cut.size() <= 4 && whole.starts_with(cut));
  profile.getInt(section, key, 0, kFile);
}

void checkWriting(const platform::Profile& profile, const Input& input) {
  const std::string section(input.section);
  const auto& [key, value] = input.writtenAlone();
  const bool checkable = plainName(section) && plainName(key) &&
                         value.find_first_of("\r\n") == std::string::npos;
  const std::vector<Probe> probes = probesBeside(input);
  const std::vector<std::string> before = checkable ? valuesOf(profile, probes)
                                                    : std::vector<std::string>{};
  const int written = profile.writeString(section, key, value, kFile);
  if (!checkable) return;
  require(written != 0);
  if (survivesReading(value)) {
    require(profile.getString(section, key, kMissing, 1 << 20, kFile) == value);
  }
  require(valuesOf(profile, probes) == before);
  // Writing the same value again changes nothing.
  const std::string once = fileBytes(kFile);
  require(profile.writeString(section, key, value, kFile) != 0);
  require(fileBytes(kFile) == once);
}

// A save of several keys leaves the bytes that writing them one after the other would, and
// succeeds exactly when each of those writes does.
void checkSavingAtOnce(const platform::Profile& profile, const Input& input) {
  const std::string section(input.section);
  putFile(kOneByOne, input.file);
  putFile(kAtOnce, input.file);
  bool eachWritten = true;
  for (const platform::ProfileEntry& entry : input.entries) {
    eachWritten = profile.writeString(section, entry.key, entry.value, kOneByOne) != 0 &&
                  eachWritten;
  }
  const bool saved = profile.writeStrings(section, input.entries, kAtOnce) != 0;
  require(saved == eachWritten);
  require(fileBytes(kAtOnce) == fileBytes(kOneByOne));
}

// The files live in memory where the system has a tmpfs: each write syncs its file.
std::string makeFolder() {
  const char* tmpdir = std::getenv("TMPDIR");
  const std::string base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm"
                           : tmpdir && *tmpdir            ? tmpdir
                                                          : "/tmp";
  std::string pattern = base + "/varnelo-fuzz.XXXXXX";
  require(::mkdtemp(pattern.data()) != nullptr);
  return pattern;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  folder = makeFolder();
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Input input = parse(std::string_view(reinterpret_cast<const char*>(data), size));
  const platform::Profile profile(folder);
  putFile(kFile, input.file);
  fuzz::withoutEscapingExceptions([&] {
    checkReading(profile, input);
    checkWriting(profile, input);
    checkSavingAtOnce(profile, input);
  });
  return 0;
}
