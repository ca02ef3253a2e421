/*
 * Runs the settings window: loading fills the controls from Program, the text box and the font
 * options write back to Program as they change, and two buttons end it. A font click alters
 * program.FontName at once, so the load keeps the earlier name in PreviousFontName. cmdCan
 * restores that name, and cmdSetOk compares with it to see whether the main window needs the new
 * font.
 */
#include "settings/settings_window.h"

#include <array>

#include "program/font_names.h"
#include "settings/font_styles.h"
#include "settings/settings_file.h"
#include "sound/play_wave.h"
#include "zoom/zoom_window.h"

namespace varnelo {

namespace {

// The three font style options, in the order of kFontStyles.
std::array<forms::OptionButton*, 3> styleOptions(SettingsWindow& settings) {
  return {&settings.Option1, &settings.Option2, &settings.Option3};
}

// Records the style in Program but changes the font of this window's controls only; the main
// window follows when cmdSetOk is clicked.
void applyStyleToSettings(Program& program, SettingsWindow& settings, const std::string& style) {
  program.FontName = style;
  std::string font = fontOfStyle(style);
  // The fold calls setFontName on each argument in turn, whatever its control type. A control
  // added to the window follows the font only if it is added to the call below.
  const auto setFontName = [&font](const auto&... controls) { (controls.setFontName(font), ...); };
  setFontName(settings.Label1, settings.Text1, settings.Check1, settings.Check2, settings.cmdSetOk,
              settings.cmdCan, settings.Frame1, settings.Option1, settings.Option2,
              settings.Option3);
}

bool ticked(const forms::CheckBox& box) { return box.value() == 1; }

void loadSettingsWindow(Program& program, SettingsWindow& settings) {
  // A position never set puts the window at the screen's left or top edge.
  settings.form.setLeft(program.SetLeft.value_or(0));
  settings.form.setTop(program.SetTop.value_or(0));
  settings.Check1.setValue(program.SaveFlag == 1 ? 1 : 0);
  bool soundOn = program.Sound == "Yes";
  settings.Check2.setValue(soundOn ? 1 : 0);
  settings.Check2.setCaption(soundOn ? "Sound (ON)" : "Sound (OFF)");
  program.PreviousFontName = program.FontName;
  // The index into kFontStyles is also the index into styleOptions, so both must keep the same
  // order. A name that is no known style leaves the options and fonts as laid out.
  if (const std::optional<std::size_t> style = fontStyleIndex(program.FontName)) {
    styleOptions(settings)[*style]->setValue(-1);
    applyStyleToSettings(program, settings, program.FontName);
  }
  PlayWave(program, "PO.WAV");
}

void rememberPosition(Program& program, SettingsWindow& settings) {
  program.SetLeft = settings.form.left();
  program.SetTop = settings.form.top();
}

// Only the font name is put back. The window's place and the state of Check1 stay in Program, and
// nothing is written to the file.
void onCmdCanClick(Program& program, SettingsWindow& settings) {
  rememberPosition(program, settings);
  program.SaveFlag = ticked(settings.Check1) ? 1 : 0;
  if (program.FontName != program.PreviousFontName) program.FontName = program.PreviousFontName;
  program.settingsWindow.close();
}

// fullSave reads Program's fields, not the windows, so the places of all three windows and the
// editor's name are gathered before it runs.
void saveWithLoading(Program& program, SettingsWindow& settings) {
  program.SaveFlag = 1;
  rememberZoomPlace(program, program.ZmForm());
  program.MainLeft = program.ZodiViva().form.left();
  program.MainTop = program.ZodiViva().form.top();
  rememberPosition(program, settings);
  program.Editor = settings.Text1.text();
  fullSave(program);
}

void onCmdSetOkClick(Program& program, SettingsWindow& settings) {
  // Set before either save, so that a full save sees the new choice.
  program.Sound = ticked(settings.Check2) ? "Yes" : "No";
  if (ticked(settings.Check1)) {
    saveWithLoading(program, settings);
  } else {
    program.SaveFlag = 0;
    rememberPosition(program, settings);
    shortSave(program);
  }
  if (program.FontName != program.PreviousFontName && isFontStyle(program.FontName)) {
    applyFontToMainWindow(program, program.FontName);
  }
  program.settingsWindow.close();
}

}  // namespace

void buildSettingsWindow(Program& program, SettingsWindow& settings) {
  settings.form.onLoad = [&program, &settings] { loadSettingsWindow(program, settings); };
  // Refills the box whenever the window becomes active. The change handler below keeps
  // program.Editor in step with the typing, so typed text is not lost by this.
  settings.form.onActivate = [&program, &settings] { settings.Text1.setText(program.Editor); };
  settings.Text1.onChange = [&program, &settings] { program.Editor = settings.Text1.text(); };
  const forms::CheckBox& sound = settings.Check2;
  // The capture names the control itself, not the local reference, so it stays valid after this
  // function returns, for as long as the window's controls exist.
  sound.onClick = [&sound] {
    sound.setCaption(sound.value() == 1 ? "Sound (ON)" : "Sound (OFF)");
  };
  for (std::size_t k = 0; k < kFontStyles.size(); ++k) {
    const forms::OptionButton& option = *styleOptions(settings)[k];
    // k is copied because the loop variable is gone by the time of a click. The value test skips a
    // click that leaves the option unselected.
    option.onClick = [&program, &settings, &option, k] {
      if (option.value() != 0) applyStyleToSettings(program, settings, std::string(kFontStyles[k].code));
    };
  }
  settings.cmdCan.onClick = [&program, &settings] { onCmdCanClick(program, settings); };
  settings.cmdSetOk.onClick = [&program, &settings] { onCmdSetOkClick(program, settings); };
}

}  // namespace varnelo
