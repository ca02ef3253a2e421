#include "shell/windows.h"

#include "browser/folder_scan.h"
#include "browser/page_view.h"
#include "browser/selection.h"
#include "settings/settings_window.h"
#include "shell/commands.h"
#include "shell/help_about.h"
#include "shell/image_buttons.h"
#include "shell/main_layout.h"
#include "shell/startup.h"
#include "zoom/zoom_window.h"

namespace varnelo {

namespace {

void BuildMainWindow(Program& program, forms::Form& main) {
  main.addControls(mainWindowLayout());
  main.onLoad = [&program] { LoadMainWindow(program); };
  main.onResize = [&program] { ResizeMainWindow(program); };
  main.onUnload = [&program](bool&) { UnloadMainWindow(program); };
  main.control("Dir1").onChange = [&program] { ScanFolder(program); };
  main.control("Drive1").onChange = [&program] { Drive1Change(program); };
  main.control("Picture2").onDblClick = [&program] { FillIconPage(program); };
  main.control("Image2").onClick = [&program] { cmdAbout(program); };
  main.control("cmdSend").onClick = [&program] { cmdSendClick(program); };
  WireImageButtons(program, main);
  WireSelection(program, main);
}

}  // namespace

void defineWindows(Program& program) {
  program.forms.define(mainWindowSpec(),
                       [&program](forms::Form& main) { BuildMainWindow(program, main); });
  program.forms.define(zoomWindowSpec(),
                       [&program](forms::Form& zoom) { BuildZoomWindow(program, zoom); });
  program.forms.define(settingsWindowSpec(), [&program](forms::Form& settings) {
    BuildSettingsWindow(program, settings);
  });
}

void Start(Program& program) {
  forms::Form& main = program.ZodiViva();
  if (!program.forms.ended()) main.show();
}

void Stop(Program& program) { program.forms.close("ZodiViva"); }

}  // namespace varnelo
