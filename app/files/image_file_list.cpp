#include "app/files/image_file_list.h"

#include "core/base/errors.h"
#include "core/base/text_routines.h"
#include "core/base/translate.h"
#include "core/io/atomic_file.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace tessella::app {

namespace {

QString Quoted(QString text) {
  return QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// A field of a list line: blanks trimmed and, when still quoted, the quotes removed.
QString FieldText(QString field) {
  field = field.trimmed();
  if (field.size() >= 2 && field.startsWith(QLatin1Char('"')) && field.endsWith(QLatin1Char('"')))
    field = field.mid(1, field.size() - 2);
  return field;
}

} // namespace

QString ListPath(const QString &path) { return QFileInfo(path).absoluteFilePath(); }

QStringList TImageFileList::Paths() const {
  QStringList paths;
  paths.reserve(Count());
  for (const TMyListItem &item : FItems)
    paths << item.Path;
  return paths;
}

void TImageFileList::ReplaceWith(const QStringList &paths) {
  Clear();
  FItems.reserve(size_t(paths.size()));
  for (const QString &given : paths) {
    const QString path = ListPath(given);
    if (!QFileInfo(path).isFile())
      continue;
    FItems.push_back({QFileInfo(path).fileName(), path, Count()});
    FPaths.insert(path);
  }
}

bool TImageFileList::Append(const QString &caption, const QString &given) {
  const QString path = ListPath(given);
  if (FPaths.contains(path) || !QFileInfo(path).isFile())
    return false;
  FItems.push_back({caption, path, Count()});
  FPaths.insert(path);
  return true;
}

int TImageFileList::Append(const QStringList &paths) {
  int added = 0;
  for (const QString &path : paths)
    added += Append(QFileInfo(path).fileName(), path) ? 1 : 0;
  return added;
}

void TImageFileList::Remove(QList<int> rows) {
  std::sort(rows.begin(), rows.end(), std::greater<int>());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  for (int row : rows)
    if (row >= 0 && row < Count()) {
      FPaths.remove(FItems[size_t(row)].Path);
      FItems.erase(FItems.begin() + row);
    }
  // Add All may have listed a path twice: it stays known while an entry holds it.
  for (const TMyListItem &item : FItems)
    FPaths.insert(item.Path);
}

void TImageFileList::Clear() {
  FItems.clear();
  FPaths.clear();
}

void TImageFileList::ExportTo(const QString &file) const {
  QByteArray text("\xEF\xBB\xBF");
  for (const TMyListItem &item : FItems)
    text += (Quoted(item.Caption) + QStringLiteral(", ") + Quoted(item.Path) + QStringLiteral("\r\n")).toUtf8();
  WriteFileAtomically(file, text);
}

int TImageFileList::ImportFrom(const QString &file) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly))
    throw ETessellaError(Tr("Cannot read the list \"%1\": %2").arg(file, in.errorString()).toStdString());
  QString text = QString::fromUtf8(in.readAll());
  if (text.startsWith(QChar(0xFEFF)))
    text.remove(0, 1);
  int added = 0;
  for (const QString &line : text.split(QLatin1Char('\n'))) {
    const QStringList fields = SplitText(line.trimmed(), QLatin1Char(','));
    if (fields.size() == 2 && Append(FieldText(fields[0]), FieldText(fields[1])))
      ++added;
  }
  return added;
}

} // namespace tessella::app
