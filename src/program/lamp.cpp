/*
 * Picks a picture button's resting look from the lamp's fill colour, read afresh on each call, so
 * callers change the colour first and update afterwards.
 */
#include "program/lamp.h"

namespace varnelo {

bool lampLit(Program& program) { return program.ZodiViva().Shape1.fillColor() == forms::kGreen; }

void showRestLook(Program& program, PictureButton& button) {
  const bool off = button.off && !lampLit(program);
  button.image->setPicture((off ? button.off : button.up)->picture());
}

void UpdateCmdImgs(Program& program) {
  for (PictureButton* button : program.ZodiViva().pictureButtons()) {
    if (button->off) showRestLook(program, *button);
  }
}

}  // namespace varnelo
