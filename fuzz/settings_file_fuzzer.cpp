// Feeds settings files to the profile functions: reads a key, writes it, and checks that the
// write kept every other key and that the key reads back as written.
//
// An input is "SECTION\0KEY\0VALUE\0" followed by the file's bytes; an input without three NULs
// is all file, and then Varnelo's Editor key is written.

#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "harness.h"
#include "platform/profile.h"

namespace {

using fuzz::require;

constexpr const char* kFile = "fuzz.ini";
// Not a value any file holds: tells a missing key from an empty one.
constexpr const char* kMissing = "\x01missing";

struct Input {
  std::string_view section = "Varnelo";
  std::string_view key = "Editor";
  std::string_view value = "kolourpaint --new";
  std::string_view file;
};

Input parse(std::string_view bytes) {
  Input input;
  std::array<std::string_view, 3> fields;
  std::string_view rest = bytes;
  for (std::string_view& field : fields) {
    const std::size_t nul = rest.find('\0');
    if (nul == std::string_view::npos) {
      input.file = bytes;
      return input;
    }
    field = rest.substr(0, nul);
    rest.remove_prefix(nul + 1);
  }
  return {fields[0], fields[1], fields[2], rest};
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

std::string fileBytes() {
  std::ifstream in(folder + "/" + kFile, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void putFile(std::string_view bytes) {
  std::ofstream(folder + "/" + kFile, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct Probe {
  std::string section;
  std::string key;
};

// The keys whose values the write must keep: Varnelo's own and the written key's neighbours.
std::vector<Probe> probesBeside(const Input& input) {
  const std::array<std::string, 3> sections{std::string(input.section), "Varnelo", "Other"};
  const std::array<std::string, 8> keys{std::string(input.key), "Date", "StartDir", "Save",
                                        "Editor", "MainLeft", "ZmStyle", "User"};
  std::vector<Probe> probes;
  for (const std::string& section : sections) {
    for (const std::string& key : keys) {
      if (!(sameName(section, input.section) && sameName(key, input.key))) {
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
  const std::string section(input.section), key(input.key);
  const std::string whole = profile.getString(section, key, kMissing, 1 << 20, kFile);
  const std::string cut = profile.getString(section, key, kMissing, 5, kFile);
  require(cut.size() <= 4 && whole.starts_with(cut));
  profile.getInt(section, key, 0, kFile);
}

void checkWriting(const platform::Profile& profile, const Input& input) {
  const std::string section(input.section), key(input.key), value(input.value);
  const bool checkable = plainName(input.section) && plainName(input.key) &&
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
  const std::string once = fileBytes();
  require(profile.writeString(section, key, value, kFile) != 0);
  require(fileBytes() == once);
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
  putFile(input.file);
  fuzz::withoutEscapingExceptions([&] {
    checkReading(profile, input);
    checkWriting(profile, input);
  });
  return 0;
}
