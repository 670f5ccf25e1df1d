#include "core/config/process_setup.h"

#include "core/config/folders.h"
#include "core/config/settings_startup.h"

#include <QByteArray>
#include <cerrno>
#include <cstdlib>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessella {

namespace {

// Qt wants a private runtime folder and warns on every start when the session has none. A
// folder of that name that another user made, or that others can enter, is not used.
void EnsureRuntimeFolder() {
  if (std::getenv("XDG_RUNTIME_DIR"))
    return;
  const QByteArray folder = QByteArray("/tmp/tessella-runtime-") + QByteArray::number(getuid());
  if (mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
    return;
  struct stat info {};
  if (lstat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
      (info.st_mode & (S_IRWXG | S_IRWXO)) == 0)
    setenv("XDG_RUNTIME_DIR", folder.constData(), 1);
}

} // namespace

void SetUpProcess() {
  // Photos pass through buffers of megabytes (file contents, encoded output): keep freed ones
  // in the heap for the next photo instead of mapping fresh pages, which cost a fault each.
  mallopt(M_MMAP_THRESHOLD, 256 << 20);
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
  EnsureRuntimeFolder();
}

void SetUpFolders() {
  InitFolders();
  ApplyStartupSettings();
}

} // namespace tessella
