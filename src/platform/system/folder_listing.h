#pragma once

#include <memory>
#include <string>

#include "platform/system/filesystem.h"

namespace platform {

// Lists the regular, not hidden files of FOLDER whose names match PATTERN regardless of case.
std::unique_ptr<FolderListing> listFolder(const std::string& folder, const std::string& pattern);

}  // namespace platform
