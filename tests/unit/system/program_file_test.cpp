/*
 * Checks how the program's path is split into a folder and a base name, and that the running
 * program finds its own file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/system/program_file.h"

namespace {

TEST(ProgramFile, SplitsThePathIntoFolderAndBaseName) {
  // Only the last extension is dropped, so icons.v1.bin gives icons.v1. A dot that begins the name
  // starts no extension.
  const struct {
    std::string path, folder, baseName;
  } cases[] = {
      {"/opt/varnelo/varnelo", "/opt/varnelo", "varnelo"},
      {"/varnelo", "/", "varnelo"},
      {"/a/b.c/prog", "/a/b.c", "prog"},
      {"/x/VARNELO2.EXE", "/x", "VARNELO2"},
      {"/x/icons.v1.bin", "/x", "icons.v1"},
      {"/x/.varnelo", "/x", ".varnelo"},
  };
  for (const auto& c : cases) {
    const platform::ProgramFile file = platform::programFileAt(c.path, "a b");
    EXPECT_EQ(file.path, c.path);
    EXPECT_EQ(file.folder, c.folder) << c.path;
    EXPECT_EQ(file.baseName, c.baseName) << c.path;
    EXPECT_EQ(file.commandLine, "a b");
  }
}

TEST(ProgramFile, KnowsTheRunningProgram) {
  // The name given is no path to the program, yet the real file must be found.
  const platform::ProgramFile file = platform::programFileOf("whatever", "/icons/a b.ico");
  EXPECT_EQ(file.path, std::filesystem::canonical("/proc/self/exe").string());
  EXPECT_EQ(file.commandLine, "/icons/a b.ico");
}

}  // namespace
