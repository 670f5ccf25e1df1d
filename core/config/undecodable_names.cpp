#include "core/config/undecodable_names.h"

#include <QFile>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

namespace tessella {

namespace {

// The name with every byte outside ASCII as "\xHH".
QString Shown(const QByteArray &name) {
  QString out;
  for (const char byte : name) {
    const auto b = static_cast<unsigned char>(byte);
    out += b < 0x80 ? QString(QChar(b)) : QStringLiteral("\\x") + QString::number(b, 16).toUpper();
  }
  return out;
}

bool Decodes(const QByteArray &name) { return QFile::encodeName(QFile::decodeName(name)) == name; }

bool FilterTakes(const QByteArray &name, const QString &lowerFilter) {
  const qsizetype dot = name.lastIndexOf('.');
  return dot >= 0 && lowerFilter.contains(QString::fromLatin1(name.mid(dot)).toLower());
}

bool IsFolder(const dirent &entry, const QByteArray &path) {
  struct stat st;
  if (entry.d_type != DT_UNKNOWN)
    return entry.d_type == DT_DIR;
  return ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

void Collect(const QByteArray &folder, const QString &lowerFilter, bool recurse, QStringList &found) {
  const std::unique_ptr<DIR, int (*)(DIR *)> dir(::opendir(folder.constData()), ::closedir);
  if (!dir)
    return;
  while (const dirent *entry = ::readdir(dir.get())) {
    const QByteArray name(entry->d_name);
    if (name == "." || name == "..")
      continue;
    const QByteArray path = folder + '/' + name;
    if (!Decodes(name)) {
      if (FilterTakes(name, lowerFilter))
        found << QFile::decodeName(folder) + QLatin1Char('/') + Shown(name);
    } else if (recurse && IsFolder(*entry, path)) {
      Collect(path, lowerFilter, recurse, found);
    }
  }
}

} // namespace

QStringList UndecodableNames(const QString &folder, const QString &filter, bool recurse) {
  QStringList found;
  Collect(QFile::encodeName(folder), filter.toLower(), recurse, found);
  return found;
}

} // namespace tessella
