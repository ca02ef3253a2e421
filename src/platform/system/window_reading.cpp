#include "platform/system/window_reading.h"

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;

// A busy program may take a while to answer; one that does not answer pings at all, or no
// longer, is given this long to read its keys.
constexpr auto kAnswerWait = 1s;
constexpr auto kUnansweredWait = 100ms;

bool answersPing(Display* display, Window window, Atom ping) {
  Atom* protocols = nullptr;
  int count = 0;
  if (!XGetWMProtocols(display, window, &protocols, &count)) return false;
  const bool answers = std::find(protocols, protocols + count, ping) != protocols + count;
  XFree(protocols);
  return answers;
}

bool isAnswer(const XEvent& event, Atom protocols, Atom ping, long stamp, Window window) {
  const XClientMessageEvent& message = event.xclient;
  return event.type == ClientMessage && message.message_type == protocols && message.format == 32 &&
         static_cast<Atom>(message.data.l[0]) == ping && message.data.l[1] == stamp &&
         static_cast<Window>(message.data.l[2]) == window;
}

bool awaitAnswer(Display* display, Atom protocols, Atom ping, long stamp, Window window) {
  const auto deadline = std::chrono::steady_clock::now() + kAnswerWait;
  for (;;) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (isAnswer(event, protocols, ping, stamp, window)) return true;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left <= 0ms) return false;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(left.count()));
  }
}

}  // namespace

void waitUntilRead(Display* display, Window window) {
  static long stamp = 0;
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
  if (!answersPing(display, window, ping)) {
    std::this_thread::sleep_for(kUnansweredWait);
    return;
  }
  // The answer goes to the root window, for those who listen to its structure or its children's
  // (programs differ in which they name).
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, StructureNotifyMask | SubstructureNotifyMask);
  XEvent question{};
  question.xclient.type = ClientMessage;
  question.xclient.window = window;
  question.xclient.message_type = protocols;
  question.xclient.format = 32;
  question.xclient.data.l[0] = static_cast<long>(ping);
  question.xclient.data.l[1] = ++stamp;
  question.xclient.data.l[2] = static_cast<long>(window);
  XSendEvent(display, window, False, NoEventMask, &question);
  XFlush(display);
  if (!awaitAnswer(display, protocols, ping, stamp, window)) {
    std::this_thread::sleep_for(kUnansweredWait);
  }
  XSelectInput(display, root, NoEventMask);
  // What the root window told meanwhile is of no use.
  XSync(display, True);
}

}  // namespace platform
