/*
 * Settles and carries out where a verb writes its output. TakeOutputPath points the save options
 * at OUT; PlanVerbOutput then fixes the final path before any work is done, refusing a folder, a
 * kept existing file or a folder that will not take a new file; WriteVerbImage encodes the image
 * and writes it to that planned path. MayWrite and RequireUsableName serve verbs that save other
 * files, asking on the terminal before replacing one and refusing names that cannot be plain file
 * names.
 */
#include "cli/cli_saving.h"

#include "cli/cli_args.h"
#include "cli/escaped_text.h"
#include "cli/item_image_io.h"
#include "cli/terminal_prompts.h"
#include "core/base/errors.h"
#include "core/base/translate.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tessella::cli {

namespace {

QString KeptNotice(const QString &path) {
  return QStringLiteral("\"%1\" exists, not overwritten (use --overwrite)").arg(path);
}

// Only C0 controls and DEL count here; C1 characters are let through in names.
bool IsControl(QChar c) { return c.unicode() < 32 || c.unicode() == 127; }

bool IsSeparator(QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('\\'); }

// Whether a new file can be made in the folder: tried with an unnamed file that vanishes when
// closed (or a named one removed at once), which the permission bits alone cannot tell (a
// read-only mount, a file system that takes no files). The system's reason, or empty.
QString FolderRefusesFiles(const QString &folder) {
  const QByteArray name = QFile::encodeName(folder);
  // O_TMPFILE makes a file with no name in the folder, so the probe leaves nothing behind.
  int fd = ::open(name.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  // These errors mean the kernel or file system cannot make an unnamed file, not that the folder
  // refuses files, so a named file is tried instead and unlinked at once.
  if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
    QByteArray probe = name + "/.tessella-probe-XXXXXX";
    fd = ::mkstemp(probe.data());
    if (fd >= 0)
      ::unlink(probe.constData());
  }
  if (fd < 0)
    return QString::fromLocal8Bit(std::strerror(errno));
  ::close(fd);
  return {};
}

} // namespace

void TakeOutputPath(const QString &out, TSaveOption &options) {
  options.Format = FormatOfPath(out);
  options.SaveAs = out;
  options.KeepExtension = true;
}

TSaveOutcome PlanVerbOutput(const QString &source, const TSaveOption &options) {
  if (const QString path = OutputPath(options); QFileInfo(path).isDir())
    throw ETessellaError(QStringLiteral("\"%1\" is a folder, not a file to write").arg(path).toStdString());
  TTerminalOverwriteQuestion question;
  TCollectedErrors errors;
  const TSaveOutcome plan = PlanOutput(source, options, question, errors);
  if (!errors.Messages().isEmpty())
    throw ETessellaError(errors.Messages().join(QLatin1Char(' ')).toStdString());
  if (plan.Result == TSaveResult::Declined)
    throw ETessellaError(KeptNotice(plan.Path).toStdString());
  // Any result other than Saved or Declined leaves nothing to write.
  if (plan.Result != TSaveResult::Saved)
    throw ETessellaError("nothing to write");
  // The probe runs on the planned path's folder, which is where the file will be made.
  const QString folder = QFileInfo(plan.Path).absolutePath();
  if (const QString reason = FolderRefusesFiles(folder); !reason.isEmpty())
    throw ETessellaError(QStringLiteral("cannot write \"%1\": no file can be made in \"%2\": %3")
                             .arg(plan.Path, folder, reason)
                             .toStdString());
  return plan;
}

void WriteVerbImage(const TSaveOutcome &plan, const IGPImage &image, const TSaveOption &options) {
  if (!image || image->IsEmpty())
    throw ETessellaError(QStringLiteral("no picture to write to \"%1\"").arg(plan.Path).toStdString());
  if (!WritePlannedOutput(plan, EncodeOutput(image, options)))
    throw ETessellaError(QStringLiteral("\"%1\" was written meanwhile by another process, not overwritten (use "
                                        "--overwrite)")
                             .arg(plan.Path)
                             .toStdString());
  // The path goes to stdout only after the write succeeded; every failure before it is raised
  // instead.
  std::printf("%s\n", PrintableLine(plan.Path).constData());
}

bool MayWrite(const char *verb, const QString &path, bool overwrite) {
  TTerminalOverwriteQuestion question;
  // The question is asked only when the file exists and overwrite is not set, since the tests
  // before it short-circuit.
  if (overwrite || !QFileInfo::exists(path) ||
      question.AskOverwrite(FillFormat(Tr("File \"%s\" exists! Overwrite it?"), {path}), path))
    return true;
  std::fprintf(stderr, "tessella-cli %s: %s\n", verb, PrintableLine(KeptNotice(path)).constData());
  return false;
}

void RequireUsableName(const QString &name, const char *what, bool withFolder) {
  // lastSeparator is a reverse iterator, so name.rend() - lastSeparator is the index just past the
  // last "/" or "\"; with no separator it equals rend and the difference is 0, keeping the whole
  // name. For "dir/.x" the separator is at index 3, the difference is 4 and part is ".x", which is
  // refused.
  const auto lastSeparator = std::find_if(name.rbegin(), name.rend(), IsSeparator);
  const QString part = withFolder ? name.mid(name.rend() - lastSeparator) : name;
  // Whitespace-only names count as empty. Control characters are checked over the whole name,
  // folders included; separators are refused only when no folder is allowed.
  const bool usable = !part.trimmed().isEmpty() && !part.startsWith(QLatin1Char('.')) &&
                      std::none_of(name.begin(), name.end(), IsControl) &&
                      (withFolder || std::none_of(name.begin(), name.end(), IsSeparator));
  if (usable)
    return;
  throw ECliUsage(withFolder ? QStringLiteral("\"%1\" cannot name a %2: its file name must not be empty or start with "
                                              "\".\", and it must not hold line breaks or other control characters")
                                   .arg(name, QLatin1String(what))
                             : QStringLiteral("\"%1\" cannot name a %2: it must not be empty, start with \".\" or "
                                              "hold control characters or \"/\" or \"\\\"")
                                   .arg(name, QLatin1String(what)));
}

} // namespace tessella::cli
