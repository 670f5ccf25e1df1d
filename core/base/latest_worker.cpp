#include "core/base/latest_worker.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace tessella {

struct TLatestWorker::TTask::TState {
  QObject *Receiver = nullptr; // stays while Closed is false
  TOptions Options;
  std::mutex Lock;
  std::condition_variable Idle;
  std::deque<std::pair<uint64_t, TJob>> Waiting; // generation, job
  int Running = 0;                               // runners taking jobs off Waiting
  std::atomic<uint64_t> Generation{0};
  std::atomic<bool> Closed{false};

  // On a pool thread: runs the waiting jobs until none is left.
  static void Run(const std::shared_ptr<TState> &state) {
    std::unique_lock lock(state->Lock);
    while (!state->Waiting.empty()) {
      auto [generation, job] = std::move(state->Waiting.front());
      state->Waiting.pop_front();
      lock.unlock();
      TTask task(state, generation);
      try {
        job(task);
      } catch (...) {
        // A job reports its own errors; nothing may leave a pool thread.
      }
      job = nullptr; // what the job holds goes before the lock is taken again
      lock.lock();
    }
    --state->Running;
    state->Idle.notify_all();
  }
};

TLatestWorker::TTask::TTask(std::shared_ptr<TState> state, uint64_t generation)
    : FState(std::move(state)), FGeneration(generation) {}

bool TLatestWorker::TTask::Superseded() const {
  return FState->Closed || FState->Generation != FGeneration;
}

void TLatestWorker::TTask::Deliver(std::function<void()> fn) const {
  if (Superseded())
    return;
  if (!FState->Receiver) {
    fn();
    return;
  }
  // Under the lock the worker cannot close, so the receiver is still there to post to.
  std::lock_guard lock(FState->Lock);
  if (FState->Closed)
    return;
  QMetaObject::invokeMethod(
      FState->Receiver,
      [state = FState, generation = FGeneration, fn = std::move(fn)] {
        if (!state->Closed && state->Generation == generation) // not superseded on its way
          fn();
      },
      Qt::QueuedConnection);
}

TLatestWorker::TLatestWorker(QObject *receiver, TOptions options)
    : FState(std::make_shared<TTask::TState>()) {
  FState->Receiver = receiver;
  FState->Options = options;
  if (!options.Detached) {
    FPool = std::make_unique<QThreadPool>();
    FPool->setMaxThreadCount(std::max(1, options.Threads));
  }
}

TLatestWorker::~TLatestWorker() {
  std::deque<std::pair<uint64_t, TJob>> dropped;
  {
    std::lock_guard lock(FState->Lock);
    FState->Closed = true;
    ++FState->Generation;
    dropped.swap(FState->Waiting);
  }
  if (FPool) {
    Wait();
    FPool->waitForDone();
  }
}

uint64_t TLatestWorker::Request(TJob job) {
  std::deque<std::pair<uint64_t, TJob>> dropped; // released outside the lock
  std::unique_lock lock(FState->Lock);
  if (!FState->Options.Queue) {
    ++FState->Generation;
    dropped.swap(FState->Waiting);
  }
  const uint64_t generation = FState->Generation;
  FState->Waiting.emplace_back(generation, std::move(job));
  if (FState->Running < std::max(1, FState->Options.Threads)) {
    ++FState->Running;
    QThreadPool *pool = FPool ? FPool.get() : QThreadPool::globalInstance();
    pool->start([state = FState] { TTask::TState::Run(state); });
  }
  return generation;
}

uint64_t TLatestWorker::Cancel() {
  std::deque<std::pair<uint64_t, TJob>> dropped;
  std::lock_guard lock(FState->Lock);
  dropped.swap(FState->Waiting);
  return ++FState->Generation;
}

bool TLatestWorker::Busy() const {
  std::lock_guard lock(FState->Lock);
  return FState->Running > 0 || !FState->Waiting.empty();
}

void TLatestWorker::Wait() const {
  std::unique_lock lock(FState->Lock);
  FState->Idle.wait(lock, [this] { return FState->Running == 0 && FState->Waiting.empty(); });
}

} // namespace tessella
