#pragma once

struct _XDisplay;

namespace platform {

// A connection to the X display that $DISPLAY names (Xwayland included), open while this
// lives. Held until Qt has made its own: an X server that resets when its last client leaves
// would refuse Qt for a moment if this one were closed first.
class XDisplay {
 public:
  XDisplay();
  ~XDisplay();
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;

  // True when the display accepted the connection.
  bool reachable() const { return display_ != nullptr; }

 private:
  _XDisplay* display_;
};

}  // namespace platform
