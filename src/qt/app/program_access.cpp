/*
 * Builds the table that gives the program's windows their keys and spoken names. Each window has
 * one entry, found by the name in its own declaration, while controls are named by strings that
 * must match the layouts. The main and zoom windows share a set of command keys, which one helper
 * appends to each window's own. The table is made on the first request and shared from then on.
 */
#include "qt/app/program_access.h"

#include "program/windows.h"

namespace qt {

namespace {

// The windows' names as their declarations give them.
const std::string_view kMain = varnelo::MainWindow::spec().name;
const std::string_view kZoom = varnelo::ZoomWindow::spec().name;
// These names are set during static initialisation and makeGuide reads them, so programAccess must
// not be called from another file's static initialiser, where they could still be empty.
const std::string_view kSettings = varnelo::SettingsWindow::spec().name;

// The commands on the selected icon answer the same keys in the zoom window as in the main one.
std::vector<KeyBinding> iconCommandKeys(std::vector<KeyBinding> keys) {
  // The shared keys target kMain even when the list belongs to the zoom window, so pressing Plus
  // there works the main window's cmdZoomImg. They go after the window's own keys, giving 4 + 4 =
  // 8 bindings for the main window and 1 + 4 = 5 for the zoom window.
  keys.insert(keys.end(), {{Key::Plus, kMain, "cmdZoomImg"},
                           {Key::Copy, kMain, "cmdClipImg"},
                           {Key::Escape, kMain, "cmdResetImg"},
                           {Key::Help, kMain, "cmdHelpImg"}});
  return keys;
}

// Return and Space in the main window name no control, unlike the paging keys. Return in the zoom
// window states DoubleClick, while the other bindings leave the gesture at its default. The
// settings window gets a name for Text1 only and no keys.
AccessGuide makeGuide() {
  return {
      {.window = kMain,
       .keys = iconCommandKeys({{Key::Return, kMain, {}},
                                {Key::Space, kMain, {}},
                                {Key::PageDown, kMain, "ScanFImg"},
                                {Key::PageUp, kMain, "ScanBImg"}}),
       .grid = SlotGrid{"Image1", 4},
       .names = {{"cmdExitImg", "Exit"},
                 {"setImg", "Settings"},
                 {"cmdHelpImg", "Help"},
                 {"cmdAboutImg", "About"},
                 {"ScanBImg", "Previous page"},
                 {"ScanFImg", "Next page"},
                 {"cmdClipImg", "Copy"},
                 {"cmdResetImg", "Reset"},
                 {"cmdIconicImg", "Minimise or restore"},
                 {"cmdZoomImg", "Zoom"},
                 {"cmdSend", "Send"},
                 {"Image2", "About Varnelo"},
                 {"Drive1", "Drive"},
                 {"Dir1", "Folder"},
                 {"Picture1", "Tool panel"},
                 {"Picture2", "Command panel"}}},
      {.window = kZoom,
       .keys = iconCommandKeys({{Key::Return, kZoom, "ZmImage1", Gesture::DoubleClick}})},
      {.window = kSettings, .names = {{"Text1", "Icon Editor"}}},
  };
}

}  // namespace

const AccessGuide& programAccess() {
  static const AccessGuide guide = makeGuide();
  return guide;
}

}  // namespace qt
