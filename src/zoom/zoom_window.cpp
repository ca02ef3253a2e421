/*
 * Sizes and places the zoom window when it loads, and answers its clicks and drags. The size comes
 * from ZmStyle and the place from ZmLeft and ZmTop in the program, where unloading stores the
 * place again for the next load. The image's tag holds the path that a double click opens in the
 * editor and that a drag carries.
 */
#include "zoom/zoom_window.h"

#include "program/dragged_file.h"
#include "program/lamp.h"
#include "sound/play_wave.h"

namespace varnelo {

namespace {

void loadZoomWindow(Program& program, ZoomWindow& zoom) {
  // A level outside 1 to 9 leaves the form at the size it already has.
  if (program.ZmStyle == 1) {
    showZoomLevelOne(zoom);
  } else if (program.ZmStyle >= 2 && program.ZmStyle <= 9) {
    GrowZoomWindow(program);
  }
  zoom.form.setLeft(program.ZmLeft.value_or(0));
  zoom.form.setTop(program.ZmTop.value_or(0));
}

void unloadZoomWindow(Program& program, ZoomWindow& zoom) {
  program.ZodiViva().Shape1.setFillColor(forms::kBlack);
  UpdateCmdImgs(program);
  zoom.clipBitMap1.setPicture(nullptr);
  zoom.ZmImage1.setPicture(nullptr);
  rememberZoomPlace(program, zoom);
}

void onZmImage1DblClick(Program& program, ZoomWindow& zoom) {
  const std::string& path = zoom.ZmImage1.tag();
  if (!program.sys.launcher.run(program.Editor, path)) {
    program.sys.dialogs.beep();
    program.sys.dialogs.message(program.Editor + "Not Found.", applicationTitle(program),
                                platform::MessageIcon::Exclamation);
  }
  // The window closes whether or not the editor could be started.
  program.zoomWindow.close();
}

}  // namespace

void buildZoomWindow(Program& program, ZoomWindow& zoom) {
  const forms::Image& image = zoom.ZmImage1;
  // The handlers keep references, so the program and the window must outlive them.
  zoom.form.onLoad = [&program, &zoom] { loadZoomWindow(program, zoom); };
  zoom.form.onUnload = [&program, &zoom](bool&) { unloadZoomWindow(program, zoom); };
  image.onClick = [&program] { PlayWave(program, "TOUCH.WAV"); };
  image.onDblClick = [&program, &zoom] { onZmImage1DblClick(program, zoom); };
  image.onMouseDown = [&image](const forms::MouseEvent&) { image.setBorderStyle(1); };
  image.onMouseUp = [&image](const forms::MouseEvent&) { image.setBorderStyle(0); };
  image.onDragOut = [&image]() -> std::optional<forms::DraggedFile> {
    if (image.tag().empty()) return std::nullopt;
    return draggedFileOf(image.tag(), image.dragIcon());
  };
}

void GrowZoomWindow(Program& program) {
  ZoomWindow& zoom = program.ZmForm();
  // Steps are added to the present size, so the result is right only from level 1: ZmStyle 3 takes
  // two steps, 1465 + 960 = 2425 twips wide.
  for (int level = 2; level <= program.ZmStyle; ++level) growZoomStep(zoom);
}

void growZoomStep(ZoomWindow& zoom) {
  zoom.form.setWidth(zoom.form.width() + kZoomStep);
  zoom.form.setHeight(zoom.form.height() + kZoomStep);
  zoom.ZmImage1.setWidth(zoom.ZmImage1.width() + kZoomStep);
  zoom.ZmImage1.setHeight(zoom.ZmImage1.height() + kZoomStep);
}

void showZoomLevelOne(ZoomWindow& zoom) {
  // The form is 25 twips wider and 310 taller than its image; equal steps for both keep that
  // margin at every level.
  zoom.form.setWidth(1465);
  zoom.form.setHeight(1750);
  zoom.ZmImage1.setWidth(1440);
  zoom.ZmImage1.setHeight(1440);
}

void rememberZoomPlace(Program& program, ZoomWindow& zoom) {
  // ZmLeft and ZmTop then keep the values they had before.
  if (zoom.form.windowState() == forms::kMinimized) return;
  program.ZmLeft = zoom.form.left();
  program.ZmTop = zoom.form.top();
}

}  // namespace varnelo
