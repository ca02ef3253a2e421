/*
 * Drives the picture buttons from one table whose rows name a button, an optional click sound and
 * a command. wireButton turns a row into four handlers: a press shows the down look, a drag
 * switches looks as the pointer leaves and returns, a release restores the rest look, and a click
 * runs the command.
 */
#include "shell/image_buttons.h"

#include <string_view>

#include "browser/page_view.h"
#include "program/lamp.h"
#include "shell/commands.h"
#include "shell/help_about.h"
#include "sound/play_wave.h"

namespace varnelo {

namespace {

// What a picture button does: its looks are bound with the main window.
struct ButtonAction {
  PictureButton MainWindow::*button;
  std::string_view clickSound;  // played, with the zoom window focused, while the lamp is lit
  void (*command)(Program&);
  bool paging = false;
};

// The handlers keep references to these rows, so the table must outlive the window; at namespace
// scope it does. An empty sound means that the click plays nothing here.
const ButtonAction kButtons[] = {
    {&MainWindow::cmdHelpImg, {}, cmdHelp},
    {&MainWindow::cmdAboutImg, {}, cmdAbout},
    {&MainWindow::cmdExitImg, {}, cmdExit},
    {&MainWindow::setImg, {}, cmdSet},
    {&MainWindow::cmdZoomImg, "ZOOM.WAV", cmdZoom},
    {&MainWindow::cmdClipImg, "CLIP.WAV", cmdClip},
    {&MainWindow::cmdIconicImg, {}, cmdIconic},
    {&MainWindow::cmdResetImg, {}, cmdReset},
    {&MainWindow::ScanBImg, {}, ShowPreviousPage, true},
    {&MainWindow::ScanFImg, {}, ShowNextPage, true},
};

void showDownLook(PictureButton& button) { button.image->setPicture(button.down->picture()); }

bool outside(const forms::Image& image, const forms::MouseEvent& event) {
  // The far edges count as inside: on an image 300 wide, x = 300 is in and 301 is out.
  return event.x < 0 || event.x > image.width() || event.y < 0 || event.y > image.height();
}

void wireButton(Program& program, MainWindow& main, const ButtonAction& action) {
  PictureButton& button = main.*action.button;
  const forms::Image& image = *button.image;
  image.onMouseDown = [&main, &button, &action](const forms::MouseEvent&) {
    if (action.paging) main.Label1.setCaption("Now Loading...");
    showDownLook(button);
  };
  image.onMouseMove = [&program, &image, &button](const forms::MouseEvent& event) {
    if (event.button != forms::kLeftButton) return;
    if (outside(image, event)) {
      showRestLook(program, button);
    } else {
      showDownLook(button);
    }
  };
  image.onMouseUp = [&program, &button, &action](const forms::MouseEvent&) {
    showRestLook(program, button);
    // Replaces the "Now Loading..." text that the press put in Label1.
    if (action.paging) ShowPageStatus(program);
  };
  image.onClick = [&program, &image, &action] {
    // cmdZoom and cmdClip test the lamp as well, so no sound is played for a click that they would
    // ignore.
    if (!action.clickSound.empty() && lampLit(program)) {
      PlayWave(program, std::string(action.clickSound));
      program.ZmForm().form.setFocus();
    }
    image.refresh();
    // Runs last because cmdExit closes the main window; nothing after it should count on the image
    // still being there.
    action.command(program);
  };
}

}  // namespace

void wireImageButtons(Program& program, MainWindow& main) {
  for (const ButtonAction& action : kButtons) wireButton(program, main, action);
}

}  // namespace varnelo
