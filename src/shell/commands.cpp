#include "shell/commands.h"

#include "forms/picture_box_image.h"
#include "program/lamp.h"
#include "sound/play_wave.h"
#include "zoom/zoom_window.h"

namespace varnelo {

void cmdZoom(Program& program) {
  if (!LampLit(program)) return;
  ZoomWindow& window = program.ZmForm();
  forms::Form& zoom = window.form;
  if (zoom.windowState() == forms::kMinimized) return;
  forms::Control& image = window.ZmImage1;
  if (zoom.width() < 4820) {
    zoom.setWidth(zoom.width() + kZoomStep);
    zoom.setHeight(zoom.height() + kZoomStep);
    image.setWidth(image.width() + kZoomStep);
    image.setHeight(image.height() + kZoomStep);
    ++program.ZmStyle;
    return;
  }
  PlayWave(program, "BURST.WAV");
  zoom.setWidth(1465);
  zoom.setHeight(1750);
  image.setWidth(1440);
  image.setHeight(1440);
  program.ZmStyle = 1;
}

void cmdClip(Program& program) {
  if (!LampLit(program)) return;
  program.sys.clipboard.clear();
  program.sys.clipboard.setBitmap(forms::pictureBoxImage(program.ZmForm().clipBitMap1));
}

void cmdIconic(Program& program) {
  if (!LampLit(program)) return;
  forms::Form& zoom = program.ZmForm().form;
  if (zoom.windowState() == forms::kNormal) {
    zoom.setWindowState(forms::kMinimized);
    return;
  }
  PlayWave(program, "PO.WAV");
  zoom.setWindowState(forms::kNormal);
}

void cmdReset(Program& program) {
  if (LampLit(program)) PlayWave(program, "CLOSE.WAV");
  program.ZodiViva().Shape1.setFillColor(forms::kBlack);
  UpdateCmdImgs(program);
  ZoomWindow* zoom = program.ExistingZmForm();
  if (zoom && zoom->form.windowState() != forms::kMinimized) {
    program.ZmLeft = zoom->form.left();
    program.ZmTop = zoom->form.top();
  }
  program.MainLeft = program.ZodiViva().form.left();
  program.MainTop = program.ZodiViva().form.top();
  program.forms.close("ZmForm");
}

void cmdSendClick(Program& program) {
  if (!LampLit(program)) return;
  if (!program.sys.keystrokes.activate(kSendTarget)) return;
  // The zoom caption shows the name in capitals; the path is typed as the file system has it.
  program.sys.keystrokes.type(program.ZmForm().ZmImage1.tag());
}

void cmdSet(Program& program) { program.SetForm().form.showModal(); }

void cmdExit(Program& program) {
  program.forms.close("ZmForm");
  program.forms.close("SetForm");
  program.forms.close("ZodiViva");
  program.forms.end();
}

}  // namespace varnelo
