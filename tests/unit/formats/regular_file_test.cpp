/*
 * Checks that readRegularFile hands back the bytes of a regular file and reports a failure for
 * other kinds of path, even those where an ordinary open or read could wait or run without end.
 * The first test sets up its own entries in a temporary folder and reads them in a loop under a
 * HangGuard. stateOf reduces each result to a State, so a table row names only the outcome. The
 * second test tries the size limit on both sides of a ten-byte file.
 */
#include "platform/formats/regular_file.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "hang_guard.h"
#include "temporary_folder.h"

namespace fs = std::filesystem;

namespace {

// What became of a read, as the tables below name it.
enum class State { Missing, Read, Unreadable, TooLarge };

State stateOf(const platform::Result<std::string>& file) {
  if (file) return State::Read;
  if (file.error() == std::errc::no_such_file_or_directory) return State::Missing;
  if (file.error() == std::errc::file_too_large) return State::TooLarge;
  // Every other error lands here, so the tables do not tell one such error code from another.
  return State::Unreadable;
}

class RegularFileTest : public ::testing::Test {
 protected:
  TemporaryFolder folder_;
};

struct KindCase {
  const char* name;
  std::string path;
  State state;
};

// Whatever stands at the path, the read returns at once; only a regular file gives bytes.
TEST_F(RegularFileTest, OnlyARegularFileIsRead) {
  std::ofstream(folder_ / "plain", std::ios::binary) << "[Varnelo]\nSave=Yes\n";
  ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0644), 0);
  fs::create_directory(folder_ / "folder");
  // The target is relative, so it resolves from the link's own folder to the FIFO made above.
  fs::create_symlink("fifo", folder_ / "link-to-fifo");
  const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = (folder_ / "socket").string();
  // Strictly less, so a zero byte of the zeroed address remains after the path; string::copy adds
  // none.
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  socketPath.copy(address.sun_path, socketPath.size());
  ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

  const KindCase cases[] = {
      {"regular file", (folder_ / "plain").string(), State::Read},
      {"missing", (folder_ / "missing").string(), State::Missing},
      {"FIFO", (folder_ / "fifo").string(), State::Unreadable},
      {"link to a FIFO", (folder_ / "link-to-fifo").string(), State::Unreadable},
      {"folder", (folder_ / "folder").string(), State::Unreadable},
      {"socket", socketPath, State::Unreadable},
      {"character device", "/dev/zero", State::Unreadable},
  };
  // Stands before the first read, since a FIFO without a writer can block and /dev/zero has no
  // end.
  const HangGuard guard;
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.name);
    const platform::Result<std::string> file = platform::readRegularFile(c.path);
    EXPECT_EQ(stateOf(file), c.state);
    if (c.state != State::Read) {
      EXPECT_FALSE(file.cause().empty());
    }
  }
  const platform::Result<std::string> plain =
      platform::readRegularFile((folder_ / "plain").string());
  EXPECT_EQ(*plain, "[Varnelo]\nSave=Yes\n");
  ::close(listening);
}

TEST_F(RegularFileTest, MoreThanTheLimitIsTooLarge) {
  std::ofstream(folder_ / "ten", std::ios::binary) << "0123456789";
  const std::string path = (folder_ / "ten").string();
  // The limit is inclusive: ten bytes pass a limit of 10 and fail one of 9.
  EXPECT_EQ(stateOf(platform::readRegularFile(path, 10)), State::Read);
  const platform::Result<std::string> over = platform::readRegularFile(path, 9);
  EXPECT_EQ(stateOf(over), State::TooLarge);
  EXPECT_FALSE(over.cause().empty());
}

}  // namespace
