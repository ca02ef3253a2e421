/*
 * Hands over the shown picture only when its source equals the dragged path.
 */
#include "program/dragged_file.h"

namespace varnelo {

forms::DraggedFile draggedFileOf(const std::string& path, const forms::PicturePtr& picture) {
  const bool ownPicture = picture && picture->source == path;
  return {path, ownPicture ? picture : nullptr};
}

}  // namespace varnelo
