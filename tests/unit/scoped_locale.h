#pragma once

// The user languages that letter case must not depend on, and a way to run under each.

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <string>

// Makes LOCALE the process's locale, as a program that follows the user's language does at its
// start, for the life of the object; installed() is false when the system does not have it.
class ScopedLocale {
 public:
  explicit ScopedLocale(const char* locale)
      : name_(locale), installed_(std::setlocale(LC_ALL, locale)) {}
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;
  ~ScopedLocale() { std::setlocale(LC_ALL, previous_.c_str()); }

  bool installed() const { return installed_; }
  // Why a test that needs the locale skips where it is not installed.
  std::string whyMissing() const {
    return "the locale " + name_ + " is not installed (tools/setup.sh's generate_locales makes it)";
  }

 private:
  std::string previous_ = std::setlocale(LC_ALL, nullptr);
  std::string name_;
  bool installed_;
};

// Turkish, where I and i are not each other's capitals, beside two where they are.
inline auto userLocales() { return testing::Values("C.UTF-8", "tr_TR.UTF-8", "en_US.UTF-8"); }

// A test's name for the locale: tr_TR_UTF_8.
inline std::string localeTestName(const testing::TestParamInfo<const char*>& locale) {
  std::string name = locale.param;
  std::replace_if(name.begin(), name.end(), [](char c) { return c == '.' || c == '-'; }, '_');
  return name;
}
