#include "app/shell/window_process.h"

#include "core/config/process_setup.h"

#include <QThread>
#include <QThreadPool>
#include <malloc.h>

namespace tessella::app {

void SetUpWindowProcess() {
  SetUpProcess();
  mallopt(M_ARENA_MAX, 1);
  // A batch's workers hold threads of Qt's pool for the whole run, and painting the window
  // spreads its fills over the pool's free threads and waits for them: the pool keeps as many
  // threads again for the window, so it paints while a batch runs.
  QThreadPool *pool = QThreadPool::globalInstance();
  pool->setMaxThreadCount(2 * QThread::idealThreadCount());
}

} // namespace tessella::app
