#include "app/shell/window_process.h"

#include "core/config/process_setup.h"

#include <QThread>
#include <QThreadPool>
#include <malloc.h>

namespace tessella::app {

void SetUpWindowProcess() {
  SetUpProcess();
  // One heap for every thread. SetUpProcess keeps freed photo-sized buffers in the heap for
  // the next photo; with an arena per thread (the preview renderer, the pool's workers, the
  // thumbnail threads) each arena would keep buffers of its own, so the window's memory would
  // grow with every thread that ever held a photo, and a buffer freed on the window's thread
  // could not serve the renderer's next photo. The window's threads seldom allocate at the same
  // moment, so sharing costs little; the command-line batch keeps an arena per worker.
  mallopt(M_ARENA_MAX, 1);
  // A batch's workers hold threads of Qt's pool for the whole run, and painting the window
  // spreads its fills over the pool's free threads and waits for them: the pool keeps as many
  // threads again for the window, so it paints while a batch runs.
  QThreadPool *pool = QThreadPool::globalInstance();
  pool->setMaxThreadCount(2 * QThread::idealThreadCount());
}

} // namespace tessella::app
