/*
 * Looks up an icon by the start of its file name, the folder left out, and turns to its page when
 * that is not the one shown. Icons are numbered from 1, so 0 means no match, while findIcon hands
 * back a slot offset from 0.
 */
#include "browser/find_icon.h"

#include "browser/page_view.h"
#include "platform/formats/letter_case.h"

namespace varnelo {

namespace {

std::string_view nameOf(std::string_view path) { return path.substr(path.rfind('/') + 1); }

bool startsWith(std::string_view name, std::string_view start) {
  return name.size() >= start.size() &&
         platform::equalIgnoringAsciiCase(name.substr(0, start.size()), start);
}

// The first icon of the page that holds icon number J: pages start at 1, 13, 25 ...
std::int16_t pageStartOf(int j) { return static_cast<std::int16_t>((j - 1) / kSlotCount * kSlotCount + 1); }

}  // namespace

int firstIconStartingWith(const std::vector<std::string>& files, int count, std::string_view start) {
  // Entry 0 is a filler, so the walk starts at 1.
  for (int j = 1; j <= count && j < static_cast<int>(files.size()); ++j) {
    if (startsWith(nameOf(files[j]), start)) return j;
  }
  return 0;
}

std::optional<int> findIcon(Program& program, std::string_view start) {
  const int j = firstIconStartingWith(program.IconFiles, program.IconCount, start);
  if (j == 0) {
    program.sys.dialogs.beep();
    return std::nullopt;
  }
  const bool onShownPage = j >= program.PageStart && j < program.PageStart + kSlotCount;
  if (!onShownPage) {
    MainWindow& main = program.ZodiViva();
    main.Label1.setCaption("Now Loading...");
    main.form.setMousePointer(forms::kHourglass);
    // With twelve slots, icon 30 gives 29 / 12 * 12 + 1 = 25, so it shows in slot 5.
    program.PageStart = pageStartOf(j);
    FillIconPage(program);
  }
  return j - program.PageStart;
}

}  // namespace varnelo
