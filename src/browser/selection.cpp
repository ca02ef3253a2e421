#include "browser/selection.h"

#include "browser/page_view.h"
#include "platform/letter_case.h"
#include "program/lamp.h"
#include "sound/play_wave.h"

namespace varnelo {

namespace {

bool HoldsFile(const forms::Control& slot) { return slot.tag() != "No Data"; }

void SelectSlot(Program& program, forms::Control& slot) {
  program.ZodiViva().control("Shape1").setFillColor(forms::kGreen);
  forms::Form& zoom = program.ZmForm();
  zoom.show();
  forms::Control& image = zoom.control("ZmImage1");
  image.setPicture(slot.picture());
  zoom.control("clipBitMap1").setPicture(slot.picture());
  zoom.setIcon(slot.picture());
  image.setDragIcon(slot.picture());
  image.setTag(slot.tag());
  SplitSelectedPath(program);
  UpdateCmdImgs(program);
}

void UnfoldStatus(Program& program, forms::Form& main, forms::Control& label) {
  main.control("Dir1").setHeight(1155);
  label.setWidth(4290);
  label.setCaption(program.CurrentFolder);
  label.setTag("Yes");
  if (program.User == "K7" && LampLit(program)) main.control("cmdSend").setVisible(true);
}

void FoldStatus(Program& program, forms::Form& main, forms::Control& label) {
  main.control("Dir1").setHeight(1380);
  label.setWidth(2055);
  label.setTag("No");
  main.control("cmdSend").setVisible(false);
  ShowPageStatus(program);
}

void Label1Click(Program& program, forms::Form& main) {
  forms::Control& label = main.control("Label1");
  if (label.tag() == "No") {
    UnfoldStatus(program, main, label);
  } else if (label.tag() == "Yes") {
    FoldStatus(program, main, label);
  }
}

}  // namespace

void SplitSelectedPath(Program& program) {
  forms::Form& zoom = program.ZmForm();
  const std::string path = zoom.control("ZmImage1").tag();
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return;
  zoom.setCaption(platform::upperCase(path.substr(slash + 1)));
  program.CurrentFolder = path.substr(0, slash + 1);
}

void ShowUserGreeting(Program& program) {
  if (program.User.empty()) return;
  forms::Control& label = program.ZodiViva().control("Label1");
  label.setCaption(program.User == "K7" ? "オレ様モードで起動." : "User: " + program.User);
}

void WireSelection(Program& program, forms::Form& main) {
  for (int k = 0; k < kSlotCount; ++k) {
    forms::Control& slot = main.control("Image1", k);
    slot.onMouseDown = [&program, &slot](const forms::MouseEvent&) {
      if (!HoldsFile(slot)) return;
      slot.setBorderStyle(1);
      PlayWave(program, "CLICK.WAV");
    };
    slot.onMouseUp = [&slot](const forms::MouseEvent&) { slot.setBorderStyle(0); };
    slot.onClick = [&program, &slot] {
      if (HoldsFile(slot)) SelectSlot(program, slot);
    };
  }
  main.control("Label1").onClick = [&program, &main] { Label1Click(program, main); };
}

}  // namespace varnelo
