#include "platform/system/sdl_audio.h"

#include <dlfcn.h>

namespace platform {
namespace {

std::optional<SdlAudio> findFunctions(void* library) {
  SdlAudio audio;
#define VARNELO_SDL_AUDIO_LOOKUP(name)                                                     \
  audio.name = reinterpret_cast<decltype(&SDL_##name)>(dlsym(library, "SDL_" #name)); \
  if (audio.name == nullptr) return std::nullopt;
  VARNELO_SDL_AUDIO_FUNCTIONS(VARNELO_SDL_AUDIO_LOOKUP)
#undef VARNELO_SDL_AUDIO_LOOKUP
  return audio;
}

}  // namespace

std::optional<SdlAudio> loadSdlAudio(const char* library) {
  // Bound lazily: most of what SDL and the libraries it brings hold is never called, and binding
  // it all would only delay the first sound.
  void* handle = dlopen(library, RTLD_LAZY | RTLD_LOCAL);
  if (handle == nullptr) return std::nullopt;
  std::optional<SdlAudio> audio = findFunctions(handle);
  if (!audio) dlclose(handle);
  return audio;
}

}  // namespace platform
