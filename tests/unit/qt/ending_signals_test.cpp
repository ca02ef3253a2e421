#include "qt/app/ending_signals.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <csignal>

namespace {

// A signal that comes while a nested loop runs (a message box waiting for its OK) ends that
// loop and the application's, and a loop started afterwards returns at once, so the handler
// that showed the message box runs to its end. Without the watch, SIGTERM ends the process.
TEST(EndingSignals, ASignalEndsEveryLoopAndTheLaterOnes) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    int argc = 1;
    char name[] = "ending_signals_test";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    qt::EndingSignals endingSignals;
    bool handlerEnded = false;
    QTimer::singleShot(0, [&] {
      QTimer::singleShot(0, [signal] { raise(signal); });
      QEventLoop(nullptr).exec();
      QEventLoop(nullptr).exec();
      handlerEnded = true;
    });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(application.exec(), 0) << signal;
    EXPECT_TRUE(endingSignals.received()) << signal;
    EXPECT_TRUE(handlerEnded) << signal;
  }
}

TEST(EndingSignals, ASignalIgnoredAtStartStaysIgnored) {
  int argc = 1;
  char name[] = "ending_signals_test";
  char* argv[] = {name, nullptr};
  QCoreApplication application(argc, argv);
  std::signal(SIGHUP, SIG_IGN);
  {
    qt::EndingSignals endingSignals;
    struct sigaction current {};
    sigaction(SIGHUP, nullptr, &current);
    EXPECT_EQ(current.sa_handler, SIG_IGN);
  }
  struct sigaction after {};
  sigaction(SIGHUP, nullptr, &after);
  EXPECT_EQ(after.sa_handler, SIG_IGN);
  std::signal(SIGHUP, SIG_DFL);
}

}  // namespace
