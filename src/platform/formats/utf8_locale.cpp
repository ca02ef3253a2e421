#include "platform/formats/utf8_locale.h"

namespace platform {

namespace {

// Made once and kept for the life of the process.
locale_t utf8Locale() {
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  return locale;
}

}  // namespace

// uselocale with no locale (0) changes nothing and tells the thread's own.
Utf8LocaleInUse::Utf8LocaleInUse() : previous_(uselocale(utf8Locale())) {}

Utf8LocaleInUse::~Utf8LocaleInUse() { uselocale(previous_); }

}  // namespace platform
