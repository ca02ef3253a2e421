/*
 * Joins a fixed prefix to ProgramVersion, which starts empty, so a call before it is set gives
 * "Varnelo " with a trailing space.
 */
#include "program/program.h"

namespace varnelo {

std::string applicationTitle(const Program& program) {
  return "Varnelo " + program.ProgramVersion;
}

}  // namespace varnelo
