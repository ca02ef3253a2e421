/*
 * Renders described waves into 16-bit samples. For each wave, readSound makes a silent buffer of
 * the full length, then addTone or addNoise adds each voice into it at its own offset, so voices
 * may overlap. The mix stays in floating point until master scales, fades and rounds it, which
 * lets the sum of voices exceed full scale on the way.
 */
#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "source.h"

namespace makeart {
namespace {

// These fades apply to the whole wave, on top of each voice's own attack and release.
constexpr double kMasterFadeIn = 0.003;   // seconds
constexpr double kMasterFadeOut = 0.010;  // seconds
constexpr double kPeak = 0.9;             // the loudest a mix may get, of full scale

// What a voice line says; every time is in seconds from the start of the wave.
struct Voice {
  double at = 0, length = 0, volume = 0.5;
  double attack = 0.004, release = 0.012;  // ramps that keep the voice from popping
  double decay = 0;                        // exponential fall per second
  double frequency = 440, endFrequency = 440;
  std::string shape = "sine";
  double lowpass = 0, highpass = 0;  // cut-off frequencies of the noise, 0 for none
};

// An absent key gives the fallback, but a present one must be a number to its last character:
// "0.5s" fails rather than counting as 0.5.
double option(const Source& source, const std::map<std::string, std::string>& options,
              const std::string& key, double fallback) {
  const auto found = options.find(key);
  if (found == options.end()) return fallback;
  try {
    std::size_t used = 0;
    const double value = std::stod(found->second, &used);
    // Falls through to the failure below, as does an exception from stod.
    if (used == found->second.size() && value >= 0) return value;
  } catch (const std::exception&) {
  }
  source.fail("not a number that is zero or more: " + key + "=" + found->second);
}

Voice readVoice(const Source& source) {
  const auto options = source.options(1);
  Voice voice;
  voice.at = option(source, options, "at", voice.at);
  voice.length = option(source, options, "len", voice.length);
  voice.volume = option(source, options, "vol", voice.volume);
  voice.attack = option(source, options, "attack", voice.attack);
  voice.release = option(source, options, "release", voice.release);
  voice.decay = option(source, options, "decay", voice.decay);
  voice.frequency = option(source, options, "f", voice.frequency);
  // Falls back to the frequency just read, so this must follow "f": f=880 without "to" holds a
  // steady 880 rather than sliding to 440.
  voice.endFrequency = option(source, options, "to", voice.frequency);
  voice.lowpass = option(source, options, "lowpass", voice.lowpass);
  voice.highpass = option(source, options, "highpass", voice.highpass);
  if (options.contains("shape")) voice.shape = options.at("shape");
  if (voice.length <= 0) source.fail("a voice needs len=");
  if (voice.frequency <= 0 || voice.endFrequency <= 0) source.fail("frequencies are above 0");
  if (voice.shape != "sine" && voice.shape != "triangle" && voice.shape != "square")
    source.fail("shape is sine, triangle or square");
  return voice;
}

// A raised-cosine ramp from 0 to 1 over the given time.
double ramp(double t, double time) {
  // A time of zero means no ramp, and returning here also avoids dividing by it.
  if (time <= 0 || t >= time) return 1;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * std::max(t, 0.0) / time);
}

// The release is the attack ramp run on the time left. Decay multiplies both: with decay=3 the
// voice is down to about 5% after one second.
double envelope(const Voice& voice, double t) {
  return voice.volume * std::exp(-voice.decay * t) * ramp(t, voice.attack) *
         ramp(voice.length - t, voice.release);
}

double wave(const std::string& shape, double phase) {
  const double s = std::sin(phase);
  // The arcsine of a sine is a triangle between -pi/2 and pi/2, scaled here to -1 and 1.
  if (shape == "triangle") return 2 / std::numbers::pi * std::asin(s);
  // Dividing by tanh(4) brings the crests back to exactly 1.
  if (shape == "square") return std::tanh(4 * s) / std::tanh(4.0);  // rounded, less harsh
  return s;
}

// The pitch slides exponentially so that a sweep sounds even.
void addTone(std::vector<double>& mix, const Voice& voice, std::size_t first, std::size_t count) {
  // Phase is summed sample by sample, because the frequency changes during a sweep and multiplying
  // it by the time would give the wrong pitch.
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = double(i) / kSampleRate;
    // Equal times give equal ratios: from 440 to 880 the halfway point is about 622, not 660.
    const double frequency =
        voice.frequency * std::pow(voice.endFrequency / voice.frequency, t / voice.length);
    mix[first + i] += envelope(voice, t) * wave(voice.shape, phase);
    phase += 2 * std::numbers::pi * frequency / kSampleRate;
  }
}

