/*
 * The lamp's fill colour is itself the state: looks are worked out from it at each call, so a
 * colour change shows on the buttons only after UpdateCmdImgs runs.
 */
#include "program/lamp.h"

namespace varnelo {

bool LampLit(Program& program) { return program.ZodiViva().Shape1.fillColor() == forms::kGreen; }

void ShowRestLook(Program& program, PictureButton& button) {
  const bool off = button.off && !LampLit(program);
  button.image->setPicture((off ? button.off : button.up)->picture());
}

void UpdateCmdImgs(Program& program) {
  for (PictureButton* button : program.ZodiViva().pictureButtons()) {
    // Buttons without an off look keep whatever look they show now.
    if (button->off) ShowRestLook(program, *button);
  }
}

}  // namespace varnelo
