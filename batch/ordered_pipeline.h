#pragma once
// Runs a list of jobs on several workers so that the outcome is the one of a single worker
// taking them in order. Each job passes these stages:
//   Pull     (in order, optional) - takes the job from its source (a list that may still be
//                                   arriving) and says when the source has ended;
//   Prepare  (parallel)  - the part that needs nothing of other jobs (load, compose, encode);
//   Plan     (in order, optional) - decisions taken before the heavy part, on what Prepare found;
//   Render   (parallel, optional) - the heavy part, once the job is planned;
//   Commit   (in order, optional) - decisions that depend on the jobs before it (names, questions);
//   Publish  (in order)  - makes the result visible and reports progress; returns false to stop.
// Plan lets a run decide from a file's metadata alone, in list order, whether its pixels are
// needed at all. Pull lets a run take jobs as they come, holding no more of the list than the
// jobs under way: a worker waiting for the source holds up no other stage.
// A worker that has prepared a job hands it over and takes the next one: whichever worker holds
// the turn commits and publishes every job that is ready in order. At most `workers` jobs are
// being prepared, and at most twice as many are between the turn and the newest job, so a
// prepared job should keep only its light result.
// Workers run on threads of Qt's global pool, even a lone one: Qt spreads a large fill over that
// pool unless the painting thread is one of its own, and handing out a few rows at a time costs
// more than it gains.
// A failure in any stage of job i stops the run at i: every job before i is published, none
// after. Prepared jobs that will never publish are handed to Discard.
#include <QThreadPool>
#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>
#include <latch>
#include <map>
#include <mutex>
#include <optional>
#include <condition_variable>

