/*
 * Turns the words of a script line into user input: each command checks the count of words, finds
 * the loaded control or window that the first word names, reads the rest and calls one UserInput
 * method. Commands that differ only in that method share a template. The checks made here come
 * before the call, so a line that fails one sends no input; they throw a ScriptError, as do calls
 * that report failure.
 */
#include "script/commands.h"
#include "script/names.h"
#include "script/script_error.h"

namespace script {

namespace {

using qt::UserInput;

int buttonNamed(const std::string& word) {
  if (word == "left") return forms::kLeftButton;
  if (word == "right") return forms::kRightButton;
  if (word == "middle") return forms::kMiddleButton;
  throw ScriptError("no button " + word);
}

// "none", or button names joined by "+".
int buttonsNamed(const std::string& word) {
  // Stands only alone: in "left+none" the second name reaches buttonNamed(), which throws.
  if (word == "none") return 0;
  int buttons = 0;
  // The bound includes the end of the word, so an empty word or a trailing plus yields an empty
  // name and is refused. For "left+right", at goes 0, 5, 11 and the loop ends.
  for (std::size_t at = 0; at <= word.size();) {
    // Without the min, a missing plus would give npos, and npos + 1 wraps to 0 and starts the word
    // again.
    std::size_t plus = std::min(word.find('+', at), word.size());
    buttons |= buttonNamed(word.substr(at, plus - at));
    at = plus + 1;
  }
  return buttons;
}

struct Point {
  int x, y;
};

// X Y from the words at FIRST, or the control's centre when the line ends before them.
Point pointAt(const ScriptLine& line, std::size_t first, const forms::Control& control) {
  // Halves round down: a control 33 by 20 gives (16, 10). A single coordinate is an error, and
  // nothing here holds X and Y within the control.
  if (line.words.size() == first) return {control.width() / 2, control.height() / 2};
  if (line.words.size() != first + 2) throw ScriptError("expected X and Y");
  return {integerWord(line.words[first]), integerWord(line.words[first + 1])};
}

forms::Control& controlWord(RunContext& context, const ScriptLine& line) {
  return loadedControl(context.started().runtime(), line.words[0]);
}

forms::Form& windowWord(RunContext& context, const ScriptLine& line) {
  return loadedWindow(context.started().runtime(), line.words[0]);
}

forms::Control& controlOfKind(RunContext& context, const ScriptLine& line, forms::ControlKind kind,
                              std::string_view what) {
  forms::Control& control = controlWord(context, line);
  // Keeps a control of another kind from reaching an input method meant for this one; WHAT ends
  // the message, as in "List1 is not a drive list".
  if (control.kind() != kind) throw ScriptError(line.words[0] + " is not " + std::string(what));
  return control;
}

// down and up: CONTROL [BUTTON] [X Y]; a button word makes the count of words even.
template <void (UserInput::*press)(const forms::Control&, int, int, int)>
void pressOrRelease(RunContext& context, const ScriptLine& line) {
  requireWords(line, 1, 4);
  forms::Control& control = controlWord(context, line);
  // One word is a left press at the centre, two add a button, three are a left press at X Y, and
  // four give both. A lone number after the control is thus read as a button and refused.
  bool named = line.words.size() % 2 == 0;
  int button = named ? buttonNamed(line.words[1]) : forms::kLeftButton;
  Point point = pointAt(line, named ? 2 : 1, control);
  (context.started().input().*press)(control, button, point.x, point.y);
}

void move(RunContext& context, const ScriptLine& line) {
  // All four words are required, so the buttons are spelled out even when none is held and the
  // point never falls back to the centre.
  requireWords(line, 4, 4);
  forms::Control& control = controlWord(context, line);
  int buttons = buttonsNamed(line.words[1]);
  Point point = pointAt(line, 2, control);
  context.started().input().move(control, buttons, point.x, point.y);
}

template <void (UserInput::*clicks)(const forms::Control&, int, int)>
void clickAt(RunContext& context, const ScriptLine& line) {
  // Two words pass this count but are refused by pointAt(), which wants both coordinates or
  // neither.
  requireWords(line, 1, 3);
  forms::Control& control = controlWord(context, line);
  Point point = pointAt(line, 1, control);
  (context.started().input().*clicks)(control, point.x, point.y);
}

void pick(RunContext& context, const ScriptLine& line) {
  requireWords(line, 2, 2);
  forms::Control& drives =
      controlOfKind(context, line, forms::ControlKind::DriveList, "a drive list");
  // The input method reports failure by its result, which would pass unnoticed if it were not
  // turned into an error here.
  if (!context.started().input().pickDrive(drives, line.words[1])) {
    throw ScriptError("no drive " + line.words[1]);
  }
}

void open(RunContext& context, const ScriptLine& line) {
  requireWords(line, 2, 2);
  forms::Control& folders =
      controlOfKind(context, line, forms::ControlKind::FolderList, "a folder list");
  if (!context.started().input().openFolder(folders, line.words[1])) {
    throw ScriptError("cannot open " + line.words[1]);
  }
}

void type(RunContext& context, const ScriptLine& line) {
  requireWords(line, 2, 2);
  forms::Control& box = controlOfKind(context, line, forms::ControlKind::TextBox, "a text box");
  context.started().input().typeText(box, line.words[1]);
}

void check(RunContext& context, const ScriptLine& line) {
  requireWords(line, 2, 2);
  forms::Control& box = controlOfKind(context, line, forms::ControlKind::CheckBox, "a check box");
  const std::string& state = line.words[1];
  // Tested first because the comparison below would take any other word, even "On", for off.
  if (state != "on" && state != "off") throw ScriptError("expected on or off");
  context.started().input().check(box, state == "on");
}

void key(RunContext& context, const ScriptLine& line) {
  requireWords(line, 2, 2);
  // The key's name is not checked here; the input method decides whether it knows it.
  if (!context.started().input().key(windowWord(context, line), line.words[1])) {
    throw ScriptError("no key " + line.words[1]);
  }
}

template <void (UserInput::*act)(const forms::Form&)>
void windowAction(RunContext& context, const ScriptLine& line) {
  requireWords(line, 1, 1);
  (context.started().input().*act)(windowWord(context, line));
}

void drag(RunContext& context, const ScriptLine& line) {
  requireWords(line, 3, 3);
  forms::Form& form = windowWord(context, line);
  // Both numbers are read before the call, and unlike a click's point they have no default.
  context.started().input().drag(form, integerWord(line.words[1]), integerWord(line.words[2]));
}

}  // namespace

// Each filled-in template is a plain function with the same parameters as the others, so it fits
// the table. A new command can be used only once it has an entry.
CommandTable actionCommands() {
  return {
      {"down", pressOrRelease<&UserInput::down>},
      {"up", pressOrRelease<&UserInput::up>},
      {"move", move},
      {"click", clickAt<&UserInput::click>},
      {"dblclick", clickAt<&UserInput::doubleClick>},
      {"pick", pick},
      {"open", open},
      {"type", type},
      {"check", check},
      {"key", key},
      {"close", windowAction<&UserInput::close>},
      {"minimize", windowAction<&UserInput::minimize>},
      {"restore", windowAction<&UserInput::restore>},
      {"drag", drag},
  };
}

}  // namespace script
