#pragma once

#include <QSocketNotifier>
#include <memory>

namespace qt {

// Watches for SIGINT, SIGTERM and SIGHUP. When one comes, every running event loop is told to
// end (a message box then returns as if answered, a modal window's loop returns), so that the
// program can close its main window from the top of the user-interface thread, as the user
// would. A signal that the program was started with ignored (nohup) stays ignored.
class EndingSignals final {
 public:
  EndingSignals();
  ~EndingSignals();
  EndingSignals(const EndingSignals&) = delete;
  EndingSignals& operator=(const EndingSignals&) = delete;

  // True once one of the signals has come.
  bool received() const { return received_; }

 private:
  void takeSignal();

  int wake_[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> notifier_;
  bool received_ = false;
};

}  // namespace qt
