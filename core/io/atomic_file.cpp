#include "core/io/atomic_file.h"

#include "core/base/errors.h"
#include "core/base/scope_exit.h"
#include "core/base/translate.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessella {

namespace {

[[noreturn]] void Fail(const QString &path, int error) {
  throw ETessellaError(Tr("Cannot write \"%1\": %2")
                           .arg(path, QString::fromLocal8Bit(std::strerror(error)))
                           .toStdString());
}

bool WriteAll(int fd, const QByteArray &bytes) {
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
    if (n < 0 && errno != EINTR)
      return false;
    done += std::max<ssize_t>(n, 0);
  }
  return true;
}

// The permissions of the file being replaced, or rw-r--r-- for a new one.
mode_t ModeFor(const QByteArray &target) {
  struct stat st;
  return ::stat(target.constData(), &st) == 0 ? st.st_mode & 07777 : 0644;
}

// ".NAME." beside the target: the temporary names' common start.
QByteArray TemporaryStem(const QFileInfo &target) {
  return QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName()) + '.';
}

// ".NAME.XXXXXX.tmp" with six random letters.
QByteArray TemporaryName(const QFileInfo &target) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  QByteArray random(6, 'X');
  for (char &c : random)
    c = kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
  return TemporaryStem(target) + random + ".tmp";
}

// Fills the descriptor and gives it the target's permissions; the error number, or 0.
int Fill(int fd, const QByteArray &bytes, mode_t mode) {
  if (!WriteAll(fd, bytes) || ::fchmod(fd, mode) != 0)
    return errno;
  return 0;
}

// Gives a finished unnamed file the target's name: linked straight to it when the name is
// free, else linked under a temporary name that is renamed over the target.
int LinkIntoPlace(int fd, const QFileInfo &target, const QByteArray &name) {
  const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
  if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0)
    return 0;
  if (errno != EEXIST)
    return errno;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const QByteArray temporary = TemporaryName(target);
    if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, temporary.constData(), AT_SYMLINK_FOLLOW) != 0) {
      if (errno == EEXIST)
        continue;
      return errno;
    }
    if (::rename(temporary.constData(), name.constData()) == 0)
      return 0;
    const int error = errno;
    ::unlink(temporary.constData());
    return error;
  }
  return EEXIST;
}

// The unnamed way; false when the file system (or a missing /proc) does not allow it.
bool WriteUnnamed(const QFileInfo &target, const QByteArray &name, const QByteArray &bytes, mode_t mode) {
  const int fd = ::open(QFile::encodeName(target.absolutePath()).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0)
    return false;
  const TScopeExit closeFd{[fd] { ::close(fd); }};
  if (const int error = Fill(fd, bytes, mode))
    Fail(target.filePath(), error);
  const int error = LinkIntoPlace(fd, target, name);
  if (error == ENOENT && ::access("/proc/self/fd", F_OK) != 0)
    return false;
  if (error)
    Fail(target.filePath(), error);
  return true;
}

// The named way: a temporary file beside the target, renamed over it when complete and
// removed when anything fails.
void WriteNamed(const QFileInfo &target, const QByteArray &name, const QByteArray &bytes, mode_t mode) {
  QByteArray temporary = TemporaryStem(target) + "XXXXXX.tmp";
  const int fd = ::mkstemps(temporary.data(), 4);
  if (fd < 0)
    Fail(target.filePath(), errno);
  int error = Fill(fd, bytes, mode);
  if (::close(fd) != 0 && !error)
    error = errno;
  if (!error && ::rename(temporary.constData(), name.constData()) != 0)
    error = errno;
  if (error) {
    ::unlink(temporary.constData());
    Fail(target.filePath(), error);
  }
}

} // namespace

void WriteFileAtomically(const QString &path, const QByteArray &bytes) {
  const QFileInfo target(path);
  const QByteArray name = QFile::encodeName(target.absoluteFilePath());
  const mode_t mode = ModeFor(name);
  if (!WriteUnnamed(target, name, bytes, mode))
    WriteNamed(target, name, bytes, mode);
}

} // namespace tessella
