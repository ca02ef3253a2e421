#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "forms/form.h"
#include "forms/runtime.h"

namespace varnelo {

constexpr int kSlotCount = 12;
// The tag of a slot that shows no file.
inline constexpr const char* kNoData = "No Data";

// The main window's client area.
constexpr int kMainWidth = 4695;
constexpr int kMainHeight = 2940;

// Each window is declared once: its handle names every control of its layout, and the
// window's constructor (in its *_layout.cpp) is its layout table, one row a control, each
// row adding its control to the window and binding the handle's entry to it.

// A picture button of the main window: the image that the user presses and the hidden images
// that hold its looks. A button that does not follow the lamp has no off look. Bound by the
// window's table of picture buttons, which adds the looks behind every button.
struct PictureButton {
  forms::Control* image = nullptr;
  forms::Control* up = nullptr;
  forms::Control* down = nullptr;
  forms::Control* off = nullptr;
};

struct MainWindow {
  explicit MainWindow(forms::Form& form);
  static const forms::FormSpec& spec();
  // The picture buttons in the order of the layout.
  std::vector<PictureButton*> pictureButtons();

  forms::Form& form;
  forms::Control& Picture1;
  forms::Control& Picture2;
  forms::Control& Drive1;
  forms::Control& Dir1;
  forms::Control& Image2;
  forms::Control& Label1;
  std::array<std::reference_wrapper<forms::Control>, kSlotCount> Image1;
  forms::Control& cmdSend;
  forms::Control& Line1;
  forms::Control& Line2;
  forms::Control& Line3;
  forms::Control& Line4;
  forms::Control& Shape1;
  PictureButton cmdExitImg, setImg, cmdHelpImg, cmdAboutImg, ScanBImg, ScanFImg, cmdClipImg,
      cmdResetImg, cmdIconicImg, cmdZoomImg;
};

struct ZoomWindow {
  explicit ZoomWindow(forms::Form& form);
  static const forms::FormSpec& spec();

  forms::Form& form;
  forms::Control& ZmImage1;
  forms::Control& clipBitMap1;
};

struct SettingsWindow {
  explicit SettingsWindow(forms::Form& form);
  static const forms::FormSpec& spec();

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
  forms::Control& Shape1;
  forms::Control& Line2;
  forms::Control& Line3;
  std::array<std::reference_wrapper<forms::Control>, 4> Line1;
};

// A window of the program through its handle: opened, found and closed by it, never by name.
// The handle is bound when the runtime builds the window and dropped when it destroys it.
template <class Window>
class WindowHandle {
 public:
  explicit WindowHandle(forms::Runtime& forms) : forms_(forms) {}

  // The window's name, as its declaration gives it.
  static std::string_view name() { return Window::spec().name; }
  // The window, created (and its load steps run) when it does not exist yet.
  Window& open() {
    forms_.form(name());
    return *window_;
  }
  // The window when it exists, without creating it.
  Window* existing() { return window_ ? &*window_ : nullptr; }
  // Runs its unload steps and destroys it; does nothing when it is not open.
  void close() { forms_.close(name()); }

  Window& bind(forms::Form& form) { return window_.emplace(form); }
  void drop() { window_.reset(); }

 private:
  forms::Runtime& forms_;
  std::optional<Window> window_;
};

}  // namespace varnelo
