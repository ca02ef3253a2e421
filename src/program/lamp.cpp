#include "program/lamp.h"

namespace varnelo {

namespace {

void ShowLook(forms::Form& main, forms::Control& image, std::string_view look) {
  image.setPicture(main.control(look).picture());
}

}  // namespace

bool LampLit(Program& program) {
  return program.ZodiViva().control("Shape1").fillColor() == forms::kGreen;
}

void UpdateCmdImgs(Program& program) {
  forms::Form& main = program.ZodiViva();
  bool lit = LampLit(program);
  ShowLook(main, main.control("cmdClipImg"), lit ? "cmdClipImgUp" : "cmdClipImgOff");
  ShowLook(main, main.control("cmdResetImg"), lit ? "cmdResetImgUp" : "cmdResetImgOff");
  ShowLook(main, main.control("cmdIconicImg"), lit ? "cmdIconicImgUp" : "cmdIconicImgOff");
  ShowLook(main, main.control("cmdZoomImg"), lit ? "cmdZoomImgUp" : "cmdZoomImgOff");
}

}  // namespace varnelo