// One-pole filters over a fixed-seed noise, so that every build makes the same file.
void addNoise(std::vector<double>& mix, const Voice& voice, std::size_t first, std::size_t count,
              std::uint32_t seed) {
  const auto coefficient = [](double cutoff) {
    // The share of the gap to its input that a filter closes per sample: a cut-off of 1000 gives
    // about 0.25. Without a cut-off it is 1, which passes the input straight through.
    return cutoff > 0 ? 1 - std::exp(-2 * std::numbers::pi * cutoff / kSampleRate) : 1.0;
  };
  const double low = coefficient(voice.lowpass), high = coefficient(voice.highpass);
  double lowState = 0, highState = 0;
  std::uint32_t state = seed;
  for (std::size_t i = 0; i < count; ++i) {
    // A xorshift generator: a nonzero state never becomes zero, whereas zero would stay zero for
    // good.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Maps the 32-bit state to the range from -1 to just below 1.
    const double white = state / 2147483648.0 - 1;
    lowState += low * (white - lowState);
    highState += high * (lowState - highState);
    // The high-pass is what remains after taking the slow part away. Without one, highState equals
    // lowState and subtracting it would leave silence.
    const double filtered = voice.highpass > 0 ? lowState - highState : lowState;
    mix[first + i] += envelope(voice, double(i) / kSampleRate) * filtered;
  }
}

std::vector<std::int16_t> master(std::vector<double> mix) {
  double peak = 0;
  for (double v : mix) peak = std::max(peak, std::abs(v));
  // Scales down only: a peak of 1.8 halves the mix, while one of 0.5 stays as quiet as it is.
  const double gain = peak > kPeak ? kPeak / peak : 1.0;
  const double length = double(mix.size()) / kSampleRate;
  std::vector<std::int16_t> samples;
  samples.reserve(mix.size());
  for (std::size_t i = 0; i < mix.size(); ++i) {
    const double t = double(i) / kSampleRate;
    const double fade = ramp(t, kMasterFadeIn) * ramp(length - t, kMasterFadeOut);
    // With the peak held to 0.9 the largest value is about 29490, which fits 16 bits.
    samples.push_back(static_cast<std::int16_t>(std::lround(32767 * gain * fade * mix[i])));
  }
  return samples;
}

Sound readSound(Source& source) {
  Sound sound{source.word(1), {}};
  // Options start at word 2, after "wave" and the name.
  const double length = option(source, source.options(2), "length", 0);
  if (length <= 0) source.fail("a wave needs length=SECONDS");
  // Half a second makes 11025 samples.
  std::vector<double> mix(static_cast<std::size_t>(std::lround(length * kSampleRate)), 0.0);
  std::uint32_t seed = 0x9E3779B9u;
  while (true) {
    if (!source.next()) source.fail("wave without its \"end\"");
    const std::string& kind = source.word(0);
    if (kind == "end") break;
    if (kind != "tone" && kind != "noise") source.fail("a voice is \"tone\" or \"noise\"");
    const Voice voice = readVoice(source);
    const auto first = static_cast<std::size_t>(std::lround(voice.at * kSampleRate));
    const auto count = static_cast<std::size_t>(std::lround(voice.length * kSampleRate));
    // The mixing loops index the buffer unchecked, so a voice must fit. In a wave of 0.5 seconds,
    // at=0.4 len=0.2 needs 8820 + 4410 samples out of 11025 and is refused.
    if (first + count > mix.size()) source.fail("the voice goes past the end of the wave");
    if (kind == "tone")
      addTone(mix, voice, first, count);
    else
      addNoise(mix, voice, first, count, seed += 0x6D2B79F5u);
  }
  sound.samples = master(std::move(mix));
  return sound;
}

}  // namespace

std::vector<Sound> synthesiseSounds(const std::filesystem::path& description) {
  Source source(description);
  std::vector<Sound> sounds;
  while (source.next()) {
    if (source.word(0) != "wave" || source.count() < 2) source.fail("expected \"wave NAME length=SECONDS\"");
    sounds.push_back(readSound(source));
  }
  return sounds;
}

}  // namespace makeart
