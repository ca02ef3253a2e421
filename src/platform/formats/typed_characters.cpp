#include "platform/formats/typed_characters.h"

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The number of bytes of a character that starts with LEAD, and the smallest code point that
// length may hold; zero bytes for a byte that starts none.
struct Lead {
  std::size_t length;
  char32_t least;
  char32_t bits;
};

Lead leadOf(unsigned char byte) {
  if (byte < 0x80) return {1, 0, byte};
  if ((byte & 0xE0) == 0xC0) return {2, 0x80, byte & 0x1Fu};
  if ((byte & 0xF0) == 0xE0) return {3, 0x800, byte & 0x0Fu};
  if ((byte & 0xF8) == 0xF0) return {4, 0x10000, byte & 0x07u};
  return {0, 0, 0};
}

}  // namespace

std::u32string typedCharacters(std::string_view text) {
  std::u32string characters;
  for (std::size_t at = 0; at < text.size();) {
    const Lead lead = leadOf(static_cast<unsigned char>(text[at]));
    char32_t character = lead.bits;
    std::size_t length = lead.length;
    for (std::size_t i = 1; i < length; ++i) {
      const unsigned char next = at + i < text.size() ? text[at + i] : 0;
      if ((next & 0xC0) != 0x80) length = 0;
      if (length == 0) break;
      character = character << 6 | (next & 0x3Fu);
    }
    const bool wellFormed = length > 0 && character >= lead.least && character <= 0x10FFFF &&
                            (character < 0xD800 || character > 0xDFFF);
    characters += wellFormed ? character : kReplacement;
    at += wellFormed ? length : 1;
  }
  return characters;
}

std::string utf8Of(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    if (character < 0x80) {
      text += static_cast<char>(character);
      continue;
    }
    const std::size_t length = character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
    constexpr unsigned char kLeads[] = {0, 0, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(kLeads[length] | character >> 6 * (length - 1));
    for (std::size_t i = length - 1; i-- > 0;) {
      text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
  }
  return text;
}

unsigned long keysymOf(char32_t character) {
  const bool latin1 = (character >= 0x20 && character <= 0x7E) || (character >= 0xA0 && character <= 0xFF);
  return latin1 ? character : 0x01000000 + character;
}

}  // namespace platform
