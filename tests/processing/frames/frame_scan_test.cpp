// The frame picker's background scan, over real frame files in a temporary folder.
#include "frame_folder_fixture.h"
#include "processing/frames/frame_scan.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <future>
#include <mutex>

using namespace tessella;
using namespace frametest;
using testsupport::TempDir;

namespace {

// What a scan reported through its callbacks, gathered from the scan's thread.
struct TScanLog {
  // Lock guards all three fields, because the callbacks run on the scan's own thread.
  std::mutex Lock;
  std::vector<std::pair<QString, int>> Entries; // name, index
  std::vector<std::pair<int, int>> Progress;    // done, total
  // Stays -1 until the end callback runs, so a scan that never reported its end can be told apart
  // from one that ended with zero entries.
  int Finished = -1;

  // The three callbacks come in the order entry, progress, end. afterEntry runs after the lock is
  // released, so a hook that blocks, as the stopping test's does, never holds Lock.
  TFrameScanCallbacks Callbacks(std::function<void(int index)> afterEntry = {}) {
    return {[this, afterEntry](const TFrameItem &entry, int index) {
              {
                std::lock_guard lock(Lock);
                Entries.emplace_back(entry.Name, index);
              }
              if (afterEntry)
                afterEntry(index);
            },
            [this](int done, int total) {
              std::lock_guard lock(Lock);
              Progress.emplace_back(done, total);
            },
            [this](int entries) {
              std::lock_guard lock(Lock);
              Finished = entries;
            }};
  }
};

} // namespace

TEST(FrameScan, ReportsEveryFrameInScanOrderAndLeavesOutBrokenFiles) {
  TempDir dir;
  WriteTenPixelFrame(dir.path(), "Plain");
  WriteTenPixelFrame(dir.file("Sub"), "Inner");
  WriteTenPixelBinaryFrame(dir.path(), "Binary");
  WriteBrokenFrames(dir.path());
  // The six candidates are the three good frames (one inside Sub) and the three broken files, in
  // the order the scan walks them.
  const QStringList files = FrameFiles(dir.path());
  ASSERT_EQ(files.size(), 6);
  QStringList good;
  // Only the good files keep an index, so good[i] is the path the scan should report as entry i.
  for (const QString &file : files)
    if (!file.contains("truncated") && !file.contains("magic") && !file.contains("no skin"))
      good << file;

  TScanLog log;
  TFrameScan scan(dir.path(), kFrameFileMasks, log.Callbacks());
  scan.Start();
  scan.Wait();
  ASSERT_TRUE(scan.Finished());
  const std::vector<TFrameItem> entries = scan.Entries();
  // Broken files produce no entry, so the indexes stay contiguous: 0, 1 and 2 for three good files
  // out of six.
  ASSERT_EQ(entries.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const TFrameItem &entry = entries[size_t(i)];
    EXPECT_EQ(entry.Path, good[i]);
    EXPECT_EQ(entry.Name, QFileInfo(good[i]).completeBaseName());
    EXPECT_EQ(log.Entries[size_t(i)], std::make_pair(entry.Name, i));
    EXPECT_EQ(entry.FrameType, ftScalable);
    EXPECT_TRUE(entry.Description.isEmpty());
    // The 420 x 420 framed preview squeezed to 100 x 100: frame at the rim, the transparent
    // picture in the middle.
    ASSERT_TRUE(entry.Thumbnail);
    EXPECT_EQ(entry.Thumbnail->Pixels().size(), QSize(100, 100));
    EXPECT_EQ(PixelAt(entry.Thumbnail, 0, 0), kFrameSkinColor);
    EXPECT_EQ(PixelAt(entry.Thumbnail, 99, 50), kFrameSkinColor);
    EXPECT_EQ(PixelAt(entry.Thumbnail, 50, 50), 0u);
  }
  // Entry counts reported entries, not files, so 3 is past the end even though six files were
  // scanned.
  EXPECT_EQ(scan.Entry(2)->Path, good[2]);
  EXPECT_FALSE(scan.Entry(3)) << "no empty entries for the files left out";
  EXPECT_EQ(log.Finished, 3);
  // One report comes before the first file and one after each of the six, good or broken: (0,6)
  // through (6,6), seven in all.
  ASSERT_EQ(log.Progress.size(), 7u);
  for (int i = 0; i <= 6; ++i)
    EXPECT_EQ(log.Progress[size_t(i)], std::make_pair(i, 6));
}

