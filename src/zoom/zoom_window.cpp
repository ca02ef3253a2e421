#include "zoom/zoom_window.h"

#include "program/lamp.h"
#include "sound/play_wave.h"

namespace varnelo {

using enum forms::ControlKind;

namespace {

void LoadZoomWindow(Program& program, ZoomWindow& window) {
  forms::Form& zoom = window.form;
  forms::Control& image = window.ZmImage1;
  if (program.ZmStyle == 1) {
    zoom.setWidth(1465);
    zoom.setHeight(1750);
    image.setWidth(1440);
    image.setHeight(1440);
  } else if (program.ZmStyle >= 2 && program.ZmStyle <= 9) {
    GrowZoomWindow(program);
  }
  zoom.setLeft(program.ZmLeft.value_or(0));
  zoom.setTop(program.ZmTop.value_or(0));
}

void UnloadZoomWindow(Program& program, ZoomWindow& zoom) {
  program.ZodiViva().Shape1.setFillColor(forms::kBlack);
  UpdateCmdImgs(program);
  zoom.clipBitMap1.setPicture(nullptr);
  zoom.ZmImage1.setPicture(nullptr);
  if (zoom.form.windowState() != forms::kMinimized) {
    program.ZmLeft = zoom.form.left();
    program.ZmTop = zoom.form.top();
  }
}

void ZmImage1DblClick(Program& program, ZoomWindow& zoom) {
  const std::string& path = zoom.ZmImage1.tag();
  if (!program.sys.launcher.run(program.Editor, path)) {
    program.sys.dialogs.beep();
    program.sys.dialogs.message(program.Editor + "Not Found.", applicationTitle(program),
                                platform::MessageIcon::Exclamation);
  }
  program.forms.close("ZmForm");
}

}  // namespace

const forms::FormSpec& zoomWindowSpec() {
  static const forms::FormSpec spec{.name = "ZmForm", .caption = "Zoom [Varnelo]",
                                    .left = 2130, .top = 1680, .width = 1410, .height = 1410};
  return spec;
}

const std::vector<forms::ControlSpec>& zoomWindowLayout() {
  static const std::vector<forms::ControlSpec> layout = {
      {.kind = Image, .name = "ZmImage1", .left = 0, .top = 0, .width = 1440, .height = 1440,
       .stretch = true},
      {.kind = PictureBox, .name = "clipBitMap1", .left = 2220, .top = 300, .width = 510,
       .height = 510, .back = forms::kDefaultBack, .visible = false, .enabled = false,
       .borderStyle = 1},
  };
  return layout;
}

void BuildZoomWindow(Program& program, ZoomWindow& zoom) {
  forms::Control& image = zoom.ZmImage1;
  zoom.form.onLoad = [&program, &zoom] { LoadZoomWindow(program, zoom); };
  zoom.form.onUnload = [&program, &zoom](bool&) { UnloadZoomWindow(program, zoom); };
  image.onClick = [&program] { PlayWave(program, "TOUCH.WAV"); };
  image.onDblClick = [&program, &zoom] { ZmImage1DblClick(program, zoom); };
  image.onMouseDown = [&image](const forms::MouseEvent&) { image.setBorderStyle(1); };
  image.onMouseUp = [&image](const forms::MouseEvent&) { image.setBorderStyle(0); };
}

void GrowZoomWindow(Program& program) {
  ZoomWindow& window = program.ZmForm();
  forms::Form& zoom = window.form;
  forms::Control& image = window.ZmImage1;
  for (int level = 2; level <= program.ZmStyle; ++level) {
    zoom.setWidth(zoom.width() + kZoomStep);
    zoom.setHeight(zoom.height() + kZoomStep);
    image.setWidth(image.width() + kZoomStep);
    image.setHeight(image.height() + kZoomStep);
  }
}

}  // namespace varnelo
