#include "qt/app/ending_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>
#include <csignal>

namespace qt {
namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The write end of the pipe that the handler wakes the user-interface thread through.
int wakeWriteEnd = -1;

extern "C" void noteEndingSignal(int) {
  const int savedErrno = errno;
  const char byte = 1;
  // A full pipe already holds a wake-up: dropping this one loses nothing.
  [[maybe_unused]] const ssize_t written = write(wakeWriteEnd, &byte, 1);
  errno = savedErrno;
}

// An ignored signal is left so: the program was started not to be ended by it.
bool ignored(int signal) {
  struct sigaction current {};
  return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

void handle(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

}  // namespace

EndingSignals::EndingSignals() {
  if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) return;
  wakeWriteEnd = wake_[1];
  notifier_ = std::make_unique<QSocketNotifier>(wake_[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { takeSignal(); });
  for (int signal : kEndingSignals) {
    if (!ignored(signal)) handle(signal, noteEndingSignal);
  }
}

EndingSignals::~EndingSignals() {
  if (wake_[0] < 0) return;
  for (int signal : kEndingSignals) {
    if (!ignored(signal)) handle(signal, SIG_DFL);
  }
  notifier_.reset();
  wakeWriteEnd = -1;
  close(wake_[0]);
  close(wake_[1]);
}

void EndingSignals::takeSignal() {
  char bytes[16];
  while (read(wake_[0], bytes, sizeof bytes) > 0) {
  }
  received_ = true;
  QCoreApplication::exit(0);
}

}  // namespace qt
