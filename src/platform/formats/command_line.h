#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The words of a command line, split at runs of white space; quotes are ordinary characters.
std::vector<std::string> splitCommand(const std::string& command);

// The names to look up on $PATH for a bare program name, best first: the name as written, then
// its lower-case form without ".exe", then the Linux tools that do the job of a well-known name.
std::vector<std::string> programCandidates(const std::string& program);

// Finds a bare name's executable file, if there is one.
using ProgramLookup = std::function<std::optional<std::string>(const std::string& name)>;

// The file to start for PROGRAM: itself when it holds a "/", else the first candidate LOOKUP
// finds; none when LOOKUP finds none.
std::optional<std::string> resolveProgram(const std::string& program, const ProgramLookup& lookup);

// NAME's executable file in the colon-separated folders of SEARCH_PATH; none when none has it.
std::optional<std::string> findOnPath(const std::string& name, const std::string& searchPath);

}  // namespace platform
