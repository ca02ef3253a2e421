#include "qt/view/painting_thread.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QImage>
#include <QPainter>
#include <csignal>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// The threads of this process, as the kernel lists them.
int threadCount() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line) && !line.starts_with("Threads:")) {
  }
  return std::stoi(line.substr(8));
}

// With its address space limited so that no thread can start, a large fill, which Qt's raster
// painting spreads over its thread pool, still ends: the painting thread was started before.
// The child runs as a fresh process (a fork would keep the pool's record of threads it lacks).
TEST(PaintingThread, ALargeFillEndsWhereNoThreadCanStart) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer reserves more address space than any limit allows";
#endif
  qt::keepOnePaintingThread();
  const int before = threadCount();
  QImage probe(800, 800, QImage::Format_ARGB32_Premultiplied);
  QPainter(&probe).fillRect(probe.rect(), QColor(0, 0, 0, 128));
  if (threadCount() > before) {
    GTEST_SKIP() << "this Qt fills on a thread pool of its own (Qt 6.6 and later), which Qt's "
                    "public interface gives no hold on";
  }
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        qt::keepOnePaintingThread();
        QImage image(800, 800, QImage::Format_ARGB32_Premultiplied);
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line) && !line.starts_with("VmSize:")) {
        }
        rlimit limit{};
        getrlimit(RLIMIT_AS, &limit);
        limit.rlim_cur = std::stoul(line.substr(7)) * 1024 + 2 * 1024 * 1024;
        setrlimit(RLIMIT_AS, &limit);
        ::alarm(20);
        QPainter painter(&image);
        for (int round = 0; round < 3; ++round) painter.fillRect(image.rect(), QColor(round, 0, 0, 128));
        painter.end();
        std::_Exit(qRed(image.pixel(0, 0)) == 1 ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
