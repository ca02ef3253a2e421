/*
 * Reacts to clicks and drags on the icon slots and to clicks on the status label. A clicked slot
 * passes its picture and its path, kept in the slot's tag, to the zoom window, whose caption and
 * CurrentFolder then follow from that path. The status label switches between a narrow form with
 * the page status and a wide one with the current folder, its own tag telling which is shown.
 */
#include "browser/selection.h"

#include "browser/page_view.h"
#include "platform/formats/letter_case.h"
#include "program/dragged_file.h"
#include "program/lamp.h"
#include "sound/play_wave.h"

namespace varnelo {

namespace {

bool holdsFile(const forms::Image& slot) { return slot.tag() != kNoData; }

void selectSlot(Program& program, const forms::Image& slot) {
  program.ZodiViva().Shape1.setFillColor(forms::kGreen);
  ZoomWindow& zoom = program.ZmForm();
  zoom.form.show();
  // The image must have its picture before showZoomedFile runs, which takes the clipboard bitmap,
  // window icon and drag icon from it.
  zoom.ZmImage1.setPicture(slot.picture());
  showZoomedFile(program, slot.tag());
  UpdateCmdImgs(program);
}

std::optional<forms::DraggedFile> draggedSlot(const forms::Image& slot) {
  if (!holdsFile(slot)) return std::nullopt;
  return draggedFileOf(slot.tag(), slot.picture());
}

void unfoldStatus(Program& program, MainWindow& main) {
  const forms::Label& label = main.Label1;
  main.Dir1.setHeight(1155);
  label.setWidth(4290);
  label.setCaption(program.CurrentFolder);
  label.setTag("Yes");
  if (program.User == "K7" && lampLit(program)) main.cmdSend.setVisible(true);
}

void foldStatus(Program& program, MainWindow& main) {
  const forms::Label& label = main.Label1;
  main.Dir1.setHeight(1380);
  label.setWidth(2055);
  label.setTag("No");
  main.cmdSend.setVisible(false);
  ShowPageStatus(program);
}

void onLabel1Click(Program& program, MainWindow& main) {
  // The tag is the label's state; with text other than Yes or No a click does nothing.
  if (main.Label1.tag() == "No") {
    unfoldStatus(program, main);
  } else if (main.Label1.tag() == "Yes") {
    foldStatus(program, main);
  }
}

}  // namespace

void showZoomedFile(Program& program, const std::string& path) {
  ZoomWindow& zoom = program.ZmForm();
  const forms::Image& image = zoom.ZmImage1;
  zoom.clipBitMap1.setPicture(image.picture());
  zoom.form.setIcon(image.picture());
  image.setDragIcon(image.picture());
  image.setTag(path);
  SplitSelectedPath(program);
}

void SplitSelectedPath(Program& program) {
  ZoomWindow& zoom = program.ZmForm();
  const std::string path = zoom.ZmImage1.tag();
  // The path /home/taro/a.ico gives the caption A.ICO and the CurrentFolder /home/taro/, its slash
  // kept; a path with no slash changes neither.
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return;
  zoom.form.setCaption(platform::upperCase(path.substr(slash + 1)));
  program.CurrentFolder = path.substr(0, slash + 1);
}

void ShowUserGreeting(Program& program) {
  if (program.User.empty()) return;
  const forms::Label& label = program.ZodiViva().Label1;
  label.setCaption(program.User == "K7" ? "オレ様モードで起動." : "User: " + program.User);
}

void wireSelection(Program& program, MainWindow& main) {
  for (const forms::Image& slot : main.Image1) {
    // The handlers keep references to the program and to the slot itself, so both must outlive
    // them and the slots must stay in place.
    slot.onMouseDown = [&program, &slot](const forms::MouseEvent&) {
      if (!holdsFile(slot)) return;
      slot.setBorderStyle(1);
      PlayWave(program, "CLICK.WAV");
    };
    slot.onMouseUp = [&slot](const forms::MouseEvent&) { slot.setBorderStyle(0); };
    slot.onClick = [&program, &slot] {
      if (holdsFile(slot)) selectSlot(program, slot);
    };
    slot.onDragOut = [&slot] { return draggedSlot(slot); };
  }
  main.Label1.onClick = [&program, &main] { onLabel1Click(program, main); };
}

}  // namespace varnelo
