#include "platform/system/sound.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "temporary_folder.h"

namespace {

namespace fs = std::filesystem;

// The player opens its device as 16-bit stereo at 44.1 kHz, and SDL's disk driver writes
// exactly those frames to its file, in real time.
constexpr int kDeviceRate = 44100;
// A sample this far from zero belongs to one of the test's constant-valued waves.
constexpr int kLoud = 4000;
// play must return well before the half-second test waves have run out.
constexpr auto kPlayLimit = std::chrono::milliseconds(250);

struct Wave {
  int rate;
  int bitsPerSample;  // 8 (unsigned) or 16 (signed)
  std::vector<std::uint8_t> data;
};

// Half a second of one constant 16-bit sample value.
Wave constant16(int rate, std::int16_t value) {
  Wave wave{rate, 16, {}};
  for (int i = 0; i < rate / 2; ++i) {
    wave.data.push_back(static_cast<std::uint8_t>(value & 0xFF));
    wave.data.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
  }
  return wave;
}

// Half a second of one constant unsigned 8-bit sample value.
Wave constant8(int rate, std::uint8_t value) {
  return {rate, 8, std::vector<std::uint8_t>(rate / 2, value)};
}

void writeLittle(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A mono PCM wave file.
void writeWave(const fs::path& path, const Wave& wave) {
  std::ofstream out(path, std::ios::binary);
  const std::uint32_t blockAlign = static_cast<std::uint32_t>(wave.bitsPerSample / 8);
  const std::uint32_t size = static_cast<std::uint32_t>(wave.data.size());
  out << "RIFF";
  writeLittle(out, 36 + size, 4);
  out << "WAVEfmt ";
  writeLittle(out, 16, 4);
  writeLittle(out, 1, 2);  // PCM
  writeLittle(out, 1, 2);  // mono
  writeLittle(out, static_cast<std::uint32_t>(wave.rate), 4);
  writeLittle(out, static_cast<std::uint32_t>(wave.rate) * blockAlign, 4);
  writeLittle(out, blockAlign, 2);
  writeLittle(out, static_cast<std::uint32_t>(wave.bitsPerSample), 2);
  out << "data";
  writeLittle(out, size, 4);
  out.write(reinterpret_cast<const char*>(wave.data.data()), static_cast<std::streamsize>(size));
}

// One play and how long to listen before the next step.
struct Step {
  std::string path;
  int listenMs;
};

struct Device {
  std::string driver;
  std::string file;  // where the disk driver writes
  const char* library = platform::kSdlLibrary;
};

enum ChildExit { kFinished = 0, kSdlAlreadyLoaded = 2, kSlowPlay = 3 };

// Plays STEPS in a forked child, which loads SDL and sets up its audio afresh with its own
// driver, then destroys the player. Tells how the child ended. SDL must not be loaded before:
// this test program links what the program links, and nothing of it may bring SDL in.
std::string playInChild(const Device& device, const std::vector<Step>& steps) {
  const pid_t child = fork();
  if (child == 0) {
    if (dlopen(platform::kSdlLibrary, RTLD_LAZY | RTLD_NOLOAD) != nullptr) _exit(kSdlAlreadyLoaded);
    setenv("SDL_AUDIODRIVER", device.driver.c_str(), 1);
    setenv("SDL_DISKAUDIOFILE", device.file.c_str(), 1);
    std::unique_ptr<platform::Sound> sound = platform::makeSdlSound(device.library);
    for (const Step& step : steps) {
      const auto start = std::chrono::steady_clock::now();
      sound->play(step.path);
      if (std::chrono::steady_clock::now() - start > kPlayLimit) _exit(kSlowPlay);
      std::this_thread::sleep_for(std::chrono::milliseconds(step.listenMs));
    }
    sound.reset();
    _exit(kFinished);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return "could not run the child";
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  switch (WEXITSTATUS(status)) {
    case kFinished: return "finished";
    case kSdlAlreadyLoaded: return "SDL was already loaded before forking";
    case kSlowPlay: return "play did not return at once";
    default: return "exit code " + std::to_string(WEXITSTATUS(status));
  }
}

// The left channel of what the disk driver wrote.
std::vector<std::int16_t> leftChannel(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::int16_t> left;
  std::int16_t frame[2];
  while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) left.push_back(frame[0]);
  return left;
}

double seconds(std::size_t frames) { return double(frames) / kDeviceRate; }

struct Span {
  std::size_t count = 0;
  std::size_t first = 0;
  std::size_t last = 0;
};

// Where the frames picked by IS lie.
template <typename Predicate>
Span spanOf(const std::vector<std::int16_t>& frames, Predicate is) {
  Span span;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (!is(frames[i])) continue;
    if (span.count++ == 0) span.first = i;
    span.last = i;
  }
  return span;
}

class SdlSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    writeWave(folder_ / "high.wav", constant16(22050, 12000));
    writeWave(folder_ / "low.wav", constant8(11025, 0x20));  // about -24576 once converted
  }

  std::string onDisk(const std::vector<Step>& steps) {
    return playInChild({"disk", output_.string()}, steps);
  }
  std::string wave(const char* name) const { return (folder_ / name).string(); }

  TemporaryFolder folder_;
  const fs::path output_ = folder_ / "device.raw";
};

