/*
 * Holds the command routines of the main window. Those that work on the zoomed picture return at
 * once while the lamp is unlit; reset, settings and exit run in either state. Reset stores the
 * window places in Program before it closes the zoom window, so that they outlast it.
 */
#include "shell/commands.h"

#include "program/lamp.h"
#include "sound/play_wave.h"
#include "zoom/zoom_window.h"

namespace varnelo {

void cmdZoom(Program& program) {
  if (!lampLit(program)) return;
  ZoomWindow& zoom = program.ZmForm();
  if (zoom.form.windowState() == forms::kMinimized) return;
  // Each call grows the window by a step and counts it in ZmStyle; once the width reaches the
  // limit, the next call starts again at level one.
  if (zoom.form.width() < kZoomGrowsBelowWidth) {
    growZoomStep(zoom);
    ++program.ZmStyle;
    return;
  }
  PlayWave(program, "BURST.WAV");
  showZoomLevelOne(zoom);
  program.ZmStyle = 1;
}

void cmdClip(Program& program) {
  if (!lampLit(program)) return;
  program.sys.clipboard.clear();
  program.sys.clipboard.setBitmap(program.ZmForm().clipBitMap1.shownImage());
}

void cmdIconic(Program& program) {
  if (!lampLit(program)) return;
  forms::Form& zoom = program.ZmForm().form;
  if (zoom.windowState() == forms::kNormal) {
    zoom.setWindowState(forms::kMinimized);
    return;
  }
  PlayWave(program, "PO.WAV");
  zoom.setWindowState(forms::kNormal);
}

void cmdReset(Program& program) {
  if (lampLit(program)) PlayWave(program, "CLOSE.WAV");
  program.ZodiViva().Shape1.setFillColor(forms::kBlack);
  UpdateCmdImgs(program);
  // With no zoom window the pointer is null, and the place remembered earlier stands.
  if (ZoomWindow* zoom = program.existingZmForm()) rememberZoomPlace(program, *zoom);
  program.MainLeft = program.ZodiViva().form.left();
  program.MainTop = program.ZodiViva().form.top();
  program.zoomWindow.close();
}

void cmdSendClick(Program& program) {
  if (!lampLit(program)) return;
  // Typed keys go to the active window, so nothing is typed unless the target could be activated.
  if (!program.sys.keystrokes.activate(kSendTarget)) return;
  // The zoom caption shows the name in capitals; the path is typed as the file system has it.
  program.sys.keystrokes.type(program.ZmForm().ZmImage1.tag());
}

void cmdSet(Program& program) { program.SetForm().form.showModal(); }

void cmdExit(Program& program) {
  program.zoomWindow.close();
  program.settingsWindow.close();
  // The main window's unload handler calls cmdExit again, so these closes must cope with windows
  // already closed or closing.
  program.mainWindow.close();
  program.forms.end();
}

}  // namespace varnelo
