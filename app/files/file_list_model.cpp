#include "app/files/file_list_model.h"

#include "app/files/thumbnail_cache.h"
#include "core/base/translate.h"

#include <QPixmap>
#include <QScopeGuard>

namespace tessella::app {

TFileListModel::TFileListModel(QObject *parent)
    : QAbstractTableModel(parent), FThumbnails(new TThumbnailCache(this)) {
  connect(FThumbnails, &TThumbnailCache::Ready, this, &TFileListModel::ThumbnailReady);
}

template <class F> auto TFileListModel::Change(F change) {
  beginResetModel();
  // The reset ends even when the change throws, or the view would stay empty.
  const auto endReset = qScopeGuard([this] { endResetModel(); });
  FThumbnails->CancelWaiting();
  return change();
}

void TFileListModel::ReplaceWith(const QStringList &paths) {
  Change([&] {
    FList.ReplaceWith(paths);
    return 0;
  });
}

int TFileListModel::Append(const QStringList &paths) {
  return Change([&] { return FList.Append(paths); });
}

void TFileListModel::Remove(const QList<int> &rows) {
  Change([&] {
    FList.Remove(rows);
    return 0;
  });
}

void TFileListModel::Clear() {
  Change([&] {
    FList.Clear();
    return 0;
  });
}

// The list file is read into a copy first, so a file that cannot be read changes nothing.
int TFileListModel::Import(const QString &file) {
  TImageFileList imported = FList;
  const int added = imported.ImportFrom(file);
  Change([&] {
    FList = std::move(imported);
    return 0;
  });
  return added;
}

int TFileListModel::rowCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : FList.Count();
}

int TFileListModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : 2; }

QVariant TFileListModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= FList.Count())
    return {};
  const TMyListItem &item = FList[index.row()];
  switch (role) {
  case Qt::DisplayRole:
  case Qt::ToolTipRole:
    return index.column() == 0 ? item.Caption : item.Path;
  case Qt::DecorationRole:
    if (index.column() == 0) {
      const QImage thumbnail = FThumbnails->Thumbnail(item.Path);
      if (!thumbnail.isNull())
        return QPixmap::fromImage(thumbnail);
    }
    return {};
  default:
    return {};
  }
}

QVariant TFileListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    return {};
  return section == 0 ? Tr("Name") : Tr("Path");
}

// The view repaints the rows it shows; they ask again and find the new thumbnail.
void TFileListModel::ThumbnailReady(const QString &) {
  if (FList.Count() > 0)
    emit dataChanged(index(0, 0), index(FList.Count() - 1, 0), {Qt::DecorationRole});
}

} // namespace tessella::app
