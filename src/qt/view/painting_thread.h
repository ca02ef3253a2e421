#pragma once

namespace qt {

// Qt's raster painting hands the rows of a large fill or blend to the global thread pool and
// waits for them; a thread that the pool cannot start when memory is short is waited for
// forever. One thread, started now and never let go, takes that work from here on, so that
// painting needs no new thread later. Qt 6.6 and later paint on a pool of the GUI library's
// own, which its public interface does not reach: there this holds only for the global pool.
void keepOnePaintingThread();

}  // namespace qt
