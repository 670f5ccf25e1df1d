/*
 * Tests RunOrderedPipeline by running 20 to 40 numbered size_t jobs through stage callbacks that
 * record what they see, on one worker and on several. TRecorder supplies Prepare, Commit, Publish
 * and Discard callbacks that log indices and count jobs in flight. It can also make a chosen job
 * fail or stop the run. The Plan/Render and Pull tests build their own stages. Each test checks
 * the returned TPipelineOutcome against the logs: ordered stages must see indices 0, 1, 2 and so
 * on with none skipped, and every job that was begun must end in Publish or Discard.
 */
#include "batch/ordered_pipeline.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <random>
#include <stdexcept>

using namespace tessella;

namespace {

// Records what each stage saw; jobs may fail at a chosen stage, or stop the run when published.
struct TRecorder {
  // Only Discard takes this lock; Commits and Publishes are appended without it.
  std::mutex Mutex;
  std::vector<size_t> Commits, Publishes, Discards;
  // InFlight rises when Prepare starts and falls in Publish or Discard, so it ends at 0 only if
  // every begun job reached one of them; Preparing covers Prepare alone, and the Max fields keep
  // the peaks.
  std::atomic<int> Preparing{0}, MaxPreparing{0}, InFlight{0}, MaxInFlight{0};
  // SIZE_MAX matches no index, so by default nothing fails and Publish never stops the run.
  size_t FailPrepareAt = SIZE_MAX, FailCommitAt = SIZE_MAX, StopAfter = SIZE_MAX;

  // Increments counter, then lifts peak to the new count; a failed compare_exchange_weak reloads
  // seen, and the loop ends once peak already holds at least now or the store succeeds, so
  // concurrent callers never lower it.
  static void Raise(std::atomic<int> &counter, std::atomic<int> &peak) {
    const int now = ++counter;
    int seen = peak.load();
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {}
  }

