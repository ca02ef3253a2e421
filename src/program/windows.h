#pragma once

#include <array>
#include <functional>
#include <optional>

#include "forms/form.h"

namespace varnelo {

constexpr int kSlotCount = 12;

// A picture button of the main window: the image that the user presses and the hidden images
// that hold its looks. A button that does not follow the lamp has no off look.
struct PictureButton {
  forms::Control& image;
  forms::Control& up;
  forms::Control& down;
  forms::Control* off;
};

// The controls of each window that the program reaches, by their names in the window's layout,
// bound once when the window is built.
struct MainWindow {
  explicit MainWindow(forms::Form& form);
  // The ten picture buttons in the order of the layout.
  std::array<PictureButton*, 10> pictureButtons();

  forms::Form& form;
  forms::Control& Picture1;
  forms::Control& Picture2;
  forms::Control& Drive1;
  forms::Control& Dir1;
  forms::Control& Image2;
  forms::Control& Label1;
  std::array<std::reference_wrapper<forms::Control>, kSlotCount> Image1;
  forms::Control& cmdSend;
  forms::Control& Shape1;
  PictureButton cmdExitImg, setImg, cmdHelpImg, cmdAboutImg, ScanBImg, ScanFImg, cmdClipImg,
      cmdResetImg, cmdIconicImg, cmdZoomImg;
};

struct ZoomWindow {
  explicit ZoomWindow(forms::Form& form);

  forms::Form& form;
  forms::Control& ZmImage1;
  forms::Control& clipBitMap1;
};

struct SettingsWindow {
  explicit SettingsWindow(forms::Form& form);

  forms::Form& form;
  forms::Control& Label1;
  forms::Control& Text1;
  forms::Control& Frame1;
  forms::Control& Option1;
  forms::Control& Option2;
  forms::Control& Option3;
  forms::Control& Check2;
  forms::Control& Check1;
  forms::Control& cmdSetOk;
  forms::Control& cmdCan;
};

// The handle of a window while the window exists: bound when it is built, dropped when it is
// destroyed.
template <class Window>
class WindowHandle {
 public:
  Window& bind(forms::Form& form) { return window_.emplace(form); }
  void drop() { window_.reset(); }
  Window* get() { return window_ ? &*window_ : nullptr; }

 private:
  std::optional<Window> window_;
};

}  // namespace varnelo
