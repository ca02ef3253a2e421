#include "program/load_picture.h"

#include "forms/error.h"
#include "platform/system/pictures.h"

namespace varnelo {

forms::PicturePtr LoadPicture(Program& program, const std::string& path) {
  platform::LoadedPicture loaded = program.sys.pictures.load(path);
  if (!loaded.picture) throw forms::Error(loaded.failure);
  return loaded.picture;
}

}  // namespace varnelo
