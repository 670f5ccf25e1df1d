#pragma once
// Runs a list of jobs on several workers so that the outcome is the one of a single worker
// taking them in order. Each job passes four stages:
//   Prepare  (parallel)  - the heavy part that needs nothing of other jobs (load, compose);
//   Commit   (in order)  - decisions that depend on the jobs before it (names, questions);
//   Encode   (parallel)  - heavy work whose result stays private (encode to a temporary file);
//   Publish  (in order)  - makes the result visible and reports progress; returns false to stop.
// A worker carries one job through all four stages, so no more jobs than workers are in flight.
// Workers run on threads of Qt's global pool, even a lone one: Qt spreads a large fill over that
// pool unless the painting thread is one of its own, and handing out a few rows at a time costs
// more than it gains.
// A failure in any stage of job i stops the run at i: every job before i is published, none
// after. Jobs that will never publish are handed to Discard (remove a temporary file).
#include <QThreadPool>
#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <latch>
#include <mutex>
#include <optional>
#include <vector>

namespace tessella {

struct TPipelineOutcome {
  size_t Published = 0;              // jobs 0 .. Published-1 went through every stage
  std::optional<size_t> FailedIndex; // the job whose failure stopped the run
  std::exception_ptr Error;          // its exception
  bool Stopped = false;              // Publish asked to stop
};

template <typename TJob> struct TPipelineStages {
  std::function<TJob(size_t index, unsigned worker)> Prepare;
  std::function<void(size_t index, TJob &job)> Commit;
  std::function<void(size_t index, TJob &job)> Encode;
  std::function<bool(size_t index, TJob &job)> Publish;
  std::function<void(size_t index, TJob &job)> Discard;
};

template <typename TJob>
TPipelineOutcome RunOrderedPipeline(size_t count, unsigned workers, const TPipelineStages<TJob> &stages) {
  std::mutex mutex;
  std::condition_variable turnChanged;
  size_t nextJob = 0, commitTurn = 0, publishTurn = 0;
  size_t stopAt = count; // no job at or after this index commits or publishes
  TPipelineOutcome outcome;

  const auto fail = [&](size_t index, std::exception_ptr error) {
    if (index < stopAt) {
      stopAt = index;
      outcome.FailedIndex = index;
      outcome.Error = error;
    }
  };
  // Waits for the job's turn; false when the run stopped before reaching it.
  const auto awaitTurn = [&](std::unique_lock<std::mutex> &lock, size_t &turn, size_t index) {
    turnChanged.wait(lock, [&] { return turn == index || index >= stopAt; });
    return index < stopAt;
  };
  const auto pass = [&](size_t &turn) {
    ++turn;
    turnChanged.notify_all();
  };

  const auto work = [&](unsigned worker) {
    while (true) {
      size_t index;
      {
        std::lock_guard lock(mutex);
        if (nextJob >= stopAt)
          return;
        index = nextJob++;
      }
      std::optional<TJob> job;
      std::exception_ptr error;
      try {
        job.emplace(stages.Prepare(index, worker));
      } catch (...) {
        error = std::current_exception();
      }
      std::unique_lock lock(mutex);
      if (!awaitTurn(lock, commitTurn, index)) {
        if (job && stages.Discard) stages.Discard(index, *job);
        return;
      }
      if (!error) {
        try {
          stages.Commit(index, *job);
        } catch (...) {
          error = std::current_exception();
        }
      }
      if (error) {
        fail(index, error);
        turnChanged.notify_all();
        if (job && stages.Discard) stages.Discard(index, *job);
        return;
      }
      pass(commitTurn);
      lock.unlock();
      try {
        stages.Encode(index, *job);
      } catch (...) {
        error = std::current_exception();
      }
      lock.lock();
      if (!awaitTurn(lock, publishTurn, index) || error) {
        if (error) {
          fail(index, error);
          turnChanged.notify_all();
        }
        if (stages.Discard) stages.Discard(index, *job);
        if (error) return;
        continue;
      }
      bool goOn = true;
      try {
        goOn = stages.Publish(index, *job);
      } catch (...) {
        fail(index, std::current_exception());
        turnChanged.notify_all();
        return;
      }
      outcome.Published = index + 1;
      if (!goOn && index + 1 < stopAt) {
        stopAt = index + 1;
        outcome.Stopped = true;
      }
      pass(publishTurn);
    }
  };

  workers = std::max(1u, workers);
  QThreadPool *pool = QThreadPool::globalInstance();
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
