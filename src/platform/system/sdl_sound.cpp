#include "platform/system/sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/formats/regular_file.h"
#include "platform/system/sdl_audio.h"

namespace platform {
namespace {

using Samples = std::vector<Uint8>;

// The desktop's default sound: a short 880 Hz beep.
constexpr int kBeepRate = 44100;
constexpr double kBeepSeconds = 0.15;
constexpr double kBeepHertz = 880.0;
constexpr double kBeepLevel = 0.3;
constexpr double kBeepFadeSeconds = 0.005;
// Far more than any short sound; a larger file plays the default sound.
constexpr std::size_t kMaxWaveBytes = 64 * 1024 * 1024;

// Converts SAMPLES from the format FROM to the device's format TO; nullopt when SDL cannot.
std::optional<Samples> convert(const SdlAudio& sdl, const SDL_AudioSpec& from,
                               const Uint8* samples, Uint32 length, const SDL_AudioSpec& to) {
  SDL_AudioStream* stream = sdl.NewAudioStream(from.format, from.channels, from.freq, to.format,
                                               to.channels, to.freq);
  if (stream == nullptr) return std::nullopt;
  std::optional<Samples> converted;
  if (sdl.AudioStreamPut(stream, samples, static_cast<int>(length)) == 0 &&
      sdl.AudioStreamFlush(stream) == 0) {
    converted.emplace(static_cast<std::size_t>(sdl.AudioStreamAvailable(stream)));
    const int got =
        sdl.AudioStreamGet(stream, converted->data(), static_cast<int>(converted->size()));
    converted->resize(static_cast<std::size_t>(std::max(got, 0)));
  }
  sdl.FreeAudioStream(stream);
  return converted;
}

// The wave file at PATH in the device's format; nullopt when it is missing or not a wave file.
std::optional<Samples> loadWave(const SdlAudio& sdl, const std::string& path,
                                const SDL_AudioSpec& device) {
  const Result<std::string> bytes = readRegularFile(path, kMaxWaveBytes);
  if (!bytes) return std::nullopt;
  SDL_RWops* file = sdl.RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  if (file == nullptr) return std::nullopt;
  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 length = 0;
  if (sdl.LoadWAV_RW(file, 1, &format, &samples, &length) == nullptr) return std::nullopt;
  std::optional<Samples> converted = convert(sdl, format, samples, length, device);
  sdl.FreeWAV(samples);
  return converted;
}

// The default beep in the device's format.
std::optional<Samples> beep(const SdlAudio& sdl, const SDL_AudioSpec& device) {
  const int count = static_cast<int>(kBeepRate * kBeepSeconds);
  const int fade = static_cast<int>(kBeepRate * kBeepFadeSeconds);
  std::vector<Sint16> wave(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    // Ramps at both ends keep the beep from clicking.
    const double envelope = std::min({1.0, double(i) / fade, double(count - 1 - i) / fade});
    const double phase = 2.0 * std::numbers::pi * kBeepHertz * i / kBeepRate;
    wave[static_cast<std::size_t>(i)] =
        static_cast<Sint16>(std::lround(32767.0 * kBeepLevel * envelope * std::sin(phase)));
  }
  SDL_AudioSpec format{};
  format.freq = kBeepRate;
  format.format = AUDIO_S16SYS;
  format.channels = 1;
  return convert(sdl, format, reinterpret_cast<const Uint8*>(wave.data()),
                 static_cast<Uint32>(wave.size() * sizeof(Sint16)), device);
}

// The device runs in queueing mode: SDL's queue is locked by SDL itself, so play (always
// called from the UI thread) needs no lock of its own, and clearing the queue cuts a sound off.
class SdlSound final : public Sound {
 public:
  explicit SdlSound(std::string library) : library_(std::move(library)) {}

  ~SdlSound() override {
    if (state_ != State::Open) return;
    sdl_->CloseAudioDevice(device_);
    sdl_->QuitSubSystem(SDL_INIT_AUDIO);
  }

  void play(const std::string& path) override {
    if (!ready()) return;
    std::optional<Samples> samples = loadWave(*sdl_, path, format_);
    if (!samples) samples = beep(*sdl_, format_);
    sdl_->ClearQueuedAudio(device_);
    if (samples) sdl_->QueueAudio(device_, samples->data(), static_cast<Uint32>(samples->size()));
  }

 private:
  enum class State { Unopened, Open, Failed };

  // Loads SDL and opens the device on the first call. A failure is final: without SDL or a
  // sound device at start, a later one is not looked for, so a silent machine pays for the
  // attempt only once.
  bool ready() {
    if (state_ == State::Unopened) state_ = open() ? State::Open : State::Failed;
    return state_ == State::Open;
  }

  bool open() {
    sdl_ = loadSdlAudio(library_.c_str());
    if (!sdl_) return false;
    // The program ends on SIGINT and SIGTERM itself; SDL would catch them and only queue a quit
    // event that nobody reads.
    sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl_->InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 1024;  // about 23 ms: the longest a cut-off sound goes on
    device_ = sdl_->OpenAudioDevice(nullptr, 0, &wanted, &format_, 0);
    if (device_ == 0) {
      sdl_->QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    sdl_->PauseAudioDevice(device_, 0);
    return true;
  }

  const std::string library_;
  State state_ = State::Unopened;
  std::optional<SdlAudio> sdl_;
  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec format_{};
};

}  // namespace

std::unique_ptr<Sound> makeSdlSound(const char* library) {
  return std::make_unique<SdlSound>(library);
}

}  // namespace platform
