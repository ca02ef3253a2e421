/*
 * Brings the program up and opens paths from the command line or dropped on the main window.
 * loadMainWindow first works out the folder and INI names, then takes the settings from the file
 * or from built-in values, and opens the given path last. The path steps run under forms::attempt
 * with startupTrap as handler, so a bad path ends in a message and the program folder rather than
 * breaking off the start-up.
 */
#include "shell/startup.h"

#include "browser/folder_scan.h"
#include "browser/selection.h"
#include "forms/error.h"
#include "platform/system/filesystem.h"
#include "program/font_names.h"
#include "program/lamp.h"
#include "program/load_picture.h"
#include "settings/font_styles.h"
#include "settings/settings_file.h"
#include "shell/commands.h"

namespace varnelo {

namespace {

struct Centred {
  int left;
  int top;
};

// On a screen of 15360 by 11520 twips this gives left (15360 - 4695) / 2 = 5332 and top (11520 -
// 2940) / 2 = 4290. A screen smaller than the window gives negative values.
Centred centredPosition(Program& program) {
  return {(program.sys.screen.widthTwips() - kMainWidth) / 2,
          (program.sys.screen.heightTwips() - kMainHeight) / 2};
}

// The program folder without the final "/" that ProgramFolder adds, except for the root.
std::string plainProgramFolder(Program& program) { return program.sys.programFile.folder; }

// The start-up error trap: the message naming PATH, then the browser on the program folder.
void startupTrap(Program& program, const std::string& path) {
  MainWindow& main = program.ZodiViva();
  program.sys.dialogs.message("Not Found \"" + path + "\" [Path]", applicationTitle(program),
                              platform::MessageIcon::Exclamation);
  // The handler is empty on purpose: if the program folder fails too, there is no second message
  // and no return into this trap.
  forms::attempt([&] { main.Dir1.setPath(plainProgramFolder(program)); }, [] {});
  main.Drive1.setDrive(main.Dir1.path());
}

// Opens the start folder in the browser: the folder list's change scans it when it was showing
// another one.
void openStartFolder(Program& program, const std::string& startDir) {
  MainWindow& main = program.ZodiViva();
  auto trap = [&] { startupTrap(program, startDir); };
  // The two steps have separate attempts, so the drive is set even after the folder failed; it
  // then follows the folder that the trap chose.
  forms::attempt([&] { main.Dir1.setPath(startDir); }, trap);
  forms::attempt([&] { main.Drive1.setDrive(main.Dir1.path()); }, trap);
}

// A folder named on the command line is opened as a start folder, and scanned even when the
// folder list already shows it: the user asked to browse it.
void openCommandLineFolder(Program& program, const std::string& folder) {
  const platform::Result<std::string> opened = program.sys.files.openableFolder(folder);
  // Has to be worked out before openStartFolder, after which the list would show the folder in any
  // case. Without the test, a folder already shown would not be scanned, or a newly opened one
  // would be scanned twice.
  const bool shown = opened && *opened == program.ZodiViva().Dir1.path();
  openStartFolder(program, folder);
  if (shown) ScanFolder(program);
}

void loadSettings(Program& program, bool readStartDir, Centred centred) {
  forms::Form& main = program.ZodiViva().form;
  program.SaveFlag = 1;
  readProgramValues(program, centred.left, centred.top);
  if (isFontStyle(program.FontName)) ApplyFontStyle(program, program.FontName);
  // Skipped when there is a command line, whose own path is opened later by loadMainWindow.
  if (readStartDir) openStartFolder(program, readStartFolder(program, plainProgramFolder(program)));
  // The dereference needs a value, which readProgramValues has put there, the centred one if the
  // file had none.
  main.setLeft(*program.MainLeft);
  main.setTop(*program.MainTop);
  main.show();
}

// Places the other two windows relative to the centred main one: with left 5332 and top 4290, the
// zoom window goes to 3532, 3290 and the settings window to 3532, 3190. The main window is not
// shown here, unlike in loadSettings; startProgram does that after the load.
void useBuiltInSettings(Program& program, Centred centred) {
  forms::Form& main = program.ZodiViva().form;
  program.SaveFlag = 0;
  main.setLeft(centred.left);
  main.setTop(centred.top);
  program.ZmForm().form.setLeft(centred.left - 1800);
  program.ZmForm().form.setTop(centred.top - 1000);
  program.SetForm().form.setLeft(centred.left - 1800);
  program.SetForm().form.setTop(centred.top - 1100);
  program.Editor = "ICONEDIT.EXE";
  program.FontName = kDefaultFontStyle;
}

// Opens the icon file named on the command line like a selected icon.
void openCommandLineFile(Program& program, const std::string& commandLine) {
  MainWindow& main = program.ZodiViva();
  auto trap = [&] { startupTrap(program, commandLine); };
  // Gives each action its own attempt, so that after a failure and its message the remaining steps
  // still run.
  auto step = [&](auto&& action) { forms::attempt(action, trap); };
  ZoomWindow& zoom = program.ZmForm();
  zoom.form.show();
  main.Shape1.setFillColor(forms::kGreen);
  step([&] { zoom.ZmImage1.setPicture(loadPicture(program, commandLine)); });
  showZoomedFile(program, commandLine);
  step([&] { main.Dir1.setPath(program.CurrentFolder); });
  step([&] { main.Drive1.setDrive(main.Dir1.path()); });
  ScanFolder(program);
}

}  // namespace

void loadMainWindow(Program& program) {
  MainWindow& main = program.ZodiViva();
  program.ProgramVersion = kProgramVersion;
  const std::string commandLine = program.sys.programFile.commandLine;
  const bool commandLineFolder =
      !commandLine.empty() && program.sys.files.isFolder(commandLine);
  // Whatever is not a folder counts as a file, even a path that does not exist; it is left to the
  // picture load to find that out.
  const bool commandLineFile = !commandLine.empty() && !commandLineFolder;
  program.ProgramFolder = program.sys.programFile.folder;
  // "/opt/app" becomes "/opt/app/", while the root "/" stays as it is, so file names can be
  // appended directly.
  if (!program.ProgramFolder.ends_with('/')) program.ProgramFolder += '/';
  // Must be set before loadsAtStartUp, which already reads from this file.
  program.IniFileName = program.sys.programFile.baseName + ".ini";
  const Centred centred = centredPosition(program);
  if (loadsAtStartUp(program)) {
    loadSettings(program, commandLine.empty(), centred);
  } else {
    useBuiltInSettings(program, centred);
  }
  if (commandLineFolder) openCommandLineFolder(program, commandLine);
  main.Label1.setCaption("Varnelo " + program.ProgramVersion);
  if (commandLineFile) openCommandLineFile(program, commandLine);
  // Comes after the path steps, since opening a file changes the colour of Shape1; cmdReset keeps
  // the same order.
  UpdateCmdImgs(program);
  ShowUserGreeting(program);
}

void openDroppedPath(Program& program, const std::string& path) {
  if (program.sys.files.isFolder(path)) {
    openCommandLineFolder(program, path);
  } else {
    openCommandLineFile(program, path);
  }
  UpdateCmdImgs(program);
}

void resizeMainWindow(Program& program) {
  forms::Form& main = program.ZodiViva().form;
  if (main.windowState() == forms::kMinimized) {
    main.setCaption("Version " + program.ProgramVersion);
  } else {
    main.setCaption("Varnelo");
  }
}

void unloadMainWindow(Program& program) { cmdExit(program); }

}  // namespace varnelo
