#pragma once

#include <string>

#include "forms/types.h"

namespace varnelo {

// What a control that holds the file PATH and shows PICTURE gives when it is dragged to
// another program: the file, with the picture when it is the file's own (not the
// unreadable-file icon).
forms::DraggedFile draggedFileOf(const std::string& path, const forms::PicturePtr& picture);

}  // namespace varnelo
