#include "platform/letter_case.h"

#include <algorithm>
#include <climits>
#include <cwchar>
#include <cwctype>
#include <fnmatch.h>
#include <locale.h>

namespace platform {

namespace {

// The C library's own UTF-8 locale, whatever the user's locale is: its letters' cases are
// Unicode's. Without it (no such locale) the C locale, whose letters are ASCII's only.
locale_t utf8Locale() {
  static const locale_t locale = [] {
    const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    return utf8 ? utf8 : newlocale(LC_CTYPE_MASK, "C", locale_t{});
  }();
  return locale;
}

// The C locale: every byte a character of its own, and letters ASCII's only.
locale_t cLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return locale;
}

// Makes LOCALE the thread's locale while it lives.
class LocaleInUse final {
 public:
  explicit LocaleInUse(locale_t locale) : previous_(uselocale(locale)) {}
  ~LocaleInUse() { uselocale(previous_); }
  LocaleInUse(const LocaleInUse&) = delete;
  LocaleInUse& operator=(const LocaleInUse&) = delete;

 private:
  locale_t previous_;
};

}  // namespace

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string asciiLowerCase(std::string_view text) {
  std::string lowered(text);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(), asciiLower);
  return lowered;
}

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

bool lessIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(asciiLower(x)) < static_cast<unsigned char>(asciiLower(y));
  });
}

bool matchesIgnoringAsciiCase(const std::string& pattern, const std::string& name) {
  LocaleInUse inUse(cLocale());
  return fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
}

std::string upperCase(std::string_view text) {
  std::string result;
  LocaleInUse inUse(utf8Locale());
  std::mbstate_t in{};
  for (std::size_t at = 0; at < text.size();) {
    wchar_t letter = 0;
    std::size_t length = std::mbrtowc(&letter, text.data() + at, text.size() - at, &in);
    if (length == 0 || length > text.size() - at) {  // a NUL, or no character here
      result += text[at++];
      in = std::mbstate_t{};
      continue;
    }
    char bytes[MB_LEN_MAX];
    std::mbstate_t out{};
    std::size_t written = std::wcrtomb(bytes, static_cast<wchar_t>(std::towupper(letter)), &out);
    if (written == static_cast<std::size_t>(-1)) result.append(text.substr(at, length));
    else result.append(bytes, written);
    at += length;
  }
  return result;
}

}  // namespace platform
