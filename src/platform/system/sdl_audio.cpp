#include "platform/system/sdl_audio.h"

#include "platform/system/run_time_library.h"

namespace platform {

std::optional<SdlAudio> loadSdlAudio(const char* library) {
  // Bound lazily: most of what SDL and the libraries it brings hold is never called, and binding
  // it all would only delay the first sound.
  return loadLibrary<SdlAudio>(
      library, RTLD_LAZY | RTLD_LOCAL, [](const FunctionFinder& find, SdlAudio& audio) {
#define VARNELO_SDL_AUDIO_LOOKUP(name) find("SDL_" #name, audio.name) &&
        return VARNELO_SDL_AUDIO_FUNCTIONS(VARNELO_SDL_AUDIO_LOOKUP) true;
#undef VARNELO_SDL_AUDIO_LOOKUP
      });
}

}  // namespace platform
