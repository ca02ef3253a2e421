/*
 * Carries out the script commands that read or compare a value, save a window's picture, and
 * report or save the clipboard. lookCommands maps their names to the functions, and those that
 * need the program reach it through context.started(), which throws before the start. Bad input
 * throws ScriptError, whereas a mismatch in expect is printed and remembered in expectFailed.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "script/commands.h"
#include "script/names.h"
#include "script/output.h"
#include "script/script_error.h"
#include "script/values.h"

namespace script {

namespace {

void get(RunContext& context, const ScriptLine& line) {
  requireWords(line, 1, 1);
  const std::string& name = line.words[0];
  printLine(name + " = " + readValue(context.started().program(), name));
}

struct Expectation {
  std::string name;
  std::string value;
};

// "NAME = VALUE": VALUE is what follows the "=" and one space, as it stands.
Expectation parseExpectation(const std::string& rest) {
  // A blank must stand before the "=": "A=1" has none and throws.
  std::size_t blank = rest.find_first_of(" \t");
  std::size_t equals = rest.find_first_not_of(" \t", blank);
  if (blank == std::string::npos || equals == std::string::npos || rest[equals] != '=') {
    throw ScriptError("expected NAME = VALUE");
  }
  std::size_t value = equals + 1;
  // Just one space is dropped. In "A.B =  x" the "=" is at 4, so the value starts at 6 and is "
  // x"; "A.B =" expects an empty value.
  if (value < rest.size() && rest[value] == ' ') ++value;
  return {rest.substr(0, blank), rest.substr(value)};
}

// Works from line.rest, since lexLine leaves the words of this command empty. The comparison is of
// exact text, so case and trailing blanks count.
void expect(RunContext& context, const ScriptLine& line) {
  Expectation expected = parseExpectation(line.rest);
  std::string actual = readValue(context.started().program(), expected.name);
  if (actual == expected.value) return;
  context.expectFailed = true;
  printLine("FAIL: " + expected.name + " = " + actual + " (expected " + expected.value + ")");
}

void snap(RunContext& context, const ScriptLine& line) {
  requireWords(line, 2, 2);
  Session& session = context.started();
  if (!session.input().snap(loadedWindow(session.runtime(), line.words[0]), line.words[1])) {
    throw ScriptError("cannot save " + line.words[1]);
  }
}

std::string clipboardContents() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  QImage image = clipboard->image();
  // The image is looked at first, so a clipboard holding both a bitmap and text is reported as a
  // bitmap.
  if (!image.isNull()) {
    return "bitmap " + std::to_string(image.width()) + "x" + std::to_string(image.height());
  }
  const QMimeData* data = clipboard->mimeData();
  if (data && data->hasText()) return "text " + quotedText(clipboard->text().toStdString());
  return "(empty)";
}

void clipboard(RunContext&, const ScriptLine& line) {
  requireWords(line, 0, 0);
  printLine("clipboard = " + clipboardContents());
}

void saveClipboard(RunContext&, const ScriptLine& line) {
  requireWords(line, 1, 1);
  QImage image = QGuiApplication::clipboard()->image();
  if (image.isNull()) throw ScriptError("the clipboard holds no bitmap");
  // The format is given outright, so the file is a PNG whatever its extension.
  if (!image.save(QString::fromStdString(line.words[0]), "PNG")) {
    throw ScriptError("cannot save " + line.words[0]);
  }
}

}  // namespace

CommandTable lookCommands() {
  return {{"get", get},
          {"expect", expect},
          {"snap", snap},
          {"clipboard", clipboard},
          {"save-clipboard", saveClipboard}};
}

}  // namespace script
