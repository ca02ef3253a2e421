/*
 * Fills IconFiles from the open folder and keeps the folder and drive lists in step when the drive
 * changes. A scan sets the count, the list and PageStart before it shows the first page; a folder
 * with no icon file clears the slots instead.
 */
#include "browser/folder_scan.h"

#include "browser/page_view.h"
#include "forms/error.h"
#include "platform/system/filesystem.h"

namespace varnelo {

namespace {

std::string withSlash(const std::string& folder) {
  return folder.ends_with('/') ? folder : folder + "/";
}

void showEmptyFolder(Program& program) {
  MainWindow& main = program.ZodiViva();
  program.IconCount = 0;
  // Entry 0 is a filler, so that icon numbers from 1 index the list directly.
  program.IconFiles.assign(1, "");
  main.form.setMousePointer(forms::kDefaultPointer);
  for (const forms::Image& slot : main.Image1) clearSlot(slot);
  ShowPageStatus(program);
}

}  // namespace

void ScanFolder(Program& program) {
  MainWindow& main = program.ZodiViva();
  const forms::Label& label = main.Label1;
  label.setCaption("Now Loading...");
  main.form.setMousePointer(forms::kHourglass);
  label.refresh();
  std::string folderText = withSlash(main.Dir1.path());
  program.CurrentFolder = main.Dir1.path();

  platform::FileSystem& files = program.sys.files;
  if (!files.list(folderText, "*.ico")->next()) return showEmptyFolder(program);

  auto listing = files.list(folderText, "*.ICO");
  std::optional<std::string> name = listing->next();
  // The folder may have vanished since the first look: then it holds no icon file.
  if (!name) return showEmptyFolder(program);
  program.IconCount = 1;
  program.IconFiles.assign({"", folderText + *name});
  // Files past this limit are left out, which keeps the count within 16 bits.
  while (program.IconCount < kMaxIconFiles) {
    name = listing->next();
    if (!name) break;
    ++program.IconCount;
    program.IconFiles.push_back(folderText + *name);
  }
  program.PageStart = 1;
  FillIconPage(program);
}

void onDrive1Change(Program& program) {
  MainWindow& main = program.ZodiViva();
  const forms::DriveList& drive = main.Drive1;
  const forms::FolderList& dir = main.Dir1;
  forms::attempt([&] { dir.setPathToDrive(drive.drive()); },
                 [&] {
                   // The setDrive calls below can run this handler again; the flag makes a failure
                   // there return without another beep and message, instead of starting a recovery
                   // within the recovery.
                   if (program.recoveringDrive) return;
                   program.recoveringDrive = true;
                   program.sys.dialogs.beep();
                   program.sys.dialogs.message("Drive Not Ready.     ", applicationTitle(program),
                                               platform::MessageIcon::Exclamation);
                   // Runs the change handler only if the drive differs, so the folder list is set
                   // again afterwards in either case.
                   drive.setDrive(program.ProgramFolder);
                   // When the program's own drive cannot be read either, the lists stay
                   // together on the folder that is open.
                   forms::attempt([&] { dir.setPathToDrive(drive.drive()); },
                                  [&] { drive.setDrive(dir.path()); });
                   program.recoveringDrive = false;
                 });
}

}  // namespace varnelo
