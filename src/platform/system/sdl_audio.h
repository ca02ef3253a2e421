#pragma once

#include <SDL.h>

#include <optional>

namespace platform {

// The SDL functions that the sound player calls, each named as in SDL without its prefix.
#define VARNELO_SDL_AUDIO_FUNCTIONS(F)                                                       \
  F(SetHint) F(InitSubSystem) F(QuitSubSystem) F(OpenAudioDevice) F(PauseAudioDevice)        \
  F(CloseAudioDevice) F(QueueAudio) F(ClearQueuedAudio) F(RWFromConstMem) F(LoadWAV_RW)      \
  F(FreeWAV) F(NewAudioStream) F(AudioStreamPut) F(AudioStreamFlush) F(AudioStreamAvailable) \
  F(AudioStreamGet) F(FreeAudioStream)

// SDL's audio functions, found in its library loaded at run time, so that a run that plays no
// sound never loads SDL nor the sound server's libraries it brings.
struct SdlAudio {
#define VARNELO_SDL_AUDIO_FIELD(name) decltype(&SDL_##name) name = nullptr;
  VARNELO_SDL_AUDIO_FUNCTIONS(VARNELO_SDL_AUDIO_FIELD)
#undef VARNELO_SDL_AUDIO_FIELD
};

// Loads LIBRARY (a file name the dynamic loader looks up, or a path) and finds the functions in
// it; nullopt when it cannot be loaded or lacks one of them.
std::optional<SdlAudio> loadSdlAudio(const char* library);

}  // namespace platform