  TPipelineStages<size_t> Stages() {
    auto jitter = [](size_t i) {
      // Delays job i by (i * 7919) % 400 microseconds, e.g. 319 for job 1 and 238 for job 2, so
      // neighbouring jobs finish Prepare out of index order.
      std::this_thread::sleep_for(std::chrono::microseconds((i * 7919) % 400));
    };
    TPipelineStages<size_t> s;
    // InFlight is raised before any throw, so a job failing here must still be discarded for the
    // count to return to 0.
    s.Prepare = [this, jitter](size_t i, unsigned, size_t &job) {
      Raise(InFlight, MaxInFlight);
      Raise(Preparing, MaxPreparing);
      jitter(i);
      --Preparing;
      // Set before the throw, so even a failed job carries its index.
      job = i;
      if (i == FailPrepareAt)
        throw std::runtime_error("prepare failed");
    };
    s.Commit = [this](size_t i, size_t &) {
      Commits.push_back(i);
      if (i == FailCommitAt) throw std::runtime_error("commit failed");
    };
    s.Publish = [this](size_t i, size_t &) {
      Publishes.push_back(i);
      --InFlight;
      // Returns false for StopAfter only after logging it, so that job counts as published.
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

// Indices 0 to n-1; empty for n = 0.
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
      // Every job before the failing one is published, so the failing index equals the published
      // count, e.g. 5 when commit fails at 5.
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
    // Publish of job 3 returns false, so jobs 0 to 3 are published: 4 in all.
    r.StopAfter = 3;
    const TPipelineOutcome out = RunOrderedPipeline<size_t>(20, workers, r.Stages());
    EXPECT_TRUE(out.Stopped);
    EXPECT_EQ(out.Published, 4u);
    EXPECT_EQ(r.Publishes, Range(4));
    EXPECT_EQ(r.InFlight.load(), 0);
  }
}

// Plan sees the jobs in order, each before its Render; a job whose plan fails stops the run there.
TEST(OrderedPipeline, PlanTakesJobsInOrderBeforeTheirRender) {
  // SIZE_MAX never fails; with 6 the plan of job 6 throws.
  for (const size_t failPlanAt : {SIZE_MAX, size_t(6)}) {
    for (unsigned workers : {1u, 3u}) {
      SCOPED_TRACE(testing::Message() << "fail at " << failPlanAt << " workers " << workers);
      std::mutex mutex;
      std::vector<size_t> plans;
      // Written by Plan and read by Render under mutex; a Render that finds its entry false ran
      // before its Plan.
      std::vector<bool> planned(20, false);
      std::atomic<int> renderedUnplanned{0};
      TPipelineStages<size_t> s;
      s.Prepare = [](size_t i, unsigned, size_t &job) {
        // Reversed jitter: (19 - i) makes later jobs tend to finish Prepare first, e.g. job 19
        // sleeps 0 microseconds.
        std::this_thread::sleep_for(std::chrono::microseconds(((19 - i) * 7919) % 400));
        job = i;
      };
      s.Plan = [&](size_t i, size_t &) {
        std::lock_guard lock(mutex);
        plans.push_back(i);
        planned[i] = true;
        if (i == failPlanAt)
          throw std::runtime_error("plan failed");
      };
      s.Render = [&](size_t i, unsigned, size_t &) {
        std::lock_guard lock(mutex);
        if (!planned[i])
          ++renderedUnplanned;
      };
      s.Publish = [](size_t, size_t &) { return true; };
      const TPipelineOutcome out = RunOrderedPipeline<size_t>(20, workers, s);
      // min turns SIZE_MAX into 20, all jobs; a failure at 6 leaves 6 published.
      const size_t published = std::min<size_t>(failPlanAt, 20);
      EXPECT_EQ(out.Published, published);
      EXPECT_EQ(out.FailedIndex.has_value(), failPlanAt < 20);
      // Plans past the failure may have run; only the first published entries must be exactly 0 to
      // published - 1, and the whole log must still ascend.
      EXPECT_EQ(std::vector<size_t>(plans.begin(), plans.begin() + std::ptrdiff_t(published)), Range(published));
      EXPECT_TRUE(std::is_sorted(plans.begin(), plans.end()));
      EXPECT_EQ(renderedUnplanned.load(), 0);
    }
  }
}

// Pull takes the jobs from a source in order, never more than the jobs under way ahead of the
// publishing, until the source ends; a source that fails, or a job that fails, stops the run there
// and the outcome holds that job as far as it got.
TEST(OrderedPipeline, PullTakesJobsInOrderAsTheyComeUntilTheSourceEnds) {
  const struct {
    size_t sourceEnd, failPull, failPrepare;
    size_t published;
  } cases[] = {{25, SIZE_MAX, SIZE_MAX, 25}, {0, SIZE_MAX, SIZE_MAX, 0}, {25, 6, SIZE_MAX, 6}, {25, SIZE_MAX, 9, 9}};
  for (const auto &c : cases) {
    for (unsigned workers : {1u, 3u}) {
      SCOPED_TRACE(testing::Message() << c.sourceEnd << "/" << c.failPull << "/" << c.failPrepare << " workers "
                                      << workers);
      std::mutex mutex;
      std::vector<size_t> pulls;
      std::atomic<size_t> published{0};
      size_t mostAhead = 0;
      TPipelineStages<size_t> s;
      s.Pull = [&](size_t i, size_t &job) {
        std::lock_guard lock(mutex);
        pulls.push_back(i);
        // How far Pull has got past publishing: published holds the last published index plus one,
        // so pulling 7 after 0 to 2 are published gives 4.
        mostAhead = std::max(mostAhead, i - published.load());
        if (i == c.failPull)
          throw std::runtime_error("the source failed");
        // Set even on the call that reports the end; at failPull the throw comes before any job is
        // filled.
        job = 1000 + i;
        // Returns false from index sourceEnd on, so with sourceEnd 25 jobs 0 to 24 are pulled and
        // published.
        return i < c.sourceEnd;
      };
      s.Prepare = [&](size_t i, unsigned, size_t &job) {
        std::this_thread::sleep_for(std::chrono::microseconds((i * 7919) % 400));
        if (i == c.failPrepare)
          throw std::runtime_error("prepare failed");
        // Pull stored 1000 + i in the job, so this checks the job reaches Prepare unchanged.
        EXPECT_EQ(job, 1000 + i) << "Prepare works on what Pull took";
      };
      s.Publish = [&](size_t i, size_t &) {
        published = i + 1;
        return true;
      };
      const TPipelineOutcome out = RunOrderedPipeline<size_t>(kUntilTheSourceEnds, workers, s);
      EXPECT_EQ(out.Published, c.published);
      EXPECT_TRUE(std::is_sorted(pulls.begin(), pulls.end()));
      EXPECT_EQ(std::vector<size_t>(pulls.begin(), pulls.begin() + std::ptrdiff_t(c.published)), Range(c.published));
      EXPECT_LE(mostAhead, 2 * size_t(workers));
      const bool failed = c.failPull != SIZE_MAX || c.failPrepare != SIZE_MAX;
      EXPECT_EQ(out.FailedIndex.has_value(), failed);
      // Only a Prepare failure has a job to report; a failing Pull yields an index without a job.
      EXPECT_EQ(out.FailedJob.has_value(), c.failPrepare != SIZE_MAX);
      if (out.FailedJob) {
        // With failPrepare 9 the failed job holds 1009, the value Pull gave it.
        EXPECT_EQ(*out.FailedJob, 1000 + c.failPrepare);
      }
    }
  }
}
