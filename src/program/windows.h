#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "forms/control_views.h"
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
  std::optional<forms::Image> image, up, down, off;
};

struct MainWindow {
  explicit MainWindow(forms::Form& form);
  static const forms::FormSpec& spec();
  // The picture buttons in the order of the layout.
  std::vector<PictureButton*> pictureButtons();

  forms::Form& form;
  forms::PictureBox Picture1;
  forms::PictureBox Picture2;
  forms::DriveList Drive1;
  forms::FolderList Dir1;
  forms::Image Image2;
  forms::Label Label1;
  std::array<forms::Image, kSlotCount> Image1;
  forms::CommandButton cmdSend;
  forms::Line Line1;
  forms::Line Line2;
  forms::Line Line3;
  forms::Line Line4;
  forms::Shape Shape1;
  PictureButton cmdExitImg, setImg, cmdHelpImg, cmdAboutImg, ScanBImg, ScanFImg, cmdClipImg,
      cmdResetImg, cmdIconicImg, cmdZoomImg;
};

struct ZoomWindow {
  explicit ZoomWindow(forms::Form& form);
  static const forms::FormSpec& spec();

  forms::Form& form;
  forms::Image ZmImage1;
  forms::PictureBox clipBitMap1;
};

struct SettingsWindow {
  explicit SettingsWindow(forms::Form& form);
  static const forms::FormSpec& spec();

  forms::Form& form;
  forms::Label Label1;
  forms::TextBox Text1;
  forms::Frame Frame1;
  forms::OptionButton Option1;
  forms::OptionButton Option2;
  forms::OptionButton Option3;
  forms::CheckBox Check2;
  forms::CheckBox Check1;
  forms::CommandButton cmdSetOk;
  forms::CommandButton cmdCan;
  forms::Shape Shape1;
  forms::Line Line2;
  forms::Line Line3;
  std::array<forms::Line, 4> Line1;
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
