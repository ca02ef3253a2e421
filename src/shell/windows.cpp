#include "shell/windows.h"

#include "browser/find_icon.h"
#include "browser/folder_scan.h"
#include "browser/page_view.h"
#include "browser/selection.h"
#include "forms/gestures.h"
#include "program/font_names.h"
#include "settings/settings_window.h"
#include "shell/commands.h"
#include "shell/help_about.h"
#include "shell/image_buttons.h"
#include "shell/startup.h"
#include "zoom/zoom_window.h"

namespace varnelo {

namespace {

void buildMainWindow(Program& program, MainWindow& main) {
  main.form.onLoad = [&program] { loadMainWindow(program); };
  main.form.onResize = [&program] { resizeMainWindow(program); };
  main.form.onUnload = [&program](bool&) { unloadMainWindow(program); };
  main.form.onDrop = [&program](const std::string& path) { openDroppedPath(program, path); };
  main.form.onFind = [&program](const std::string& start) { return findIcon(program, start); };
  main.Dir1.onChange = [&program] { ScanFolder(program); };
  main.Drive1.onChange = [&program] { onDrive1Change(program); };
  main.Picture2.onDblClick = [&program] { FillIconPage(program); };
  main.Image2.onClick = [&program] { cmdAbout(program); };
  main.cmdSend.onClick = [&program] { cmdSendClick(program); };
  wireImageButtons(program, main);
  wireSelection(program, main);
}

// A failure that left a handler, no trap of its own having caught it: told as a trap tells one.
void showFailure(Program& program, const std::string& what) {
  program.sys.dialogs.message(what, applicationTitle(program), platform::MessageIcon::Exclamation);
}

// Defines a window that is laid out as its handle is bound, then wired through it by BUILD; the
// handle is dropped after its unload steps, when the runtime destroys the window.
template <class Window>
void defineWindow(Program& program, WindowHandle<Window>& handle,
                  void (*build)(Program&, Window&)) {
  program.forms.define(Window::spec(), [&program, &handle, build](forms::Form& form) {
    build(program, handle.bind(form));
    // Wraps the handler that build has just set, so it must follow build. The handle is dropped
    // last because the unload steps still use the window.
    form.onUnload = [&handle, unload = std::move(form.onUnload)](bool& cancel) {
      if (unload) unload(cancel);
      handle.drop();
    };
  });
}

}  // namespace

void defineWindows(Program& program) {
  program.forms.onFailure = [&program](const std::string& what) { showFailure(program, what); };
  program.forms.declareFontFaces(windowFontFaces());
  defineWindow(program, program.mainWindow, buildMainWindow);
  defineWindow(program, program.zoomWindow, buildZoomWindow);
  defineWindow(program, program.settingsWindow, buildSettingsWindow);
}

// The start and the stop are set off from outside the program, as input is: a failure of the
// load steps is reported and the window shown all the same; one of the unload steps is
// reported and leaves the window open.
void startProgram(Program& program) {
  forms::deliver(program.forms, [&program] { program.ZodiViva(); });
  if (!program.forms.ended()) program.ZodiViva().form.show();
}

void stopProgram(Program& program) {
  forms::deliver(program.forms, [&program] { program.mainWindow.close(); });
}

}  // namespace varnelo
