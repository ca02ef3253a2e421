#pragma once

#include <locale.h>

namespace platform {

// Makes one of the C library's own locales the thread's while it lives, whatever the user's
// locale is.
class LocaleInUse {
 public:
  LocaleInUse(const LocaleInUse&) = delete;
  LocaleInUse& operator=(const LocaleInUse&) = delete;

 protected:
  explicit LocaleInUse(locale_t locale);
  ~LocaleInUse();

 private:
  locale_t previous_;
};

// The UTF-8 locale: its characters and their cases are Unicode's. Without such a locale the
// thread's own stays, which knows ASCII at least.
class Utf8LocaleInUse final : public LocaleInUse {
 public:
  Utf8LocaleInUse();
};

// The C locale: every byte a character of its own, and its letters ASCII's only.
class CLocaleInUse final : public LocaleInUse {
 public:
  CLocaleInUse();
};

}  // namespace platform
