/*
 * Opens the help file and switches the about picture, which takes the place of the drive and
 * folder lists. The picture's tag, "Yes" or "No", is the on/off state, and the main form's tag
 * holds the caption to put back.
 */
#include "shell/help_about.h"

#include "browser/page_view.h"
#include "sound/play_wave.h"

namespace varnelo {

namespace {

// Indexed by the clock's weekday with Sunday as 0, so the table needs seven entries in this order.
const char* const kMottoes[] = {
    "CREATE !",                         // Sunday
    "Blue monday",                      // Monday
    "KEEP COOL",                        // Tuesday
    "No more soured sentiment !",       // Wednesday
    "Get some military venom !",        // Thursday
    "Back to square one,once a day !",  // Friday
    "I stand alone in windows",         // Saturday
};

void aboutOn(Program& program, MainWindow& main) {
  const forms::Image& about = main.Image2;
  PlayWave(program, "PO.WAV");
  main.Drive1.setVisible(false);
  main.Dir1.setVisible(false);
  about.zorder(0);
  about.setVisible(true);
  about.setTag("Yes");
  about.setEnabled(true);
  // Saved before AboutCaption, which may replace the title; aboutOff restores the caption from
  // this tag.
  main.form.setTag(main.form.caption());
  AboutCaption(program);
}

void aboutOff(Program& program, MainWindow& main) {
  const forms::Image& about = main.Image2;
  main.Drive1.setVisible(true);
  main.Dir1.setVisible(true);
  about.zorder(1);
  about.setVisible(false);
  about.setTag("No");
  about.setEnabled(false);
  main.form.setCaption(main.form.tag());
  ShowPageStatus(program);
}

}  // namespace

void cmdHelp(Program& program) {
  std::string helpFile = program.ProgramFolder + "VARNELO.TXT";
  if (program.sys.launcher.run("NOTEPAD.EXE", helpFile)) return;
  program.sys.dialogs.message("NotFound: @:\\WINDOWS\\NOTEPAD.EXE " + helpFile,
                              applicationTitle(program), platform::MessageIcon::Exclamation);
}

void cmdAbout(Program& program) {
  MainWindow& main = program.ZodiViva();
  // Any other tag makes the command do nothing, so the picture has to start out tagged "No" for
  // the first call to work.
  if (main.Image2.tag() == "No") {
    aboutOn(program, main);
  } else if (main.Image2.tag() == "Yes") {
    aboutOff(program, main);
  }
}

void AboutCaption(Program& program) {
  forms::Form& main = program.ZodiViva().form;
  platform::LocalTime now = program.sys.clock.now();
  // The motto appears only if the call falls in the last second of a minute; at second 58 the
  // caption stays as it is.
  if (now.second >= 59) main.setCaption(kMottoes[now.weekday]);
  now = program.sys.clock.now();
  // Tested after the motto, so on this day the greeting wins when both apply.
  if (now.month == 12 && now.day == 10) main.setCaption("Just A Fine Day !?");
}

}  // namespace varnelo
