/*
 * Keeps the ordered list of photos for a batch in a vector of entries plus a set of their paths,
 * so testing whether a path is already listed needs no scan of the entries. Every path is first
 * made absolute with ListPath, and Append is the single gate that checks both for an existing file
 * and for a duplicate; the bulk Append and ImportFrom count its successes. ReplaceWith fills the
 * list without that duplicate test. Remove keeps the set consistent with the entries. ExportTo
 * writes the list file that ImportFrom reads back through ReadListFile.
 */
#include "app/files/image_file_list.h"

#include "core/config/list_file.h"
#include "core/io/atomic_file.h"

#include <QFileInfo>
#include <algorithm>

namespace tessella::app {

namespace {

// Wraps text in double quotes and doubles each quote inside, so a"b becomes "a""b".
QString Quoted(QString text) {
  return QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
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
    // Count() is taken before the push, so the first entry gets Index 0.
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
  // Erasing from the highest row down keeps the lower rows still to be erased at their positions;
  // unique then drops repeats, so {1, 3, 1} becomes {3, 1}. Rows out of range are skipped.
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
  // The byte-order mark the header promises comes before the first line.
  QByteArray text("\xEF\xBB\xBF");
  for (const TMyListItem &item : FItems)
    text += (Quoted(item.Caption) + QStringLiteral(", ") + Quoted(item.Path) + QStringLiteral("\r\n")).toUtf8();
  WriteFileAtomically(file, text);
}

int TImageFileList::ImportFrom(const QString &file) {
  int added = 0;
  for (const TListEntry &entry : ReadListFile(file))
    added += Append(entry.Caption, entry.Path) ? 1 : 0;
  return added;
}

} // namespace tessella::app
