/*
 * Turns a failed load into a thrown forms::Error that carries the result's cause, and otherwise
 * returns the picture.
 */
#include "program/load_picture.h"

#include "forms/error.h"
#include "platform/system/pictures.h"

namespace varnelo {

forms::PicturePtr loadPicture(Program& program, const std::string& path) {
  const platform::Result<forms::PicturePtr> loaded = program.sys.pictures.load(path);
  if (!loaded) throw forms::Error(loaded.cause());
  return *loaded;
}

}  // namespace varnelo
