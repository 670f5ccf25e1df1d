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

// One run of the pipeline: its workers share the turns below, each stage a member.
template <typename TJob> class TOrderedPipeline {
public:
  TOrderedPipeline(size_t count, unsigned workers, const TPipelineStages<TJob> &stages)
      : FWorkers(std::max(1u, workers)), FWindow(2 * size_t(FWorkers)), FStages(stages),
        FStopAt(count) {}

  // Runs every job through the stages on the workers and returns when all have ended.
  TPipelineOutcome<TJob> Run() {
    std::latch finished(FWorkers);
    std::exception_ptr escaped;
    for (unsigned w = 0; w < FWorkers; ++w) {
      FPool->reserveThread(); // a thread of its own for each worker, whatever the pool's limit
      FPool->startOnReservedThread([this, w, &finished, &escaped] {
        try {
          Work(w);
        } catch (...) {
          std::lock_guard lock(FMutex);
          escaped = std::current_exception();
        }
        finished.count_down();
      });
    }
    finished.wait();
    if (escaped)
      std::rethrow_exception(escaped);
    return std::move(FOutcome);
  }

private:
  struct TPrepared {
    std::optional<TJob> Job;
    std::exception_ptr Error;
  };
  using TLock = std::unique_lock<std::mutex>;

  // One worker: takes the next job within the window, passes it through the stages and hands
  // it over, until the run ends.
  void Work(unsigned worker) {
    TLock lock(FMutex);
    while (true) {
      WaitFor(lock, [&] { return FNextJob < FTurn + FWindow || FNextJob >= FStopAt; });
      if (FNextJob >= FStopAt)
        return;
      const size_t index = FNextJob++;
      TPrepared prepared;
      prepared.Job.emplace();
      if (FStages.Pull && !Pull(lock, index, prepared))
        continue;
      lock.unlock();
      Prepare(index, worker, prepared);
      lock.lock();
      HandOver(lock, index, prepared);
    }
  }

  // With the lock held: takes the job from the source in its turn (jobs come in order, one at a
  // time); false when there is none, or the run ended meanwhile.
  bool Pull(TLock &lock, size_t index, TPrepared &prepared) {
    WaitFor(lock, [&] { return FPullTurn == index || index >= FStopAt; });
    if (index >= FStopAt)
      return false;
    lock.unlock();
    bool taken = false;
    try {
      taken = FStages.Pull(index, *prepared.Job);
    } catch (...) {
      prepared.Error = std::current_exception();
    }
    lock.lock();
    ++FPullTurn;
    FTurnChanged.notify_all();
    if (prepared.Error && index < FStopAt)
      FailAt(index, prepared.Error);
    else if (!taken)
      FStopAt = std::min(FStopAt, index);
    return taken;
  }

  // Without the lock: prepares, plans in turn and renders the job; an error stays with it.
  void Prepare(size_t index, unsigned worker, TPrepared &prepared) {
    try {
      FStages.Prepare(index, worker, *prepared.Job);
    } catch (...) {
      prepared.Error = std::current_exception();
    }
    const bool planned = !FStages.Plan || Plan(index, prepared);
    try {
      if (FStages.Render && planned && !prepared.Error)
        FStages.Render(index, worker, *prepared.Job);
    } catch (...) {
      prepared.Error = std::current_exception();
    }
  }

  // Without the lock: plans the job in its turn, unless it failed or the run ends before it.
  bool Plan(size_t index, TPrepared &prepared) {
    TLock lock(FMutex);
    WaitFor(lock, [&] { return FPlanTurn == index || index >= FStopAt; });
    const bool plan = index < FStopAt && !prepared.Error;
    lock.unlock();
    bool planned = false;
    try {
      if (plan)
        FStages.Plan(index, *prepared.Job);
      planned = plan;
    } catch (...) {
      prepared.Error = std::current_exception();
    }
    lock.lock();
    // Jobs are planned in order: a failure here ends the run before any later job is planned.
    if (prepared.Error && index < FStopAt)
      FailAt(index, prepared.Error);
    if (FPlanTurn == index)
      ++FPlanTurn;
    FTurnChanged.notify_all();
    return planned;
  }

  // With the lock held: a job the run still reaches joins the ready ones, the others go.
  void HandOver(TLock &lock, size_t index, TPrepared &prepared) {
    if (index >= FStopAt) {
      lock.unlock();
      Discard(index, prepared);
      lock.lock();
      return;
    }
    FReady.emplace(index, std::move(prepared));
    Drain(lock);
  }

  // With the lock held: commits and publishes the jobs ready in order, unless another worker
  // is doing so; drops the ready jobs the run will never reach.
  void Drain(TLock &lock) {
    if (FDraining)
      return;
    FDraining = true;
    while (true) { // each check and the final release happen under the lock: nothing is left behind
      if (FTurn < FStopAt && FReady.contains(FTurn)) {
        TPrepared prepared = std::move(FReady.extract(FTurn).mapped());
        const size_t index = FTurn;
        lock.unlock();
        Finish(index, prepared);
        lock.lock();
        ++FTurn;
        FTurnChanged.notify_all();
      } else if (!FReady.empty() && FReady.rbegin()->first >= FStopAt) {
        auto dropped = FReady.extract(std::prev(FReady.end()));
        lock.unlock();
        Discard(dropped.key(), dropped.mapped());
        lock.lock();
      } else {
        break;
      }
    }
    FDraining = false;
  }

  // Without the lock: commits and publishes one job.
  void Finish(size_t index, TPrepared &prepared) {
    try {
      if (prepared.Error)
        std::rethrow_exception(prepared.Error);
      if (FStages.Commit)
        FStages.Commit(index, *prepared.Job);
    } catch (...) {
      Fail(index);
      Discard(index, prepared);
      return;
    }
    bool goOn = true;
    try {
      goOn = FStages.Publish(index, *prepared.Job);
    } catch (...) {
      Fail(index);
      std::lock_guard lock(FMutex);
      FOutcome.FailedJob = std::move(prepared.Job);
      return;
    }
    std::lock_guard lock(FMutex);
    FOutcome.Published = index + 1;
    if (!goOn && index + 1 < FStopAt) {
      FStopAt = index + 1;
      FOutcome.Stopped = true;
    }
  }

  // With the lock held: the run ends at the job, which failed with the error.
  void FailAt(size_t index, std::exception_ptr error) {
    FStopAt = index;
    FOutcome.FailedIndex = index;
    FOutcome.Error = error;
    FOutcome.FailedJob.reset();
  }

  // Without the lock: ends the run at the job, with the exception being handled.
  void Fail(size_t index) {
    std::lock_guard lock(FMutex);
    FailAt(index, std::current_exception());
  }

  // Without the lock: hands a job that will not publish to Discard; the failed one is kept for
  // the outcome.
  void Discard(size_t index, TPrepared &prepared) {
    if (prepared.Job && FStages.Discard)
      FStages.Discard(index, *prepared.Job);
    std::lock_guard lock(FMutex);
    if (FOutcome.FailedIndex == index && prepared.Job)
      FOutcome.FailedJob = std::move(prepared.Job);
  }

  // A waiting worker gives its pool thread back meanwhile: a thread that paints (the window's)
  // may need the pool to finish, and a stage may be waiting on that thread (a question).
  template <typename TReady> void WaitFor(TLock &lock, const TReady &ready) {
    if (ready())
      return;
    FPool->releaseThread();
    FTurnChanged.wait(lock, ready);
    FPool->reserveThread();
  }

  const unsigned FWorkers;
  const size_t FWindow; // jobs between the turn and the newest job
  const TPipelineStages<TJob> &FStages;
  QThreadPool *const FPool = QThreadPool::globalInstance();
  std::mutex FMutex;
  std::condition_variable FTurnChanged;
  size_t FNextJob = 0, FTurn = 0;
  size_t FPullTurn = 0; // the next job to take from the source
  size_t FPlanTurn = 0; // the next job to plan
  size_t FStopAt;       // no job at or after this index commits or publishes
  bool FDraining = false; // a worker is committing and publishing the ready jobs
  std::map<size_t, TPrepared> FReady;
  TPipelineOutcome<TJob> FOutcome;
};

template <typename TJob>
TPipelineOutcome<TJob> RunOrderedPipeline(size_t count, unsigned workers,
                                          const TPipelineStages<TJob> &stages) {
  return TOrderedPipeline<TJob>(count, workers, stages).Run();
}

} // namespace tessella
