#pragma once
// The list of photos a batch will process, in order: each entry's file name, full path, and the
// number of entries the list held when it was added. Paths are unique except after Add All,
// which replaces the list with a folder's scan as it comes.
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

namespace tessella::app {

struct TMyListItem {
  QString Caption; // the file name with extension
  QString Path;    // the full path
  int Index = 0;   // the list's length when the entry was added
};

class TImageFileList {
public:
  int Count() const { return int(FItems.size()); }
  const TMyListItem &operator[](int row) const { return FItems[size_t(row)]; }
  QStringList Paths() const;

  // The list becomes the existing files among paths, in order, without a duplicate test.
  void ReplaceWith(const QStringList &paths);
  // Appends each existing file not listed yet; returns how many were added.
  int Append(const QStringList &paths);
  // Appends one entry with its own caption when its file exists and is not listed.
  bool Append(const QString &caption, const QString &path);
  // Removes the rows (any order); the other entries keep their Index.
  void Remove(QList<int> rows);
  void Clear();

  // The list file: UTF-8 with a byte-order mark, a line "caption", "path" per entry; a double
  // quote inside a caption or path is doubled. Both raise ETessellaError naming the file.
  void ExportTo(const QString &file) const;
  // Appends the entries of a list file (its lines or plain paths, as ReadListFile reads them)
  // whose files exist and are not listed; returns how many.
  int ImportFrom(const QString &file);

private:
  std::vector<TMyListItem> FItems;
  QSet<QString> FPaths;
};

// The path as the list holds it: absolute and cleaned; file names compare exactly, as the file
// system does.
QString ListPath(const QString &path);

} // namespace tessella::app
