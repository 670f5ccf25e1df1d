// The frame picker's background scan of a frame folder.
#include "processing/frames/frame_scan.h"

#include "core/config/scan_folder.h"
#include "core/raster/drawing.h"
#include "processing/frames/frame_readers.h"

#include <QFileInfo>
#include <QPainter>
#include <exception>

namespace tessella {

namespace {

IGPImage MakeThumbnail(const TGPImage &preview) {
  IGPImage thumbnail = CreateBitmap(kFrameThumbnailSize, kFrameThumbnailSize);
  QPainter painter(thumbnail->PaintDevice());
  SetHighQuality(painter);
  painter.drawImage(QRectF(0, 0, kFrameThumbnailSize, kFrameThumbnailSize), preview.Pixels());
  return thumbnail;
}

} // namespace

std::optional<TFrameItem> MakeFrameItem(const QString &path) {
  const IGPImage picture = CreateBitmap(kFramePreviewSize, kFramePreviewSize);
  const IGPImage preview = ApplyFrameFile(picture, path);
  // A reader hands the picture back untouched when the file gives it no frame.
  if (preview == picture)
    return std::nullopt;
  const QFileInfo info(path);
  TFrameItem item;
  item.Name = info.completeBaseName();
  item.Path = path;
  item.Thumbnail = MakeThumbnail(*preview);
  return item;
}

TFrameScan::TFrameScan(QString root, QString masks, TFrameScanCallbacks callbacks)
    : TFrameScan(QStringList{std::move(root)}, std::move(masks), std::move(callbacks)) {}

TFrameScan::TFrameScan(QStringList roots, QString masks, TFrameScanCallbacks callbacks)
    : FFrameRoots(std::move(roots)), FFrameExts(std::move(masks)),
      FCallbacks(std::move(callbacks)) {}

// A scan once started always runs to its report of the end, so it is stopped and waited for
// rather than cancelled (which would drop a scan that has not begun).
TFrameScan::~TFrameScan() {
  Stop();
  FWorker.Wait();
}

void TFrameScan::Start() {
  std::lock_guard lock(FLock);
  if (FStarted)
    return;
  FStarted = true;
  FWorker.Request([this](TLatestWorker::TTask &) { RefreshFrameList(); });
}

void TFrameScan::Stop() { FStopRequested = true; }

void TFrameScan::Wait() { FWorker.Wait(); }

bool TFrameScan::Finished() const {
  std::lock_guard lock(FLock);
  return FFinished;
}

std::vector<TFrameItem> TFrameScan::Entries() const {
  std::lock_guard lock(FLock);
  return FFrameList;
}

std::optional<TFrameItem> TFrameScan::Entry(int index) const {
  std::lock_guard lock(FLock);
  if (index < 0 || index >= static_cast<int>(FFrameList.size()))
    return std::nullopt;
  return FFrameList[static_cast<size_t>(index)];
}

int TFrameScan::Count() const {
  std::lock_guard lock(FLock);
  return static_cast<int>(FFrameList.size());
}

void TFrameScan::RefreshFrameList() {
  try {
    ScanFiles();
  } catch (...) {
    // Nothing may leave the thread; what was found so far stays.
  }
  Finish();
}

void TFrameScan::ScanFiles() {
  QStringList files;
  for (const QString &root : FFrameRoots)
    ScanFolder(root, FFrameExts, files, true);
  const int total = static_cast<int>(files.size());
  if (FCallbacks.OnProgress)
    FCallbacks.OnProgress(0, total);
  for (int i = 0; i < total && !FStopRequested; ++i) {
    std::optional<TFrameItem> item;
    try {
      item = MakeFrameItem(files[i]);
    } catch (const std::exception &) {
      // A file that cannot be read or framed is left out.
    }
    if (item) {
      int index = 0;
      {
        std::lock_guard lock(FLock);
        index = static_cast<int>(FFrameList.size());
        FFrameList.push_back(*item);
      }
      if (FCallbacks.OnEntry)
        FCallbacks.OnEntry(*item, index);
    }
    if (FCallbacks.OnProgress)
      FCallbacks.OnProgress(i + 1, total);
  }
}

void TFrameScan::Finish() {
  if (FCallbacks.OnFinished) {
    try {
      FCallbacks.OnFinished(Count());
    } catch (...) {
      // The end is marked below whatever the receiver does.
    }
  }
  std::lock_guard lock(FLock);
  FFinished = true;
}

} // namespace tessella
