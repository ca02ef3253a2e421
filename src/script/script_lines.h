#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <istream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace script {

// The script's lines, read on a thread of their own, so that the program stays responsive to
// the window system while the next line has not arrived yet (a script fed through a pipe).
class ScriptLines final {
 public:
  // ARRIVED runs on the Qt thread whenever a line or the end has come.
  ScriptLines(std::istream& script, std::function<void()> arrived);
  ScriptLines(const ScriptLines&) = delete;
  ScriptLines& operator=(const ScriptLines&) = delete;
  ~ScriptLines();

  // The next line when it has arrived.
  std::optional<std::string> take();
  // True once every line was taken and the script has ended.
  bool ended();

 private:
  void read();

  std::istream& script_;
  std::function<void()> arrived_;
  std::mutex mutex_;
  std::deque<std::string> lines_;
  bool atEnd_ = false;
  std::thread reader_;
};

}  // namespace script
