#pragma once
// The file list as the view shows it: rows of "Name" and "Path", a thumbnail beside the name.
// The model only reads the list; changes go through it so that the view follows.
#include "app/files/image_file_list.h"

#include <QAbstractTableModel>

namespace tessella::app {

class TThumbnailCache;

class TFileListModel : public QAbstractTableModel {
  Q_OBJECT
public:
  explicit TFileListModel(QObject *parent = nullptr);

  const TImageFileList &List() const { return FList; }
  void ReplaceWith(const QStringList &paths);
  int Append(const QStringList &paths);
  void Remove(const QList<int> &rows);
  void Clear();
  // Appends the entries of a list file; one that cannot be read raises ETessellaError and
  // changes nothing.
  int Import(const QString &file);

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
  // Runs a change of the list as a reset of the view, which ends also when the change throws.
  template <class F> auto Change(F change);
  void ThumbnailReady(const QString &path);
  TImageFileList FList;
  TThumbnailCache *FThumbnails;
};

} // namespace tessella::app