TEST(FrameScan, StoppingKeepsTheEntriesAlreadyReported) {
  TempDir dir;
  for (int i = 0; i < 12; ++i)
    WriteTenPixelFrame(dir.path(), QString("Frame %1").arg(i));

  // Stopped from the user's thread while the scan is busy with its second entry.
  std::promise<void> secondEntry, stopped;
  // The scan's thread waits on this inside the hook, so it stays inside the second entry until the
  // test has called Stop.
  std::shared_future<void> stoppedFuture = stopped.get_future().share();
  TScanLog log;
  TFrameScan scan(dir.path(), kFrameFileMasks, log.Callbacks([&](int index) {
                    if (index == 1) {
                      secondEntry.set_value();
                      stoppedFuture.wait();
                    }
                  }));
  scan.Start();
  // Once this returns, the scan is parked in the hook for index 1, so it cannot have finished yet.
  secondEntry.get_future().wait();
  EXPECT_FALSE(scan.Finished());
  scan.Stop();
  // The hook is released only after Stop, so the stop request is already set when the scan reaches
  // its third file.
  stopped.set_value();
  scan.Wait();
  EXPECT_EQ(scan.Count(), 2) << "the scan ends at the next file";
  EXPECT_EQ(log.Entries.size(), 2u);
  EXPECT_EQ(log.Finished, 2);
  // The last progress report is the one after the second file; no file after it was looked at.
  EXPECT_EQ(log.Progress.back(), std::make_pair(2, 12));
  const std::vector<TFrameItem> entries = scan.Entries();
  for (size_t i = 0; i < entries.size(); ++i)
    EXPECT_EQ(entries[i].Name, log.Entries[i].first);
}

// Both scans walk the same four files. The first stops itself after its first entry, and the
// second still reports all four, so a stop request belongs to one scan only.
TEST(FrameScan, EachScanStopsOnItsOwn) {
  TempDir dir;
  for (int i = 0; i < 4; ++i)
    WriteTenPixelFrame(dir.path(), QString("Frame %1").arg(i));
  // The hook is built before first exists, so it reaches the scan through this pointer. The
  // pointer is set before Start, so the hook never sees null.
  TFrameScan *firstScan = nullptr;
  TScanLog firstLog, secondLog;
  TFrameScan first(dir.path(), kFrameFileMasks, firstLog.Callbacks([&](int) { firstScan->Stop(); }));
  firstScan = &first;
  TFrameScan second(dir.path(), kFrameFileMasks, secondLog.Callbacks());
  first.Start();
  second.Start();
  first.Wait();
  second.Wait();
  EXPECT_EQ(first.Count(), 1);
  EXPECT_EQ(second.Count(), 4);
}

TEST(FrameScan, EmptyOrMissingFolderAndUnstartedOrDestroyedScans) {
  TempDir dir;
  // An empty folder and a folder that does not exist both end with zero entries and a single (0,0)
  // progress report.
  for (const QString &folder : {dir.path(), dir.file("missing")}) {
    TScanLog log;
    TFrameScan scan(folder, kFrameFileMasks, log.Callbacks());
    scan.Start();
    scan.Wait();
    EXPECT_EQ(log.Finished, 0);
    EXPECT_EQ(log.Progress, (std::vector<std::pair<int, int>>{{0, 0}}));
  }
  // This scan is built without callbacks and never started.
  TFrameScan never(dir.path(), kFrameFileMasks);
  never.Wait(); // returns at once
  EXPECT_FALSE(never.Finished());

  for (int i = 0; i < 6; ++i)
    WriteTenPixelFrame(dir.path(), QString("Frame %1").arg(i));
  TScanLog log;
  {
    // Destroying the scan mid-run must stop it, join its thread and still call the end callback.
    TFrameScan running(dir.path(), kFrameFileMasks, log.Callbacks());
    running.Start();
  } // destroyed while scanning: stops, waits, and reports its end
  // How many files were done before the stop depends on timing, so only the range is checked. Any
  // value at or above 0 shows that the end callback ran, since Finished starts at -1.
  EXPECT_GE(log.Finished, 0);
  EXPECT_LE(log.Finished, 6);
}