auto isHigh = [](std::int16_t v) { return v > kLoud; };
auto isLow = [](std::int16_t v) { return v < -kLoud; };
auto isLoud = [](std::int16_t v) { return v > kLoud || v < -kLoud; };

TEST_F(SdlSoundTest, ANewSoundCutsOffTheOneStillPlaying) {
  ASSERT_EQ(onDisk({{wave("high.wav"), 200}, {wave("low.wav"), 700}}), "finished");

  const std::vector<std::int16_t> frames = leftChannel(output_);
  const Span high = spanOf(frames, isHigh);
  const Span low = spanOf(frames, isLow);
  ASSERT_GT(high.count, 0u) << "the first sound never reached the device";
  ASSERT_GT(low.count, 0u) << "the second sound never reached the device";
  EXPECT_LT(high.last, low.first) << "the first sound went on after the second began";
  EXPECT_GT(seconds(high.count), 0.1);
  EXPECT_LT(seconds(high.count), 0.4) << "the first sound was not cut off";
  EXPECT_NEAR(seconds(low.count), 0.5, 0.05) << "the second sound was not played whole";
}

TEST_F(SdlSoundTest, UnreadableWaveFilesPlayTheDefaultBeep) {
  std::ofstream(folder_ / "notes.wav") << "not a wave file\n";
  const struct {
    const char* name;
    std::string path;
  } cases[] = {
      {"missing file", wave("missing.wav")},
      {"not a wave", wave("notes.wav")},
      {"empty path", ""},
      {"a folder", folder_.path().string()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(onDisk({{c.path, 400}}), "finished");
    const std::vector<std::int16_t> frames = leftChannel(output_);
    const Span loud = spanOf(frames, isLoud);
    EXPECT_NEAR(seconds(loud.last - loud.first), 0.15, 0.02);
    int crossings = 0;
    for (std::size_t i = loud.first; i < loud.last; ++i)
      crossings += (frames[i] < 0) != (frames[i + 1] < 0);
    EXPECT_NEAR(crossings / 2.0 / seconds(loud.last - loud.first), 880.0, 40.0);
  }
}

TEST_F(SdlSoundTest, StopsCleanlyInTheMiddleOfASound) {
  ASSERT_EQ(onDisk({{wave("high.wav"), 100}}), "finished");
  const Span high = spanOf(leftChannel(output_), isHigh);
  EXPECT_GT(high.count, 0u);
  EXPECT_LT(seconds(high.count), 0.5);
}

TEST_F(SdlSoundTest, WithoutAnAudioDevicePlayDoesNothing) {
  const struct {
    const char* name;
    Device device;
  } cases[] = {
      {"no such driver", {"no-such-driver", output_.string()}},
      {"device cannot open", {"disk", (folder_ / "no-such-folder" / "device.raw").string()}},
      {"no SDL library", {"disk", output_.string(), "libvarnelo-no-such-library.so.0"}},
      {"a library that is not SDL", {"disk", output_.string(), "libm.so.6"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(playInChild(c.device, {{wave("high.wav"), 0}, {wave("missing.wav"), 0}}),
              "finished");
    EXPECT_FALSE(fs::exists(c.device.file));
  }
}

}  // namespace
