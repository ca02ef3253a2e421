#pragma once

#include <stdexcept>

namespace script {

// A line that is malformed or names something that does not exist: the run stops there.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace script
