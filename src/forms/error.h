#pragma once

#include <stdexcept>
#include <string>

namespace forms {

// A risky step failed: a folder that cannot be opened, a drive that is not ready, a picture
// that cannot be loaded. Handlers that arm an error trap catch it around the step.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs one risky step; on failure runs the trap and goes on. True when the step succeeded.
template <typename Step, typename Trap>
bool attempt(Step&& step, Trap&& trap) {
  try {
    step();
    return true;
  } catch (const Error&) {
    trap();
    return false;
  }
}

}  // namespace forms
