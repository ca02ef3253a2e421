#include "settings/settings_window.h"

#include <array>

#include "browser/font_styles.h"
#include "program/font_names.h"
#include "settings/settings_file.h"
#include "sound/play_wave.h"
#include "zoom/zoom_window.h"

namespace varnelo {

using enum forms::ControlKind;

namespace {

forms::ControlSpec edgeLine(int index, int x1, int y1, int x2, int y2, forms::Colour colour) {
  return {.kind = Line, .name = "Line1", .index = index, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2,
          .border = colour, .lineWidth = 3};
}

// The three font style options, in the order of kFontStyles.
std::array<forms::Control*, 3> StyleOptions(SettingsWindow& settings) {
  return {&settings.Option1, &settings.Option2, &settings.Option3};
}

void ApplyStyleToSettings(Program& program, SettingsWindow& settings, const std::string& style) {
  program.FontName = style;
  std::string font = fontOfStyle(style);
  for (forms::Control* control :
       {&settings.Label1, &settings.Text1, &settings.Check1, &settings.Check2, &settings.cmdSetOk,
        &settings.cmdCan, &settings.Frame1, &settings.Option1, &settings.Option2,
        &settings.Option3}) {
    control->setFontName(font);
  }
}

bool Ticked(const forms::Control& box) { return box.value() == 1; }

void LoadSettingsWindow(Program& program, SettingsWindow& settings) {
  settings.form.setLeft(program.SetLeft.value_or(0));
  settings.form.setTop(program.SetTop.value_or(0));
  settings.Check1.setValue(program.SaveFlag == 1 ? 1 : 0);
  bool soundOn = program.Sound == "Yes";
  settings.Check2.setValue(soundOn ? 1 : 0);
  settings.Check2.setCaption(soundOn ? "Sound (ON)" : "Sound (OFF)");
  program.PreviousFontName = program.FontName;
  if (const std::optional<std::size_t> style = fontStyleIndex(program.FontName)) {
    StyleOptions(settings)[*style]->setValue(-1);
    ApplyStyleToSettings(program, settings, program.FontName);
  }
  PlayWave(program, "PO.WAV");
}

void RememberPosition(Program& program, SettingsWindow& settings) {
  program.SetLeft = settings.form.left();
  program.SetTop = settings.form.top();
}

void CancelClick(Program& program, SettingsWindow& settings) {
  RememberPosition(program, settings);
  program.SaveFlag = Ticked(settings.Check1) ? 1 : 0;
  if (program.FontName != program.PreviousFontName) program.FontName = program.PreviousFontName;
  program.forms.close("SetForm");
}

void SaveWithLoading(Program& program, SettingsWindow& settings) {
  program.SaveFlag = 1;
  RememberZoomPlace(program, program.ZmForm());
  program.MainLeft = program.ZodiViva().form.left();
  program.MainTop = program.ZodiViva().form.top();
  RememberPosition(program, settings);
  program.Editor = settings.Text1.text();
  FullSave(program);
}

void SaveClick(Program& program, SettingsWindow& settings) {
  program.Sound = Ticked(settings.Check2) ? "Yes" : "No";
  if (Ticked(settings.Check1)) {
    SaveWithLoading(program, settings);
  } else {
    program.SaveFlag = 0;
    RememberPosition(program, settings);
    ShortSave(program);
  }
  if (program.FontName != program.PreviousFontName && isFontStyle(program.FontName)) {
    ApplyFontToMainWindow(program, program.FontName);
  }
  program.forms.close("SetForm");
}

}  // namespace

const forms::FormSpec& settingsWindowSpec() {
  static const forms::FormSpec spec{.name = "SetForm", .caption = "Options    ", .left = 2130,
                                    .top = 2130, .width = 4005, .height = 3405,
                                    .border = forms::WindowBorder::FixedDouble,
                                    .minButton = false, .back = forms::kLightGrey};
  return spec;
}

const std::vector<forms::ControlSpec>& settingsWindowLayout() {
  static const std::vector<forms::ControlSpec> layout = {
      {.kind = Label, .name = "Label1", .left = 210, .top = 210, .width = 2940, .height = 255,
       .caption = "Icon Editor:", .font = kGothicFont, .bold = true},
      {.kind = TextBox, .name = "Text1", .left = 210, .top = 480, .width = 3585, .height = 285,
       .font = kGothicFont, .tabIndex = 3},
      {.kind = Frame, .name = "Frame1", .left = 210, .top = 900, .width = 3585, .height = 795,
       .caption = "Font", .font = kGothicFont, .bold = true, .tabIndex = 5},
      {.kind = OptionButton, .name = "Option1", .container = "Frame1", .left = 60, .top = 315,
       .width = 1155, .height = 375, .caption = "Default", .font = kGothicFont, .tabIndex = 6,
       .value = -1},
      {.kind = OptionButton, .name = "Option2", .container = "Frame1", .left = 1200, .top = 315,
       .width = 1065, .height = 375, .caption = "System", .font = kGothicFont, .tabIndex = 7},
      {.kind = OptionButton, .name = "Option3", .container = "Frame1", .left = 2250, .top = 330,
       .width = 1305, .height = 345, .caption = "Terminal", .font = kGothicFont, .tabIndex = 8},
      {.kind = CheckBox, .name = "Check2", .left = 225, .top = 1785, .width = 2760,
       .height = 375, .caption = "Sound (ON/OFF)", .font = kGothicFont, .bold = true,
       .tabIndex = 9},
      {.kind = CheckBox, .name = "Check1", .left = 225, .top = 2190, .width = 3570,
       .height = 375, .caption = "Load INI File (StartUp)", .font = kGothicFont, .bold = true,
       .tabIndex = 1},
      {.kind = CommandButton, .name = "cmdSetOk", .left = 915, .top = 2835, .width = 915,
       .height = 345, .caption = "Save", .font = kGothicFont, .points = 10.5, .bold = true,
       .tabIndex = 0},
      {.kind = CommandButton, .name = "cmdCan", .left = 2220, .top = 2835, .width = 915,
       .height = 345, .caption = "Cancel", .font = kGothicFont, .points = 10.5, .bold = true,
       .tabIndex = 2, .cancel = true},
      {.kind = Shape, .name = "Shape1", .left = 120, .top = 150, .width = 3765, .height = 2550,
       .border = forms::kWhite},
      {.kind = Line, .name = "Line2", .x1 = 120, .y1 = 150, .x2 = 120, .y2 = 2685,
       .border = forms::kDarkGrey},
      {.kind = Line, .name = "Line3", .x1 = 120, .y1 = 150, .x2 = 3870, .y2 = 150,
       .border = forms::kDarkGrey},
      edgeLine(0, 0, 0, 3990, 0, forms::kWhite),
      edgeLine(1, -30, 3390, 3990, 3390, forms::kDarkGrey),
      edgeLine(2, 0, 3375, 0, 0, forms::kWhite),
      edgeLine(3, 3990, 3390, 3990, 30, forms::kDarkGrey),
  };
  return layout;
}

void BuildSettingsWindow(Program& program, SettingsWindow& settings) {
  settings.form.onLoad = [&program, &settings] { LoadSettingsWindow(program, settings); };
  settings.form.onActivate = [&program, &settings] { settings.Text1.setText(program.Editor); };
  settings.Text1.onChange = [&program, &settings] { program.Editor = settings.Text1.text(); };
  forms::Control& sound = settings.Check2;
  sound.onClick = [&sound] {
    sound.setCaption(sound.value() == 1 ? "Sound (ON)" : "Sound (OFF)");
  };
  for (std::size_t k = 0; k < kFontStyles.size(); ++k) {
    forms::Control& option = *StyleOptions(settings)[k];
    option.onClick = [&program, &settings, &option, k] {
      if (option.value() != 0) ApplyStyleToSettings(program, settings, std::string(kFontStyles[k].code));
    };
  }
  settings.cmdCan.onClick = [&program, &settings] { CancelClick(program, settings); };
  settings.cmdSetOk.onClick = [&program, &settings] { SaveClick(program, settings); };
}

}  // namespace varnelo
