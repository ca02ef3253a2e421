/*
 * Plays a program-folder wave file when Sound is exactly "Yes".
 */
#include "sound/play_wave.h"

namespace varnelo {

void PlayWave(Program& program, const std::string& fileName) {
  if (program.Sound != "Yes") return;
  program.sys.sound.play(program.ProgramFolder + fileName);
}

}  // namespace varnelo
