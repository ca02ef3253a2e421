/*
 * Checks how the program's arguments become a request and a single command line. Arguments are
 * joined with spaces, and a relative result is put behind the current folder; an option counts
 * only in first place. The tables hand the folder in, while the last test uses the argc and argv
 * form, which takes it from the process.
 */
#include "platform/system/program_arguments.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Request = platform::ProgramArguments::Request;

TEST(ProgramArguments, JoinTheArgumentsAndMakeARelativePathAbsolute) {
  // Joining comes before the folder is added, so "my" and "sun.ico" give one name with a space,
  // and an empty last argument leaves a space at the end. The path is not tidied: "../other" stays
  // in it. A first "--" is dropped and makes what follows a name, even "--help", and "-h" is a
  // file name, not an option.
  const struct {
    std::vector<std::string> arguments;
    std::string folder, commandLine;
  } cases[] = {
      {{}, "/home/u", ""},
      {{""}, "/home/u", ""},
      {{"plain.ico"}, "/home/u/icons", "/home/u/icons/plain.ico"},
      {{"-n.ico"}, "/home/u", "/home/u/-n.ico"},
      {{"../other/x.ico"}, "/home/u", "/home/u/../other/x.ico"},
      {{"x.ico"}, "/", "/x.ico"},
      {{"/icons/sun.ico"}, "/home/u", "/icons/sun.ico"},
      {{"my", "sun.ico"}, "/home/u", "/home/u/my sun.ico"},
      {{"/icons/two", "words.ico", ""}, "/home/u", "/icons/two words.ico "},
      {{"icons"}, "/home/u", "/home/u/icons"},
      // Without a current folder (it was deleted) the text stays as typed.
      {{"plain.ico"}, "", "plain.ico"},
      // Only the first argument can be an option.
      {{"--"}, "/home/u", ""},
      {{"--", "--help"}, "/home/u", "/home/u/--help"},
      {{"--", "--", "x"}, "/home/u", "/home/u/-- x"},
      {{"sun.ico", "--help"}, "/home/u", "/home/u/sun.ico --help"},
      {{"-h"}, "/home/u", "/home/u/-h"},
  };
  for (const auto& c : cases) {
    const platform::ProgramArguments read = platform::readProgramArguments(c.arguments, c.folder);
    EXPECT_EQ(read.request, Request::Run) << c.commandLine;
    EXPECT_EQ(read.commandLine, c.commandLine);
  }
}

TEST(ProgramArguments, HelpAndVersionAsTheFirstArgument) {
  // The first argument alone decides: "--version" before "--help" asks for the version. What
  // follows is dropped, so the command line is empty.
  const struct {
    std::vector<std::string> arguments;
    Request request;
  } cases[] = {
      {{"--help"}, Request::Help},
      {{"--version"}, Request::Version},
      {{"--help", "sun.ico"}, Request::Help},
      {{"--version", "--help"}, Request::Version},
  };
  for (const auto& c : cases) {
    const platform::ProgramArguments read = platform::readProgramArguments(c.arguments, "/home/u");
    EXPECT_EQ(read.request, c.request) << c.arguments.front();
    EXPECT_EQ(read.commandLine, "");
  }
}

TEST(ProgramArguments, ReadInTheProcesssCurrentFolder) {
  // Arrays, not literals, because argv holds pointers to characters that may be changed; a null
  // pointer ends it, as in main.
  char program[] = "varnelo", file[] = "plain.ico";
  char* argv[] = {program, file, nullptr};
  const platform::ProgramArguments read = platform::readProgramArguments(2, argv);
  EXPECT_EQ(read.commandLine, (std::filesystem::current_path() / "plain.ico").string());
  // With a count of 1 only the program's own name is left, which is skipped, and the file behind
  // it must not be read.
  EXPECT_EQ(platform::readProgramArguments(1, argv).commandLine, "");
}

}  // namespace
