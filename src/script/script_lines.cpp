/*
 * Reads a script on a separate thread and cuts its lines into commands and words. The reader
 * thread puts raw lines in a queue under a mutex and posts a call to the Qt thread, where take
 * removes them in order. lexLine then splits a raw line, using splitWords unless the command keeps
 * its rest whole. The QCoreApplication must exist before a ScriptLines is made, since the reader
 * posts to it.
 */
#include "script/script_lines.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "script/script_error.h"

namespace script {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool takesRest(std::string_view command) { return command == "start" || command == "expect"; }

std::string_view skipBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  return text;
}

// Reads a quoted part that starts after the opening quote; returns what follows the closing one.
std::string_view readQuoted(std::string_view text, std::string& word) {
  while (!text.empty()) {
    char c = text.front();
    text.remove_prefix(1);
    if (c == '"') return text;
    // A backslash before any other character is kept as it is, so "C:\dir" in quotes needs no
    // doubling.
    if (c == '\\' && !text.empty() && (text.front() == '"' || text.front() == '\\')) {
      c = text.front();
      text.remove_prefix(1);
    }
    word += c;
  }
  throw ScriptError("unclosed quote");
}

}  // namespace

std::vector<std::string> splitWords(std::string_view text) {
  std::vector<std::string> words;
  for (text = skipBlanks(text); !text.empty(); text = skipBlanks(text)) {
    // Quotes do not end a word: a"b c"d is the one word ab cd, and "" gives an empty word.
    std::string word;
    while (!text.empty() && !isBlank(text.front())) {
      char c = text.front();
      text.remove_prefix(1);
      if (c == '"') {
        text = readQuoted(text, word);
      } else {
        word += c;
      }
    }
    words.push_back(std::move(word));
  }
  return words;
}

std::optional<ScriptLine> lexLine(std::string_view text) {
  // getline leaves the carriage return of a CRLF line, which would otherwise end up in the last
  // word or an expected value.
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  std::string_view body = skipBlanks(text);
  if (body.empty() || body.front() == '#') return std::nullopt;

  ScriptLine line;
  line.text = std::string(body);
  std::size_t end = 0;
  while (end < body.size() && !isBlank(body[end])) ++end;
  line.command = std::string(body.substr(0, end));
  line.rest = std::string(skipBlanks(body.substr(end)));
  // For start and expect the words stay empty and quotes are not checked, so those commands must
  // read rest.
  if (!takesRest(line.command)) line.words = splitWords(line.rest);
  return line;
}

// The thread starts in this list; reader_ is the last member declared, so the mutex, queue and
// flag it uses are already built.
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
    // Posted after the lock is released, once per line and once for the end: a script of two lines
    // gives three calls.
    QMetaObject::invokeMethod(QCoreApplication::instance(), arrived_, Qt::QueuedConnection);
  }
}

// Nothing means either that no line has come yet or that the script is over; ended tells which. A
// blank script line comes back as an empty string.
std::optional<std::string> ScriptLines::take() {
  std::lock_guard lock(mutex_);
  if (lines_.empty()) return std::nullopt;
  std::string line = std::move(lines_.front());
  lines_.pop_front();
  return line;
}

bool ScriptLines::ended() {
  std::lock_guard lock(mutex_);
  // Both are needed: the end can be reached while lines still wait in the queue.
  return atEnd_ && lines_.empty();
}

}  // namespace script
