#include "shell/commands.h"

#include "forms/picture_box_image.h"
#include "program/lamp.h"
#include "sound/play_wave.h"
#include "zoom/zoom_window.h"

namespace varnelo {

void cmdZoom(Program& program) {
  if (!LampLit(program)) return;
  forms::Form& zoom = program.ZmForm();
  if (zoom.windowState() == forms::kMinimized) return;
  forms::Control& image = zoom.control("ZmImage1");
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
  program.sys.clipboard.setBitmap(forms::pictureBoxImage(program.ZmForm().control("clipBitMap1")));
}

void cmdIconic(Program& program) {
  if (!LampLit(program)) return;
  forms::Form& zoom = program.ZmForm();
  if (zoom.windowState() == forms::kNormal) {
    zoom.setWindowState(forms::kMinimized);
    return;
  }
  PlayWave(program, "PO.WAV");
  zoom.setWindowState(forms::kNormal);
}

void cmdReset(Program& program) {
  if (LampLit(program)) PlayWave(program, "CLOSE.WAV");
  program.ZodiViva().control("Shape1").setFillColor(forms::kBlack);
  UpdateCmdImgs(program);
  forms::Form* zoom = program.forms.existing("ZmForm");
  if (zoom && zoom->windowState() != forms::kMinimized) {
    program.ZmLeft = zoom->left();
    program.ZmTop = zoom->top();
  }
  program.MainLeft = program.ZodiViva().left();
  program.MainTop = program.ZodiViva().top();
  program.forms.close("ZmForm");
}

void cmdSendClick(Program& program) {
  if (!LampLit(program)) return;
  if (!program.sys.keystrokes.activate(kSendTarget)) return;
  // The zoom caption shows the name in capitals; the path is typed as the file system has it.
  program.sys.keystrokes.type(program.ZmForm().control("ZmImage1").tag());
}

void cmdSet(Program& program) { program.SetForm().showModal(); }

void cmdExit(Program& program) {
  program.forms.close("ZmForm");
  program.forms.close("SetForm");
  program.forms.close("ZodiViva");
  program.forms.end();
}

}  // namespace varnelo
