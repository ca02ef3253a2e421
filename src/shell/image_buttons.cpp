#include "shell/image_buttons.h"

#include <functional>
#include <string_view>

#include "browser/page_view.h"
#include "program/lamp.h"
#include "shell/commands.h"
#include "shell/help_about.h"
#include "sound/play_wave.h"

namespace varnelo {

namespace {

struct PictureButton {
  std::string_view name;
  std::string_view upLook;
  std::string_view downLook;
  std::string_view offLook;  // empty: the button does not follow the lamp
  std::string_view clickSound;  // played, with the zoom window focused, while the lamp is lit
  void (*command)(Program&);
  bool paging = false;
};

const PictureButton kButtons[] = {
    {"cmdHelpImg", "cmdHelpImgUp", "cmdHelpImgDwn", {}, {}, cmdHelp},
    {"cmdAboutImg", "cmdAboutImgUp", "cmdAboutImgDwn", {}, {}, cmdAbout},
    {"cmdExitImg", "cmdExitImgUp", "cmdExitImgDwn", {}, {}, cmdExit},
    {"setImg", "setImgUp", "setImgDwn", {}, {}, cmdSet},
    {"cmdZoomImg", "cmdZoomImgUp", "cmdZoomImgDwn", "cmdZoomImgOff", "ZOOM.WAV", cmdZoom},
    {"cmdClipImg", "cmdClipImgUp", "cmdClipImgDwn", "cmdClipImgOff", "CLIP.WAV", cmdClip},
    {"cmdIconicImg", "cmdIconicImgUp", "cmdIconicImgDwn", "cmdIconicImgOff", {}, cmdIconic},
    {"cmdResetImg", "cmdResetImgUp", "cmdResetImgDwn", "cmdResetImgOff", {}, cmdReset},
    {"ScanBImg", "ScanBImgUp", "ScanBImgDn", {}, {}, ShowPreviousPage, true},
    {"ScanFImg", "ScanFImgUp", "ScanFImgDn", {}, {}, ShowNextPage, true},
};

void ShowLook(forms::Form& main, forms::Control& image, std::string_view look) {
  image.setPicture(main.control(look).picture());
}

void ShowRestLook(Program& program, forms::Control& image, const PictureButton& button) {
  bool disabled = !button.offLook.empty() && !LampLit(program);
  ShowLook(program.ZodiViva(), image, disabled ? button.offLook : button.upLook);
}

bool Outside(const forms::Control& image, const forms::MouseEvent& event) {
  return event.x < 0 || event.x > image.width() || event.y < 0 || event.y > image.height();
}

void Wire(Program& program, forms::Form& main, const PictureButton& button) {
  forms::Control& image = main.control(button.name);
  image.onMouseDown = [&program, &main, &image, &button](const forms::MouseEvent&) {
    if (button.paging) main.control("Label1").setCaption("Now Loading...");
    ShowLook(main, image, button.downLook);
  };
  image.onMouseMove = [&program, &main, &image, &button](const forms::MouseEvent& event) {
    if (event.button != forms::kLeftButton) return;
    if (Outside(image, event)) {
      ShowRestLook(program, image, button);
    } else {
      ShowLook(main, image, button.downLook);
    }
  };
  image.onMouseUp = [&program, &image, &button](const forms::MouseEvent&) {
    ShowRestLook(program, image, button);
    if (button.paging) ShowPageStatus(program);
  };
  image.onClick = [&program, &image, &button] {
    if (!button.clickSound.empty() && LampLit(program)) {
      PlayWave(program, std::string(button.clickSound));
      program.ZmForm().setFocus();
    }
    image.refresh();
    button.command(program);
  };
}

}  // namespace

void WireImageButtons(Program& program, forms::Form& main) {
  for (const PictureButton& button : kButtons) Wire(program, main, button);
}

}  // namespace varnelo
