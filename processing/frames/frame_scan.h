#pragma once
// The frame picker's scan: on a thread of its own it finds the frame files under a folder
// (subfolders included), frames a transparent picture with each to make a thumbnail, and
// reports every entry and its progress through callbacks. The callbacks run on the scan's
// thread; a window hands them on to its own thread. Each scan has its own stop flag, so
// stopping one never stops another.
#include "core/base/latest_worker.h"
#include "core/raster/gp_image.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace tessella {

enum TFrameType { ftScalable, ftFixed };

// One entry of the picker. The scan fills Name, Path and Thumbnail.
struct TFrameItem {
  QString Name;      // file name without folder and extension
  QString Path;      // full file name
  IGPImage Thumbnail;
  TFrameType FrameType = ftScalable;
  QString Description;
};

// Sizes of the picture each frame is tried on and of the thumbnails.
inline constexpr int kFramePreviewSize = 400;
inline constexpr int kFrameThumbnailSize = 100;

// The entry of one frame file: its frame around a transparent 400 x 400 picture, scaled to a
// 100 x 100 thumbnail. Null when the file frames nothing (unknown extension, wrong magic text,
// missing skin picture); raises the reader's error for a damaged file.
std::optional<TFrameItem> MakeFrameItem(const QString &path);

struct TFrameScanCallbacks {
  // A new entry and its index in the list (entries are numbered without gaps).
  std::function<void(const TFrameItem &entry, int index)> OnEntry;
  // Files handled so far out of all files found: once with 0 before the first file, then after
  // each file, skipped ones included.
  std::function<void(int done, int total)> OnProgress;
  // The scan has ended (finished, stopped or failed) with this many entries.
  std::function<void(int entries)> OnFinished;
};

class TFrameScan {
public:
  // Scans root for the files whose extensions occur in masks ("*.ini;*.nlf;*.nlf2").
  TFrameScan(QString root, QString masks, TFrameScanCallbacks callbacks = {});
  // The same over several folders, in order.
  TFrameScan(QStringList roots, QString masks, TFrameScanCallbacks callbacks = {});
  // Stops the scan and waits for its end.
  ~TFrameScan();
  TFrameScan(const TFrameScan &) = delete;
  TFrameScan &operator=(const TFrameScan &) = delete;

  // Starts the scan on its own thread; a second call does nothing.
  void Start();
  // Asks the scan to stop before its next file; the entries already reported stay.
  void Stop();
  // Waits until the scan has ended (at once when it was never started).
  void Wait();
  bool Finished() const;

  // The entries so far, in scan order.
  std::vector<TFrameItem> Entries() const;
  std::optional<TFrameItem> Entry(int index) const;
  int Count() const;

private:
  void RefreshFrameList();
  void ScanFiles();
  void Finish();

  const QStringList FFrameRoots;
  const QString FFrameExts;
  const TFrameScanCallbacks FCallbacks;
  std::atomic<bool> FStopRequested{false};
  mutable std::mutex FLock;
  bool FStarted = false;
  bool FFinished = false;
  std::vector<TFrameItem> FFrameList;
  TLatestWorker FWorker; // gone first: the scan uses the members above
};

} // namespace tessella
