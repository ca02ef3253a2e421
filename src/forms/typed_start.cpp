#include "forms/typed_start.h"

namespace forms {

std::string TypedStart::with(char letter, std::uint64_t time) const {
  const bool goesOn = !start_.empty() && time >= time_ && time - time_ <= kPause;
  return (goesOn ? start_ : std::string()) + letter;
}

std::string TypedStart::shortened() const {
  return start_.empty() ? start_ : start_.substr(0, start_.size() - 1);
}

void TypedStart::keep(std::string start, std::uint64_t time) {
  start_ = std::move(start);
  time_ = time;
}

}  // namespace forms
