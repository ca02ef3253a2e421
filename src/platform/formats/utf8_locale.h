#pragma once

#include <locale.h>

namespace platform {

// Makes the C library's own UTF-8 locale the thread's while it lives, whatever the user's
// locale is: its characters and their cases are Unicode's. Without such a locale the thread's
// own stays, which knows ASCII at least.
class Utf8LocaleInUse final {
 public:
  Utf8LocaleInUse();
  ~Utf8LocaleInUse();
  Utf8LocaleInUse(const Utf8LocaleInUse&) = delete;
  Utf8LocaleInUse& operator=(const Utf8LocaleInUse&) = delete;

 private:
  locale_t previous_;
};

}  // namespace platform
