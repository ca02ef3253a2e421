#pragma once

#include <string>
#include <system_error>
#include <utility>
#include <variant>

namespace platform {

// Why a call to the system gave nothing, in words for a message or a log:
// "SOURCE: what went wrong"; and, where a caller acts on the kind of failure, its code.
struct Failure {
  std::string cause;
  std::error_code error = {};
};

// What a service gives: its value, or the failure with its cause.
template <class T>
class Result {
 public:
  Result(T value) : outcome_(std::in_place_index<0>, std::move(value)) {}
  Result(Failure failure) : outcome_(std::in_place_index<1>, std::move(failure)) {}

  explicit operator bool() const { return outcome_.index() == 0; }
  // The value; only when there is one.
  const T& value() const { return std::get<0>(outcome_); }
  const T& operator*() const { return value(); }
  const T* operator->() const { return &value(); }
  // The value, or FALLBACK when there is none.
  T value_or(T fallback) const { return *this ? value() : std::move(fallback); }
  // The cause and the code; only when there is no value.
  const std::string& cause() const { return std::get<1>(outcome_).cause; }
  std::error_code error() const { return std::get<1>(outcome_).error; }

 private:
  std::variant<T, Failure> outcome_;
};

// What a service that gives no value gives: done, or the failure with its cause.
template <>
class Result<void> {
 public:
  Result() = default;
  Result(Failure failure) : failure_(std::move(failure)), failed_(true) {}

  explicit operator bool() const { return !failed_; }
  // The cause and the code; only when it failed.
  const std::string& cause() const { return failure_.cause; }
  std::error_code error() const { return failure_.error; }

 private:
  Failure failure_;
  bool failed_ = false;
};

}  // namespace platform
