/*
 * Passes lines from a blocking reader thread to the Qt thread through a queue guarded by a mutex.
 * take() and ended() never wait for input.
 */
#include "script/script_lines.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace script {

// reader_ is the last member declared, so the queue and mutex exist before the thread uses them.
ScriptLines::ScriptLines(std::istream& script, std::function<void()> arrived)
    : script_(script), arrived_(std::move(arrived)), reader_([this] { read(); }) {}

// The process leaves through _Exit while a read may still block: the thread is let go.
ScriptLines::~ScriptLines() { reader_.detach(); }

void ScriptLines::read() {
  std::string text;
  bool more = true;
  while (more) {
    more = static_cast<bool>(std::getline(script_, text));
    {
      std::lock_guard lock(mutex_);
      if (more) lines_.push_back(text);
      else atEnd_ = true;
    }
    // Also posted once after atEnd_ is set, so a waiting runner wakes to notice the end.
    QMetaObject::invokeMethod(QCoreApplication::instance(), arrived_, Qt::QueuedConnection);
  }
}

std::optional<std::string> ScriptLines::take() {
  std::lock_guard lock(mutex_);
  if (lines_.empty()) return std::nullopt;
  std::string line = std::move(lines_.front());
  lines_.pop_front();
  return line;
}

bool ScriptLines::ended() {
  std::lock_guard lock(mutex_);
  return atEnd_ && lines_.empty();
}

}  // namespace script
