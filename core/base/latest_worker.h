#pragma once
// Background work where the newest request wins. A request replaces the one waiting for a free
// thread, and supersedes every earlier one: a superseded job may ask whether it should stop, and
// what it hands back is dropped, on its way or on arrival. Results are handed to a receiver
// object and run on its thread, so a window never shows a stale result; cancelling supersedes
// the work without a new request. A queue keeps every request waiting instead (thumbnails:
// many photos at once), and only a cancel supersedes.
#include <QObject>
#include <QThreadPool>
#include <cstdint>
#include <functional>
#include <memory>

namespace tessella {

class TLatestWorker {
public:
  struct TOptions {
    // Jobs that may run at once.
    int Threads = 1;
    // Every request waits in turn (only Cancel supersedes) instead of replacing the waiting one.
    bool Queue = false;
    // Runs on Qt's global pool, and destruction does not wait: a running job finishes on its own
    // (it must then hold nothing of its owner). Otherwise a pool of its own, and destruction
    // waits for the running job.
    bool Detached = false;
  };

  // What a running job sees of its request.
  class TTask {
  public:
    // The request's number: larger for a later request (or cancel).
    uint64_t Generation() const { return FGeneration; }
    // A later request or a cancel came, or the worker is being destroyed: the job may stop.
    bool Superseded() const;
    // Runs fn on the receiver's thread, unless the request has been superseded by then. Without a
    // receiver, fn runs at once on the job's thread unless superseded.
    void Deliver(std::function<void()> fn) const;

  private:
    friend class TLatestWorker;
    struct TState;
    TTask(std::shared_ptr<TState> state, uint64_t generation);
    std::shared_ptr<TState> FState;
    uint64_t FGeneration;
  };
  using TJob = std::function<void(TTask &task)>;

  TLatestWorker(QObject *receiver, TOptions options);
  explicit TLatestWorker(QObject *receiver = nullptr) : TLatestWorker(receiver, TOptions{}) {}
  // Cancels; waits for the running jobs unless detached.
  ~TLatestWorker();
  TLatestWorker(const TLatestWorker &) = delete;
  TLatestWorker &operator=(const TLatestWorker &) = delete;

  // Queues the job; returns its request's generation.
  uint64_t Request(TJob job);
  // Drops the waiting jobs and supersedes the running ones; returns the new generation.
  uint64_t Cancel();
  // True while a job runs or waits.
  bool Busy() const;
  // Returns once no job runs or waits.
  void Wait() const;

private:
  std::shared_ptr<TTask::TState> FState;
  std::unique_ptr<QThreadPool> FPool; // none when detached
};

} // namespace tessella
