// The background worker where the newest request wins, with results handed to a receiver on
// this thread's event loop.
#include "core/base/latest_worker.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace tessella;

namespace {

// What the jobs did and what reached the receiver.
struct TLog {
  QObject Receiver;
  std::mutex Lock;
  std::vector<int> Ran, SawSuperseded;
  std::vector<int> Delivered; // on this thread only
  std::atomic<int> Waiting = 0; // jobs held at their gate

  // A job that waits for `gate` (when given) before it finishes, then delivers its number.
  TLatestWorker::TJob Job(int number, std::shared_future<void> gate = {}) {
    return [this, number, gate](TLatestWorker::TTask &task) {
      if (gate.valid()) {
        ++Waiting;
        gate.wait();
      }
      {
        std::lock_guard lock(Lock);
        Ran.push_back(number);
        if (task.Superseded())
          SawSuperseded.push_back(number);
      }
      task.Deliver([this, number] { Delivered.push_back(number); });
    };
  }
};

// Lets every posted delivery arrive.
void DeliverPosted() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace

// A newer request replaces the waiting one and makes the running one's result be dropped; a
// cancel drops what waits and what is on its way.
TEST(LatestWorkerTest, NewerRequestsAndCancelsDropOlderResults) {
  TLog log;
  std::promise<void> release;
  const std::shared_future<void> gate = release.get_future().share();
  {
    TLatestWorker worker(&log.Receiver);
    const uint64_t first = worker.Request(log.Job(1, gate));
    while (log.Waiting < 1)
      std::this_thread::yield();
    worker.Request(log.Job(2));
    const uint64_t third = worker.Request(log.Job(3));
    EXPECT_GT(third, first);
    EXPECT_TRUE(worker.Busy());
    release.set_value();
    worker.Wait();
    EXPECT_FALSE(worker.Busy());
    DeliverPosted();
    EXPECT_EQ(log.Ran, (std::vector<int>{1, 3})) << "the replaced request never runs";
    EXPECT_EQ(log.SawSuperseded, (std::vector<int>{1}));
    EXPECT_EQ(log.Delivered, (std::vector<int>{3}));

    // Delivered on its way, cancelled before it arrives.
    worker.Request(log.Job(4));
    worker.Wait();
    EXPECT_GT(worker.Cancel(), third);
    DeliverPosted();
    EXPECT_EQ(log.Ran.back(), 4);
    EXPECT_EQ(log.Delivered, (std::vector<int>{3}));

    // A later request is delivered again.
    worker.Request(log.Job(5));
    worker.Wait();
    DeliverPosted();
    EXPECT_EQ(log.Delivered, (std::vector<int>{3, 5}));
  }
}

// A queue runs every request on its threads; a cancel drops the waiting ones and the results
// of those running.
TEST(LatestWorkerTest, QueueRunsEveryRequestUntilCancelled) {
  TLog log;
  std::promise<void> release;
  const std::shared_future<void> gate = release.get_future().share();
  TLatestWorker worker(&log.Receiver, {.Threads = 2, .Queue = true});
  for (int i = 1; i <= 6; ++i)
    worker.Request(log.Job(i));
  worker.Wait();
  DeliverPosted();
  std::sort(log.Ran.begin(), log.Ran.end());
  EXPECT_EQ(log.Ran, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(log.Delivered.size(), 6u);

  log.Ran.clear();
  log.Delivered.clear();
  worker.Request(log.Job(7, gate));
  worker.Request(log.Job(8, gate));
  while (log.Waiting < 2)
    std::this_thread::yield();
  for (int i = 9; i <= 12; ++i)
    worker.Request(log.Job(i));
  worker.Cancel();
  release.set_value();
  worker.Wait();
  DeliverPosted();
  std::sort(log.Ran.begin(), log.Ran.end());
  EXPECT_EQ(log.Ran, (std::vector<int>{7, 8})) << "the two running finish, the waiting are dropped";
  EXPECT_TRUE(log.Delivered.empty());
}

// Destroyed while a job runs: a worker of its own pool waits for the job, which sees it should
// stop; a detached one returns at once and the job's result never arrives.
TEST(LatestWorkerTest, ShutDownWhileWorking) {
  for (const bool detached : {false, true}) {
    SCOPED_TRACE(detached);
    TLog log;
    std::promise<void> started, release;
    const std::shared_future<void> gate = release.get_future().share();
    std::atomic<bool> finished = false, sawStop = false;
    auto worker = std::make_unique<TLatestWorker>(&log.Receiver,
                                                  TLatestWorker::TOptions{.Detached = detached});
    worker->Request([&](TLatestWorker::TTask &task) {
      started.set_value();
      if (detached)
        gate.wait();
      while (!task.Superseded())
        std::this_thread::yield();
      sawStop = true;
      task.Deliver([&] { log.Delivered.push_back(1); });
      finished = true;
    });
    started.get_future().wait();
    worker.reset();
    EXPECT_EQ(finished, !detached) << "only the worker of its own pool waits";
    release.set_value();
    while (!finished)
      std::this_thread::yield();
    DeliverPosted();
    EXPECT_TRUE(sawStop);
    EXPECT_TRUE(log.Delivered.empty());
  }
}
