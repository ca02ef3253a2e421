#pragma once

namespace platform {

// True when the X display that $DISPLAY names accepts a connection (Xwayland included).
bool xDisplayReachable();

}  // namespace platform
