/*
 * Lists the controls of the three windows without starting the program. printControls makes one
 * forms runtime and passes it to printControlsOf for each window type in turn, which builds a form
 * from the window's spec and writes one line per control, ending in the text from kindName. Each
 * form is destroyed before the next is built.
 */
#include "script/control_list.h"

#include "forms/form.h"
#include "platform/system/filesystem.h"
#include "program/windows.h"
#include "qt/services/qt_pictures.h"
#include "zoom/zoom_window.h"

namespace script {
namespace {

const char* kindName(forms::ControlKind kind) {
  using enum forms::ControlKind;
  switch (kind) {
    case Image: return "image";
    case PictureBox: return "picture box";
    case Label: return "label";
    case DriveList: return "drive list";
    case FolderList: return "folder list";
    case TextBox: return "text box";
    case CommandButton: return "command button";
    case CheckBox: return "check box";
    case OptionButton: return "option button";
    case Frame: return "frame";
    case Shape: return "shape";
    case Line: return "line";
  }
  return "control";
}

// Builds the window from its declaration, apart from any running program, and lists it.
template <class Window>
void printControlsOf(forms::Runtime& runtime, std::ostream& out) {
  forms::Form form(runtime, Window::spec());
  const Window window(form);
  for (const auto& control : form.controls()) {
    out << form.name() << '.' << control->name();
    // A negative index means the control has none; index 0 is a real one and prints as "(0)".
    if (control->index() >= 0) out << '(' << control->index() << ')';
    out << ' ' << kindName(control->kind()) << '\n';
  }
}

}  // namespace

void printControls(std::ostream& out) {
  // The file system and the pictures are declared before the runtime that is given them, so they
  // are destroyed after it.
  const std::unique_ptr<platform::FileSystem> files = platform::makeSystemFileSystem();
  qt::QtPictures pictures{varnelo::kLargestZoomImage};
  forms::Runtime runtime(*files, pictures);
  printControlsOf<varnelo::MainWindow>(runtime, out);
  printControlsOf<varnelo::ZoomWindow>(runtime, out);
  printControlsOf<varnelo::SettingsWindow>(runtime, out);
}

}  // namespace script
