/*
 * Shows the scanned icons one page of slots at a time. PageStart is the number, from 1, of the
 * icon in the first slot; the paging functions move it and then refill the slots, and the refill
 * ends by restoring the pointer and the status text.
 */
#include "browser/page_view.h"

#include "forms/error.h"
#include "program/load_picture.h"

namespace varnelo {

namespace {

void loadSlot(Program& program, const forms::Image& slot, const std::string& path) {
  slot.setTag(path);
  forms::attempt([&] { slot.setPicture(loadPicture(program, path)); },
                 [&] {
                   // A file that fails to load still takes up its slot: Picture1's drag icon
                   // stands in and the tag keeps the path, so the slot does not count as empty.
                   slot.setPicture(program.ZodiViva().Picture1.dragIcon());
                   slot.setTag(path);
                 });
}

}  // namespace

void clearSlot(const forms::Image& slot) {
  slot.setPicture(nullptr);
  slot.setTag(kNoData);
}

void FillIconPage(Program& program) {
  MainWindow& main = program.ZodiViva();
  for (int k = 0; k < kSlotCount; ++k) {
    const forms::Image& slot = main.Image1[k];
    int j = program.PageStart + k;
    if (j > 0 && j <= program.IconCount) {
      loadSlot(program, slot, program.IconFiles[j]);
    } else {
      clearSlot(slot);
    }
  }
  ShowPageStatus(program);
}

void ShowPageStatus(Program& program) {
  MainWindow& main = program.ZodiViva();
  main.form.setMousePointer(forms::kDefaultPointer);
  int first = program.IconCount == 0 ? 0 : program.PageStart;
  main.Label1.setCaption("IconFile: " + std::to_string(first) + "/" +
                                    std::to_string(program.IconCount));
}

void ShowPreviousPage(Program& program) {
  if (program.IconCount < kSlotCount) return;
  program.ZodiViva().form.setMousePointer(forms::kHourglass);
  if (program.PageStart <= 1) {
    // 30 icons give 30 / 12 * 12 + 1 = 25; 24 icons would also give 25, past the end, so a full
    // last page takes 12 off, to 13.
    int last = (program.IconCount / kSlotCount) * kSlotCount + 1;
    if (program.IconCount % kSlotCount == 0) last -= kSlotCount;
    program.PageStart = static_cast<std::int16_t>(last);
    FillIconPage(program);
    return;
  }
  int previous = program.PageStart - kSlotCount;
  program.PageStart = static_cast<std::int16_t>(previous < 1 ? 1 : previous);
  FillIconPage(program);
}

void ShowNextPage(Program& program) {
  if (program.IconCount < kSlotCount) return;
  program.ZodiViva().form.setMousePointer(forms::kHourglass);
  // With 30 icons, page 13 is not above 30 - 12 = 18 and moves on to 25; from 25 it turns to 1.
  if (program.PageStart > program.IconCount - kSlotCount) {
    program.PageStart = 1;
    FillIconPage(program);
    return;
  }
  program.PageStart = static_cast<std::int16_t>(program.PageStart + kSlotCount);
  FillIconPage(program);
}

}  // namespace varnelo
