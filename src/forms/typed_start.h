#pragma once

#include <cstdint>
#include <string>

namespace forms {

// The start of a name that a person types to find it: letters typed within a second of each
// other make one start, a letter after a longer pause begins a new one; Backspace takes the last
// letter back.
class TypedStart final {
 public:
  static constexpr std::uint64_t kPause = 1000;  // milliseconds

  // The start that LETTER, typed at TIME, makes.
  std::string with(char letter, std::uint64_t time) const;
  // The start without its last letter.
  std::string shortened() const;
  // The start that was looked for at TIME: the letters typed next add to it.
  void keep(std::string start, std::uint64_t time);

 private:
  std::string start_;
  std::uint64_t time_ = 0;
};

}  // namespace forms
