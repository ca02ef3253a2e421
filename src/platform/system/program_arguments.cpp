/*
 * Turns the program's arguments into a request and one command-line text: the argc/argv overload
 * drops the program's name and looks up the current folder, and the other checks the first
 * argument for an option and joins the rest.
 */
#include "platform/system/program_arguments.h"

#include <algorithm>

#include "platform/system/current_folder.h"

namespace platform {
namespace {

std::string joined(std::vector<std::string>::const_iterator begin,
                   std::vector<std::string>::const_iterator end) {
  std::string text;
  for (auto word = begin; word != end; ++word) {
    if (word != begin) text += ' ';
    text += *word;
  }
  return text;
}

// PATH against FOLDER, unless it is already absolute or empty. Nothing is resolved: the path
// names the same file as typed, through links and "..".
std::string absolutePath(const std::string& path, const std::string& folder) {
  if (path.empty() || path.starts_with('/') || folder.empty()) return path;
  return folder.ends_with('/') ? folder + path : folder + "/" + path;
}

}  // namespace

ProgramArguments readProgramArguments(const std::vector<std::string>& arguments,
                                      const std::string& currentFolder) {
  auto first = arguments.begin();
  if (first != arguments.end()) {
    if (*first == "--help") return {ProgramArguments::Request::Help, ""};
    if (*first == "--version") return {ProgramArguments::Request::Version, ""};
    if (*first == "--") ++first;
  }
  // Joining comes before the folder is put in front: "my" and "file.txt" in /home/u give
  // "/home/u/my file.txt". With no words left the text stays empty instead of naming the folder.
  return {ProgramArguments::Request::Run,
          absolutePath(joined(first, arguments.end()), currentFolder)};
}

ProgramArguments readProgramArguments(int argc, char** argv) {
  // With argc 0 both ends of the range are argv, so the list is empty.
  const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
  return readProgramArguments(arguments, processCurrentFolder().value_or(""));
}

}  // namespace platform
