#pragma once
// Thumbnails of the listed photos, made on background threads as rows come into view; the list
// never waits for them. Asking again for a thumbnail being made adds no work.
#include "core/base/latest_worker.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>

namespace tessella::app {

class TThumbnailCache : public QObject {
  Q_OBJECT
public:
  static constexpr int kSize = 48;

  explicit TThumbnailCache(QObject *parent = nullptr);
  ~TThumbnailCache() override;

  // The thumbnail when made; otherwise null, and it is made in the background.
  QImage Thumbnail(const QString &path);
  // Drops the waiting work (the list changed); made thumbnails stay.
  void CancelWaiting();

signals:
  void Ready(const QString &path);

private:
  void Store(const QString &path, const QImage &thumbnail);
  QHash<QString, QImage> FMade;
  QSet<QString> FWaiting;
  TLatestWorker FWorker; // every request in turn; a cancel drops the waiting ones
};

} // namespace tessella::app
