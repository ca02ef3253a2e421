/*
 * Changes and compares letter case. upperCase handles whole characters through the C library's
 * locale-dependent calls, while the ASCII functions fold one byte at a time and leave the locale
 * alone. The locale objects act for as long as they live, so they stand ahead of the calls that
 * depend on them.
 */
#include "platform/formats/letter_case.h"

#include <fnmatch.h>

#include <algorithm>
#include <climits>
#include <cwchar>
#include <cwctype>

#include "platform/formats/utf8_locale.h"

namespace platform {

std::string upperCase(std::string_view text) {
  std::string result;
  const Utf8LocaleInUse inUse;
  std::mbstate_t in{};
  for (std::size_t at = 0; at < text.size();) {
    wchar_t letter = 0;
    std::size_t length = std::mbrtowc(&letter, text.data() + at, text.size() - at, &in);
    // Invalid and incomplete sequences are reported as huge values, above any remaining length.
    // One byte is then copied unchanged, and the state is reset because an error leaves it
    // unusable.
    if (length == 0 || length > text.size() - at) {  // a NUL, or no character here
      result += text[at++];
      in = std::mbstate_t{};
      continue;
    }
    char bytes[MB_LEN_MAX];
    std::mbstate_t out{};
    std::size_t written = std::wcrtomb(bytes, static_cast<wchar_t>(std::towupper(letter)), &out);
    // A capital that cannot be encoded leaves the original bytes in place.
    if (written == static_cast<std::size_t>(-1)) result.append(text.substr(at, length));
    else result.append(bytes, written);
    at += length;
  }
  return result;
}

std::string lowerAscii(std::string text) {
  for (char& c : text) c = lowerAscii(c);
  return text;
}

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

bool lessIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // Compared unsigned, so bytes from 0x80 up sort after ASCII even where char is signed.
    return static_cast<unsigned char>(lowerAscii(x)) < static_cast<unsigned char>(lowerAscii(y));
  });
}

bool matchesIgnoringAsciiCase(const std::string& pattern, const std::string& name) {
  const CLocaleInUse inUse;
  // Without further flags, "*" also matches slashes and a leading dot.
  return fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
}

}  // namespace platform
