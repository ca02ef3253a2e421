#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/runtime.h"
#include "platform/formats/profile.h"
#include "platform/system/clipboard.h"
#include "platform/system/clock.h"
#include "platform/system/dialogs.h"
#include "platform/system/filesystem.h"
#include "platform/system/keystrokes.h"
#include "platform/system/launcher.h"
#include "platform/system/pictures.h"
#include "platform/system/program_file.h"
#include "platform/system/screen.h"
#include "platform/system/sound.h"
#include "program/windows.h"

namespace varnelo {

// The program's version, as the status label and the application title show it.
inline constexpr std::string_view kProgramVersion = "0.6c";

// The system services the program asks for.
struct Services {
  platform::ProgramFile programFile;
  platform::Screen& screen;
  platform::Clock& clock;
  platform::Profile& profile;
  platform::Dialogs& dialogs;
  platform::Sound& sound;
  platform::Clipboard& clipboard;
  platform::Launcher& launcher;
  platform::Keystrokes& keystrokes;
  platform::FileSystem& files;
  platform::Pictures& pictures;
};

// The program-wide values that the handlers share, and what they reach the system through.
struct Program {
  forms::Runtime& forms;
  Services& sys;

  // Start-up values.
  std::string ProgramVersion;
  std::string ProgramFolder;
  std::string IniFileName;

  // Settings values; an unset position counts as 0 when a window is placed by it. Positions
  // are 32-bit: a desktop of two wide screens is more than 32767 twips across.
  std::int16_t SaveFlag = 0;
  std::string Sound;
  std::string User;
  std::string Editor;
  std::int16_t ZmStyle = 0;
  std::string FontName;
  std::optional<std::int32_t> MainLeft, MainTop, ZmLeft, ZmTop, SetLeft, SetTop;
  std::string PreviousFontName;

  // Browser state: IconFiles(0) exists and is never used.
  std::vector<std::string> IconFiles{""};
  std::int16_t IconCount = 0;
  std::int16_t PageStart = 0;
  std::string CurrentFolder;
  // The drive-not-ready recovery runs once at a time: when the program's own drive cannot be
  // read either, the nested change it raises must not recover again.
  bool recoveringDrive = false;

  // The windows' handles, each while its window exists.
  WindowHandle<MainWindow> mainWindow{forms};
  WindowHandle<ZoomWindow> zoomWindow{forms};
  WindowHandle<SettingsWindow> settingsWindow{forms};

  // Each window, created (and its load steps run) when it does not exist yet.
  MainWindow& ZodiViva() { return mainWindow.open(); }
  ZoomWindow& ZmForm() { return zoomWindow.open(); }
  SettingsWindow& SetForm() { return settingsWindow.open(); }
  // The zoom window when it exists, without creating it.
  ZoomWindow* existingZmForm() { return zoomWindow.existing(); }
};

// The application title of message boxes: "Varnelo 0.6c".
std::string applicationTitle(const Program& program);

}  // namespace varnelo
