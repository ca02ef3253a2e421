#include "platform/formats/utf8_locale.h"

namespace platform {

namespace {

// Each made once and kept for the life of the process.
locale_t utf8Locale() {
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  return locale;
}

locale_t cLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return locale;
}

}  // namespace

// uselocale with no locale (0) changes nothing and tells the thread's own.
LocaleInUse::LocaleInUse(locale_t locale) : previous_(uselocale(locale)) {}

LocaleInUse::~LocaleInUse() { uselocale(previous_); }

Utf8LocaleInUse::Utf8LocaleInUse() : LocaleInUse(utf8Locale()) {}

CLocaleInUse::CLocaleInUse() : LocaleInUse(cLocale()) {}

}  // namespace platform
