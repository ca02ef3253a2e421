/*
 * Starts the global pool's single thread with an empty task and keeps it from expiring.
 */
#include "qt/view/painting_thread.h"

#include <QThreadPool>

namespace qt {

void keepOnePaintingThread() {
  QThreadPool* pool = QThreadPool::globalInstance();
  pool->setMaxThreadCount(1);
  pool->setExpiryTimeout(-1);
  pool->start([] {});
}

}  // namespace qt
