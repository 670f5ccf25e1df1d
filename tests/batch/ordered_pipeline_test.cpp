#include "batch/ordered_pipeline.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <random>
#include <stdexcept>

using namespace tessella;

namespace {

// Records what each stage saw; jobs may fail at a chosen stage, or stop the run when published.
struct TRecorder {
  std::mutex Mutex;
  std::vector<size_t> Commits, Publishes, Discards;
  std::atomic<int> Preparing{0}, MaxPreparing{0}, InFlight{0}, MaxInFlight{0};
  size_t FailPrepareAt = SIZE_MAX, FailCommitAt = SIZE_MAX, StopAfter = SIZE_MAX;

  static void Raise(std::atomic<int> &counter, std::atomic<int> &peak) {
    const int now = ++counter;
    int seen = peak.load();
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {}
  }

  TPipelineStages<size_t> Stages() {
    auto jitter = [](size_t i) {
      std::this_thread::sleep_for(std::chrono::microseconds((i * 7919) % 400));
    };
    TPipelineStages<size_t> s;
    s.Prepare = [this, jitter](size_t i, unsigned) {
      Raise(InFlight, MaxInFlight);
      Raise(Preparing, MaxPreparing);
      jitter(i);
      --Preparing;
      if (i == FailPrepareAt) {
        --InFlight;
        throw std::runtime_error("prepare failed");
      }
      return i;
    };
    s.Commit = [this](size_t i, size_t &) {
      Commits.push_back(i);
      if (i == FailCommitAt) throw std::runtime_error("commit failed");
    };
    s.Publish = [this](size_t i, size_t &) {
      Publishes.push_back(i);
      --InFlight;
      return i != StopAfter;
    };
    s.Discard = [this](size_t i, size_t &) {
      std::lock_guard lock(Mutex);
      Discards.push_back(i);
      --InFlight;
    };
    return s;
  }
};

std::vector<size_t> Range(size_t n) {
  std::vector<size_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = i;
  return v;
}

} // namespace

// At most one job per worker is being prepared, and at most two per worker are under way.
TEST(OrderedPipeline, OrderedStagesSeeEveryJobInOrderWithBoundedJobsInFlight) {
  for (unsigned workers : {1u, 3u}) {
    SCOPED_TRACE(workers);
    TRecorder r;
    const TPipelineOutcome out = RunOrderedPipeline<size_t>(40, workers, r.Stages());
    EXPECT_EQ(out.Published, 40u);
    EXPECT_FALSE(out.FailedIndex);
    EXPECT_EQ(r.Commits, Range(40));
    EXPECT_EQ(r.Publishes, Range(40));
    EXPECT_LE(r.MaxPreparing.load(), int(workers));
    EXPECT_LE(r.MaxInFlight.load(), 2 * int(workers));
    EXPECT_EQ(r.InFlight.load(), 0);
  }
  TRecorder empty;
  EXPECT_EQ(RunOrderedPipeline<size_t>(0, 2, empty.Stages()).Published, 0u);
}

TEST(OrderedPipeline, AFailureStopsTheRunAtThatJob) {
  const struct {
    size_t failPrepare, failCommit;
    size_t published;
  } cases[] = {{7, SIZE_MAX, 7}, {SIZE_MAX, 5, 5}, {0, SIZE_MAX, 0}, {9, 4, 4}};
  for (const auto &c : cases) {
    for (unsigned workers : {1u, 3u}) {
      SCOPED_TRACE(testing::Message() << c.failPrepare << "/" << c.failCommit << " workers " << workers);
      TRecorder r;
      r.FailPrepareAt = c.failPrepare;
      r.FailCommitAt = c.failCommit;
      const TPipelineOutcome out = RunOrderedPipeline<size_t>(20, workers, r.Stages());
      EXPECT_EQ(out.Published, c.published);
      ASSERT_TRUE(out.FailedIndex);
      EXPECT_EQ(*out.FailedIndex, c.published);
      EXPECT_TRUE(out.Error);
      EXPECT_EQ(r.Publishes, Range(c.published));
      EXPECT_EQ(r.InFlight.load(), 0) << "every job beyond the failure was discarded";
    }
  }
}

TEST(OrderedPipeline, PublishCanStopTheRunAfterItsJob) {
  for (unsigned workers : {1u, 2u}) {
    TRecorder r;
    r.StopAfter = 3;
    const TPipelineOutcome out = RunOrderedPipeline<size_t>(20, workers, r.Stages());
    EXPECT_TRUE(out.Stopped);
    EXPECT_EQ(out.Published, 4u);
    EXPECT_EQ(r.Publishes, Range(4));
    EXPECT_EQ(r.InFlight.load(), 0);
  }
}
