#include "core/io/atomic_file.h"

#include "core/base/errors.h"
#include "core/base/scope_exit.h"
#include "core/base/translate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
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

// What became of a write: done, the name taken by another file (when it may not be replaced), or
// the unnamed way not possible here.
enum class TPlaced { plDone, plTaken, plUnsupported };

// Gives a finished unnamed file the target's name: linked straight to it when the name is
// free, else (when it may be replaced) linked under a temporary name that is renamed over the
// target. The error number, or 0; EEXIST when the name is taken and may not be replaced.
int LinkIntoPlace(int fd, const QFileInfo &target, const QByteArray &name, bool replace) {
  const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
  if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0)
    return 0;
  if (errno != EEXIST || !replace)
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

// The unnamed way; plUnsupported when the file system (or a missing /proc) does not allow it.
TPlaced WriteUnnamed(const QFileInfo &target, const QByteArray &name, const QByteArray &bytes, mode_t mode,
                     bool replace) {
  const int fd = ::open(QFile::encodeName(target.absolutePath()).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0)
    return TPlaced::plUnsupported;
  const TScopeExit closeFd{[fd] { ::close(fd); }};
  if (const int error = Fill(fd, bytes, mode))
    Fail(target.filePath(), error);
  const int error = LinkIntoPlace(fd, target, name, replace);
  if (error == ENOENT && ::access("/proc/self/fd", F_OK) != 0)
    return TPlaced::plUnsupported;
  if (error == EEXIST && !replace)
    return TPlaced::plTaken;
  if (error)
    Fail(target.filePath(), error);
  return TPlaced::plDone;
}

bool NoReplaceUnsupported(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == EPERM; }

// Gives a complete temporary file the target's name unless a file has it: renamed with the
// kernel's no-replace rename, or, where the file system refuses that, linked to the name and
// unlinked. A file system with neither (some network shares) gets a look and a rename, which
// leaves a narrow window. The error number, or 0; EEXIST when the name is taken.
int MoveWithoutReplacing(const QByteArray &temporary, const QByteArray &name) {
  if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, name.constData(), RENAME_NOREPLACE) == 0)
    return 0;
  if (!NoReplaceUnsupported(errno))
    return errno;
  if (::link(temporary.constData(), name.constData()) == 0) {
    ::unlink(temporary.constData());
    return 0;
  }
  if (!NoReplaceUnsupported(errno))
    return errno;
  struct stat existing {};
  if (::lstat(name.constData(), &existing) == 0)
    return EEXIST;
  return ::rename(temporary.constData(), name.constData()) == 0 ? 0 : errno;
}

// The named way: a temporary file beside the target, renamed over it (or, when it may not be
// replaced, moved to a free name) when complete and removed when anything fails.
TPlaced WriteNamed(const QFileInfo &target, const QByteArray &name, const QByteArray &bytes, mode_t mode,
                   bool replace) {
  QByteArray temporary = TemporaryStem(target) + "XXXXXX.tmp";
  const int fd = ::mkstemps(temporary.data(), 4);
  if (fd < 0)
    Fail(target.filePath(), errno);
  int error = Fill(fd, bytes, mode);
  if (::close(fd) != 0 && !error)
    error = errno;
  if (!error)
    error = replace ? (::rename(temporary.constData(), name.constData()) == 0 ? 0 : errno)
                    : MoveWithoutReplacing(temporary, name);
  if (error) {
    ::unlink(temporary.constData());
    if (error == EEXIST && !replace)
      return TPlaced::plTaken;
    Fail(target.filePath(), error);
  }
  return TPlaced::plDone;
}

TPlaced PlaceBytes(const QString &path, const QByteArray &bytes, bool replace) {
  const QFileInfo target(path);
  const QByteArray name = QFile::encodeName(target.absoluteFilePath());
  const mode_t mode = ModeFor(name);
  const TPlaced placed = WriteUnnamed(target, name, bytes, mode, replace);
  return placed != TPlaced::plUnsupported ? placed : WriteNamed(target, name, bytes, mode, replace);
}

// ".NAME.XXXXXX.tmp", as TemporaryName makes them.
const QRegularExpression &TemporaryPattern() {
  static const QRegularExpression pattern(QStringLiteral("^\\..+\\.[A-Za-z0-9]{6}\\.tmp$"));
  return pattern;
}

} // namespace

void WriteFileAtomically(const QString &path, const QByteArray &bytes) { PlaceBytes(path, bytes, true); }

bool CreateFileAtomically(const QString &path, const QByteArray &bytes) {
  return PlaceBytes(path, bytes, false) == TPlaced::plDone;
}

QStringList RemoveStaleTemporaries(const QString &folder, std::chrono::seconds age) {
  QStringList removed;
  const std::time_t before = std::time(nullptr) - std::time_t(age.count());
  const QDir dir(folder);
  for (const QString &entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    if (!TemporaryPattern().match(entry).hasMatch())
      continue;
    const QByteArray path = QFile::encodeName(dir.filePath(entry));
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
        info.st_mtime >= before)
      continue;
    if (::unlink(path.constData()) == 0)
      removed << dir.filePath(entry);
  }
  return removed;
}

} // namespace tessella
