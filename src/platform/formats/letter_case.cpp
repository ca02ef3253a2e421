#include "platform/formats/letter_case.h"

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

std::string lowerAscii(std::string text) {
  for (char& c : text) c = lowerAscii(c);
  return text;
}

}  // namespace platform
