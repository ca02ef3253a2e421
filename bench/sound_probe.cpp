// Starts the program on the sample icons with sound on and SDL's disk audio driver, and presses
// the first icon twice, the press that plays the click sound: writes, in ms, how long after the
// first press and after the second the first sample of the sound was written to the device.

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "qt/input/user_input.h"
#include "sample_folders.h"
#include "started_program.h"

namespace {

using Clock = std::chrono::steady_clock;

// The longest a sound may take to reach the device before the probe gives up.
constexpr auto kGiveUp = std::chrono::seconds(5);

// The size of FILE, 0 while it does not exist.
std::streamoff sizeOf(const std::string& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  return in ? static_cast<std::streamoff>(in.tellg()) : 0;
}

// True when FILE holds a sample other than silence beyond its first FROM bytes.
bool soundAfter(const std::string& file, std::streamoff from) {
  std::ifstream in(file, std::ios::binary);
  in.seekg(from);
  char byte = 0;
  while (in.get(byte)) {
    if (byte != 0) return true;
  }
  return false;
}

// Presses the first slot and waits for its sound to reach FILE; ms from the press, or -1.
double pressToSoundMs(bench::StartedProgram& started, qt::UserInput& input,
                      const std::string& file) {
  const std::streamoff before = sizeOf(file);
  const Clock::time_point press = Clock::now();
  input.down(started.program().ZodiViva().form.control("Image1", 0), forms::kLeftButton, 15, 15);
  while (!soundAfter(file, before)) {
    if (Clock::now() - press > kGiveUp) return -1;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - press).count();
  input.up(started.program().ZodiViva().form.control("Image1", 0), forms::kLeftButton, 15, 15);
  return ms;
}

// Settings that turn the sound on and open the sample icons at start.
void writeSettings(const std::string& configFolder) {
  std::ofstream(configFolder + "/varnelo.ini")
      << "[Varnelo]\nSave=Yes\nSound=Yes\nStartDir=" << PROGRAM_FOLDER << "/samples\n";
}

}  // namespace

int main(int argc, char** argv) {
  bench::TemporaryFolder scratch;
  writeSettings(scratch.path());
  setenv("XDG_CONFIG_HOME", scratch.path().c_str(), 1);
  const std::string device = scratch.path() + "/device.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", device.c_str(), 1);
  // The disk driver writes a buffer each millisecond rather than in real time, so that when a
  // sound reaches it is seen to the millisecond.
  setenv("SDL_DISKAUDIODELAY", "1", 1);
  bench::StartedProgram started(argc, argv);
  QApplication::processEvents();
  qt::UserInput input(started.view());
  const double first = pressToSoundMs(started, input, device);
  // Long after the click sound has ended.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  QApplication::processEvents();
  const double later = pressToSoundMs(started, input, device);
  std::printf("%.2f %.2f\n", first, later);
  return first < 0 || later < 0 ? 1 : 0;
}
