#pragma once

#include <optional>
#include <string>

#include "forms/control.h"
#include "forms/form.h"

namespace forms {

// What the user or the window system does to a window or a control, beside the pointer's and
// the keys' gestures, as the view reports it. Each runs the handlers it sets off at the
// boundary (deliver): a failure that leaves them is reported, and the next input works as ever.
// A change that the program's own code makes runs the same handlers without it, so that their
// failure reaches the trap of the handler that made the change.

// The user's edit of a text box; the drive picked in a drive list.
void editText(Control& textBox, std::string text);
void pickDrive(Control& driveList, const std::string& drive);
// The folder opened in a folder list; false when it cannot be opened, which changes nothing.
bool openFolder(Control& folderList, const std::string& path);

// The window minimised or restored; activated or left; closed from its title bar or a key.
void changeWindowState(Form& form, int state);
void changeActivation(Form& form, bool active);
void closeWindow(Form& form);
// A file or folder that another program dropped on the window, by its path.
void dropPath(Form& form, const std::string& path);
// The start of a name typed to find a slot: the slot that shows it, or nothing.
std::optional<int> findByName(Form& form, const std::string& start);

}  // namespace forms
