#pragma once

#include <string>
#include <vector>

namespace qt {

// The words Qt is given, kept for as long as the application that reads them lives.
class QtArguments final {
 public:
  explicit QtArguments(std::vector<std::string> words) : words_(std::move(words)) {
    for (std::string& word : words_) values_.push_back(word.data());
    values_.push_back(nullptr);
    count_ = static_cast<int>(words_.size());
  }
  QtArguments(const QtArguments&) = delete;
  QtArguments& operator=(const QtArguments&) = delete;

  int& count() { return count_; }
  char** values() { return values_.data(); }

 private:
  std::vector<std::string> words_;
  std::vector<char*> values_;
  int count_ = 0;
};

}  // namespace qt
