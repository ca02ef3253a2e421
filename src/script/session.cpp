#include "script/session.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "qt/view/drag_out.h"
#include "script/commands.h"
#include "script/output.h"
#include "script/script_error.h"

namespace script {

Session::Session(qt::ProgramWindows& windows, std::function<void()> ended)
    : windows_(windows), input_(windows_.view) {
  qt::allowDragOut(false);
  windows_.runtime.onPointerChanged = [](forms::Form& form) {
    if (form.name() != varnelo::MainWindow::spec().name) return;
    printLine("! pointer " + std::to_string(form.mousePointer()));
  };
  windows_.runtime.onEnd = [ended = std::move(ended)] {
    // Printed first, because ended() may leave the process and not return.
    printLine("! end");
    ended();
  };
}

void Session::start() { varnelo::startProgram(windows_.program); }

Session& RunContext::started() const {
  if (!session) throw ScriptError("the program has not started");
  return *session;
}

void RunContext::requireNotStarted() const {
  if (session) throw ScriptError("only before start: the program has started");
}

namespace {

// Rounds of nothing to do that count as idle, and a bound for a program that never is.
constexpr int kQuietRounds = 2;
constexpr int kMostRounds = 10000;
// How long the window system may take to answer a window shown or activated, and how often
// the runner looks whether it has.
constexpr int kWindowSystemMilliseconds = 3000;
constexpr int kLookMilliseconds = 5;

// A sanitized build checks for leaks at exit, which _Exit skips: the check runs here instead,
// with everything the program still holds reachable, and ends the run when it finds a leak.
void checkLeaksNow() {
#if defined(__SANITIZE_ADDRESS__)
  __lsan_do_leak_check();
#endif
}

// Lets the program handle everything that is pending: posted events, window system events and
// due timers, until a few rounds in a row find nothing to do.
void settle() {
  QGuiApplication::sync();
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  for (int quiet = 0, round = 0; quiet < kQuietRounds && round < kMostRounds; ++round) {
    QCoreApplication::sendPostedEvents();
    quiet = dispatcher->processEvents(QEventLoop::AllEvents) ? 0 : quiet + 1;
  }
}

// On a real display a window shown or activated is mapped and given the focus after the
// program is idle: the window system answers in its own time, bounded here.
void awaitWindowSystem(qt::AwaitedWindow& awaited) {
  const QDeadlineTimer deadline(kWindowSystemMilliseconds);
  while (awaited.owed() && !deadline.hasExpired()) {
    QThread::msleep(kLookMilliseconds);
    settle();
  }
  awaited.clear();
}

int openModalWindows() {
  int count = 0;
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isModal() && window->isVisible()) ++count;
  }
  return count;
}

}  // namespace

ScriptRunner::ScriptRunner(std::istream& script, qt::Run& run)
    : services_(run.system()), context_{.run = run, .services = services_}, lines_(script, [this] {
        if (!waiting_) return;
        waiting_ = false;
        arm();
      }) {
  context_.programEnded = [this] { finish(status()); };
}

void ScriptRunner::begin() { arm(); }

void ScriptRunner::arm() {
  QTimer::singleShot(0, [this] { step(); });
}

void ScriptRunner::step() {
  // A command still running lets the next line run only once it has opened a modal window,
  // from that window's own event loop.
  if (!running_.empty() && openModalWindows() <= running_.back()) {
    deferred_ = true;
    return;
  }
  settle();
  if (context_.session) awaitWindowSystem(context_.session->view().awaited());
  std::optional<std::string> text = lines_.take();
  if (!text) {
    if (lines_.ended()) finish(status());
    waiting_ = true;
    return;
  }
  // Armed first: the line may open a modal window, whose loop must go on with the script.
  arm();
  running_.push_back(openModalWindows());
  execute(*text);
  running_.pop_back();
  if (deferred_) {
    deferred_ = false;
    arm();
  }
}

void ScriptRunner::execute(const std::string& text) {
  std::optional<ScriptLine> line;
  try {
    line = lexLine(text);
    if (!line) return;
    Command command = commandNamed(line->command);
    if (!command) throw ScriptError("no command " + line->command);
    command(context_, *line);
  } catch (const ScriptError& error) {
    printLine("? " + (line ? line->text : text) + ": " + error.what());
    finish(2);
  }
}

void ScriptRunner::finish(int status) {
  std::fflush(stdout);
  checkLeaksNow();
  // Nothing of the program may run after the script's end: a modal window's loop may still be
  // running beneath this call, and its handler would go on.
  std::_Exit(status);
}

}  // namespace script
