/*
 * Lists the entries of a folder whose byte names do not survive a round trip through Qt's
 * file-name codec, by reading the folder directly with opendir and readdir. Collect walks the
 * folder, reports each undecodable name that the filter takes, with its bytes outside ASCII shown
 * as "\xHH", and, with recurse, descends only into sub-folders whose names do decode.
 */
#include "core/config/undecodable_names.h"

#include "core/config/scan_folder.h"

#include <QFile>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

namespace tessella {

namespace {

// The name with every byte outside ASCII as "\xHH".
QString Shown(const QByteArray &name) {
  // Each byte from 0x80 up gives two upper-case hex digits, so byte 0xE9 shows as "\xE9".
  QString out;
  for (const char byte : name) {
    const auto b = static_cast<unsigned char>(byte);
    out += b < 0x80 ? QString(QChar(b)) : QStringLiteral("\\x") + QString::number(b, 16).toUpper();
  }
  return out;
}

// An invalid byte sequence decodes to replacement characters that encode to different bytes, so
// the comparison fails just for names that do not decode.
bool Decodes(const QByteArray &name) { return QFile::encodeName(QFile::decodeName(name)) == name; }

// Extensions are ASCII: the bytes outside it never decide a match.
bool NameTaken(const QByteArray &name, const QString &filter) {
  return FilterTakes(QString::fromLatin1(name), filter);
}

bool IsFolder(const dirent &entry, const QByteArray &path) {
  // stat follows symbolic links, so a link to a folder counts as a folder here.
  struct stat st;
  // Some file systems leave d_type as DT_UNKNOWN, and only then is stat called.
  if (entry.d_type != DT_UNKNOWN)
    return entry.d_type == DT_DIR;
  return ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

void Collect(const QByteArray &folder, const QString &filter, bool recurse, QStringList &found) {
  // The deleter closes the directory on every return path; a folder that cannot be opened adds
  // nothing.
  const std::unique_ptr<DIR, int (*)(DIR *)> dir(::opendir(folder.constData()), ::closedir);
  if (!dir)
    return;
  while (const dirent *entry = ::readdir(dir.get())) {
    const QByteArray name(entry->d_name);
    // Skipping these keeps the walk from descending into the folder itself or its parent.
    if (name == "." || name == "..")
      continue;
    const QByteArray path = folder + '/' + name;
    // An undecodable entry is only reported, never descended into, even when it is a folder.
    if (!Decodes(name)) {
      if (NameTaken(name, filter))
        found << QFile::decodeName(folder) + QLatin1Char('/') + Shown(name);
    } else if (recurse && IsFolder(*entry, path)) {
      Collect(path, filter, recurse, found);
    }
  }
}

} // namespace

QStringList UndecodableNames(const QString &folder, const QString &filter, bool recurse) {
  QStringList found;
  // The folder is turned into file-system bytes once, and every deeper path is built from bytes.
  Collect(QFile::encodeName(folder), filter, recurse, found);
  return found;
}

} // namespace tessella
