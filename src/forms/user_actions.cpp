#include "forms/user_actions.h"

#include "forms/gestures.h"
#include "forms/runtime.h"
#include "platform/system/filesystem.h"

namespace forms {

void editText(Control& textBox, std::string text) {
  deliver(textBox.form().runtime(), [&] { textBox.setText(std::move(text)); });
}

void pickDrive(Control& driveList, const std::string& drive) {
  deliver(driveList.form().runtime(), [&] { driveList.setDrive(drive); });
}

bool openFolder(Control& folderList, const std::string& path) {
  Runtime& runtime = folderList.form().runtime();
  // A folder that cannot be opened is no failure of a handler: the list stays as it was.
  if (!runtime.files().openableFolder(path)) return false;
  deliver(runtime, [&] { folderList.setPath(path); });
  return true;
}

void changeWindowState(Form& form, int state) {
  deliver(form.runtime(), [&] { form.userChangedState(state); });
}

void changeActivation(Form& form, bool active) {
  deliver(form.runtime(), [&] { form.userActivated(active); });
}

void closeWindow(Form& form) {
  Runtime& runtime = form.runtime();
  deliver(runtime, [&runtime, name = form.name()] { runtime.close(name); });
}

void dropPath(Form& form, const std::string& path) { fire(form.runtime(), form.onDrop, path); }

std::optional<int> findByName(Form& form, const std::string& start) {
  std::optional<int> slot;
  if (auto onFind = form.onFind) deliver(form.runtime(), [&] { slot = onFind(start); });
  return slot;
}

}  // namespace forms
