/*
 * Prints a "! " event line for each service call the program makes, and passes the calls on to the
 * real service, message boxes excepted. Texts go through quotedText, so quotes inside them stay
 * distinguishable. Calls without a result are printed before they are passed on; run, activate and
 * type call the real service first, because their line reports what came back.
 */
#include "script/recording_services.h"

#include "script/output.h"
#include "script/value_format.h"

namespace script {

namespace {

std::string_view iconName(platform::MessageIcon icon) {
  switch (icon) {
    case platform::MessageIcon::Exclamation:
      return "exclamation";
    case platform::MessageIcon::Information:
      return "information";
    case platform::MessageIcon::None:
      break;
  }
  return "none";
}

void printEvent(const std::string& text) { printLine("! " + text); }

}  // namespace

void RecordingDialogs::message(const std::string& text, const std::string& title,
                               platform::MessageIcon icon) {
  // real_ is not called, so no box opens that would hold up the script waiting for an answer.
  printEvent("message " + quotedText(text) + " title=" + quotedText(title) +
             " icon=" + std::string(iconName(icon)));
}

void RecordingDialogs::beep() {
  printEvent("beep");
  real_.beep();
}

void RecordingSound::play(const std::string& path) {
  printEvent("sound " + quotedText(path));
  real_.play(path);
}

void RecordingClipboard::clear() {
  printEvent("clipboard cleared");
  real_.clear();
}

void RecordingClipboard::setBitmap(const platform::Bitmap& bitmap) {
  printEvent("clipboard bitmap " + std::to_string(bitmap.width) + "x" +
             std::to_string(bitmap.height));
  real_.setBitmap(bitmap);
}

platform::Result<void> RecordingLauncher::run(const std::string& command,
                                              const std::string& path) {
  platform::Result<void> started = real_.run(command, path);
  // The command and path are joined by one space and quoted as a single text. A failure is printed
  // and still returned to the program.
  printEvent("run " + quotedText(command + " " + path) + (started ? " ok" : " failed"));
  return started;
}

platform::Result<void> RecordingKeystrokes::activate(const std::string& title) {
  platform::Result<void> active = real_.activate(title);
  printEvent("activate " + quotedText(title) + (active ? " ok" : " missing"));
  return active;
}

std::string RecordingKeystrokes::type(const std::string& text) {
  std::string typed = real_.type(text);
  // Prints what the real service returned, which may differ from the text it was asked to type.
  printEvent("keys " + quotedText(typed));
  return typed;
}

}  // namespace script