namespace tessella {

template <typename TJob> struct TPipelineOutcome {
  size_t Published = 0;              // jobs 0 .. Published-1 went through every stage
  std::optional<size_t> FailedIndex; // the job whose failure stopped the run
  std::exception_ptr Error;          // its exception
  std::optional<TJob> FailedJob;     // that job as far as it got; none when taking it failed
  bool Stopped = false;              // Publish asked to stop
};

// Jobs without a Pull stage: count of them. With one: as many as it gives, up to count.
inline constexpr size_t kUntilTheSourceEnds = SIZE_MAX;

template <typename TJob> struct TPipelineStages {
  std::function<bool(size_t index, TJob &job)> Pull; // false: the source has no job at index
  std::function<void(size_t index, unsigned worker, TJob &job)> Prepare;
  std::function<void(size_t index, TJob &job)> Plan;
  std::function<void(size_t index, unsigned worker, TJob &job)> Render;
  std::function<void(size_t index, TJob &job)> Commit;
  std::function<bool(size_t index, TJob &job)> Publish;
  std::function<void(size_t index, TJob &job)> Discard;
};

template <typename TJob>
TPipelineOutcome<TJob> RunOrderedPipeline(size_t count, unsigned workers, const TPipelineStages<TJob> &stages) {
  workers = std::max(1u, workers);
  const size_t window = 2 * size_t(workers);
  struct TPrepared {
    std::optional<TJob> Job;
    std::exception_ptr Error;
  };
  std::mutex mutex;
  std::condition_variable turnChanged;
  size_t nextJob = 0, turn = 0;
  size_t pullTurn = 0; // the next job to take from the source
  size_t planTurn = 0; // the next job to plan
  size_t stopAt = count; // no job at or after this index commits or publishes
  bool draining = false; // a worker is committing and publishing the ready jobs
  std::map<size_t, TPrepared> ready;
  TPipelineOutcome<TJob> outcome;

  // With the lock held: the run ends at the job, which failed with the error.
  const auto failAt = [&](size_t index, std::exception_ptr error) {
    stopAt = index;
    outcome.FailedIndex = index;
    outcome.Error = error;
    outcome.FailedJob.reset();
  };
  // Hands a job that will not publish to Discard; the failed one is kept for the outcome.
  const auto discard = [&](size_t index, TPrepared &prepared) {
    if (prepared.Job && stages.Discard)
      stages.Discard(index, *prepared.Job);
    std::lock_guard lock(mutex);
    if (outcome.FailedIndex == index && prepared.Job)
      outcome.FailedJob = std::move(prepared.Job);
  };
  // Ends the run at the job, with the exception being handled.
  const auto fail = [&](size_t index) {
    std::lock_guard lock(mutex);
    failAt(index, std::current_exception());
  };
  // Commits and publishes one job.
  const auto finish = [&](size_t index, TPrepared &prepared) {
    try {
      if (prepared.Error)
        std::rethrow_exception(prepared.Error);
      if (stages.Commit)
        stages.Commit(index, *prepared.Job);
    } catch (...) {
      fail(index);
      discard(index, prepared);
      return;
    }
    bool goOn = true;
    try {
      goOn = stages.Publish(index, *prepared.Job);
    } catch (...) {
      fail(index);
      std::lock_guard lock(mutex);
      outcome.FailedJob = std::move(prepared.Job);
      return;
    }
    std::lock_guard lock(mutex);
    outcome.Published = index + 1;
    if (!goOn && index + 1 < stopAt) {
      stopAt = index + 1;
      outcome.Stopped = true;
    }
  };
  // With the lock held: commits and publishes the jobs ready in order, unless another worker
  // is doing so; drops the ready jobs the run will never reach.
  const auto drain = [&](std::unique_lock<std::mutex> &lock) {
    if (draining)
      return;
    draining = true;
    while (true) { // each check and the final release happen under the lock: nothing is left behind
      if (turn < stopAt && ready.contains(turn)) {
        TPrepared prepared = std::move(ready.extract(turn).mapped());
        const size_t index = turn;
        lock.unlock();
        finish(index, prepared);
        lock.lock();
        ++turn;
        turnChanged.notify_all();
      } else if (!ready.empty() && ready.rbegin()->first >= stopAt) {
        auto dropped = ready.extract(std::prev(ready.end()));
        lock.unlock();
        discard(dropped.key(), dropped.mapped());
        lock.lock();
      } else {
        break;
      }
    }
    draining = false;
  };

  // A waiting worker gives its pool thread back meanwhile: a thread that paints (the window's)
  // may need the pool to finish, and a stage may be waiting on that thread (a question).
  QThreadPool *pool = QThreadPool::globalInstance();
  const auto waitFor = [&](std::unique_lock<std::mutex> &lock, const auto &ready) {
    if (ready())
      return;
    pool->releaseThread();
    turnChanged.wait(lock, ready);
    pool->reserveThread();
  };

  const auto work = [&](unsigned worker) {
    std::unique_lock lock(mutex);
    while (true) {
      waitFor(lock, [&] { return nextJob < turn + window || nextJob >= stopAt; });
      if (nextJob >= stopAt)
        return;
      const size_t index = nextJob++;
      TPrepared prepared;
      prepared.Job.emplace();
      if (stages.Pull) {
        // Jobs come from the source in order, one at a time.
        waitFor(lock, [&] { return pullTurn == index || index >= stopAt; });
        if (index >= stopAt)
          continue;
        lock.unlock();
        bool taken = false;
        try {
          taken = stages.Pull(index, *prepared.Job);
        } catch (...) {
          prepared.Error = std::current_exception();
        }
        lock.lock();
        ++pullTurn;
        turnChanged.notify_all();
        if (prepared.Error && index < stopAt)
          failAt(index, prepared.Error);
        else if (!taken)
          stopAt = std::min(stopAt, index);
        if (!taken)
          continue;
      }
      lock.unlock();
      try {
        stages.Prepare(index, worker, *prepared.Job);
      } catch (...) {
        prepared.Error = std::current_exception();
      }
      bool planned = !stages.Plan;
      if (stages.Plan) {
        lock.lock();
        waitFor(lock, [&] { return planTurn == index || index >= stopAt; });
        const bool plan = index < stopAt && !prepared.Error;
        lock.unlock();
        try {
          if (plan)
            stages.Plan(index, *prepared.Job);
          planned = plan;
        } catch (...) {
          prepared.Error = std::current_exception();
        }
        lock.lock();
        // Jobs are planned in order: a failure here ends the run before any later job is planned.
        if (prepared.Error && index < stopAt)
          failAt(index, prepared.Error);
        if (planTurn == index)
          ++planTurn;
        turnChanged.notify_all();
        lock.unlock();
      }
      try {
        if (stages.Render && planned && !prepared.Error)
          stages.Render(index, worker, *prepared.Job);
      } catch (...) {
        prepared.Error = std::current_exception();
      }
      lock.lock();
      if (index >= stopAt) {
        lock.unlock();
        discard(index, prepared);
        lock.lock();
        continue;
      }
      ready.emplace(index, std::move(prepared));
      drain(lock);
    }
  };

  std::latch finished(workers);
  std::exception_ptr escaped;
  for (unsigned w = 0; w < workers; ++w) {
    pool->reserveThread(); // a thread of its own for each worker, whatever the pool's limit
    pool->startOnReservedThread([&, w] {
      try {
        work(w);
      } catch (...) {
        std::lock_guard lock(mutex);
        escaped = std::current_exception();
      }
      finished.count_down();
    });
  }
  finished.wait();
  if (escaped)
    std::rethrow_exception(escaped);
  return outcome;
}

} // namespace tessella
