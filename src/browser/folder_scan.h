#pragma once

#include "program/program.h"

namespace varnelo {

// The most icon files a scan lists: the count is 16-bit.
constexpr int kMaxIconFiles = 32767;

// Lists the icon files of the folder list's open folder and shows the first page.
void ScanFolder(Program& program);
// The drive list's change handler: opens the drive's current folder, or recovers when the
// drive is not ready.
void onDrive1Change(Program& program);

}  // namespace varnelo
