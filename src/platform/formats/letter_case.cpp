#include "platform/formats/letter_case.h"

#include <climits>
#include <cwchar>
#include <cwctype>
#include <locale.h>

namespace platform {

namespace {

// The C library's own UTF-8 locale, whatever the user's locale is: its letters' cases are
// Unicode's. Without it (no such locale) the thread's own stays, which knows ASCII at least.
locale_t utf8Locale() {
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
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
