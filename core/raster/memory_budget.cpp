/*
 * Each thread keeps a stack of open TMemoryClaim objects, linked through FOuter, and
 * ClaimDecodedMemory charges the innermost one. A claim's first charge may wait on the budget's
 * condition variable; its later charges only add. The destructor releases the whole amount and
 * reopens the outer claim, so claims must end in reverse order of creation on their thread.
 * DefaultMemoryBudget halves the least of physical memory, the cgroup memory.max value and
 * RLIMIT_AS.
 */
#include "core/raster/memory_budget.h"


#include <QFile>
#include <algorithm>
#include <limits>
#include <sys/resource.h>
#include <unistd.h>

namespace tessella {

namespace {

thread_local TMemoryClaim *tOpenClaim = nullptr;

int64_t PhysicalMemory() { return int64_t(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE); }

// A control group's memory limit ("max" or missing: none).
int64_t ControlGroupLimit() {
  QFile file(QStringLiteral("/sys/fs/cgroup/memory.max"));
  if (!file.open(QIODevice::ReadOnly))
    return std::numeric_limits<int64_t>::max();
  bool ok = false;
  const int64_t limit = file.readAll().trimmed().toLongLong(&ok);
  // The text "max" fails to parse, so it means no limit, as a missing file does.
  return ok && limit > 0 ? limit : std::numeric_limits<int64_t>::max();
}

int64_t AddressSpaceLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
    return std::numeric_limits<int64_t>::max();
  return int64_t(std::min<rlim_t>(limit.rlim_cur, rlim_t(std::numeric_limits<int64_t>::max())));
}

} // namespace

TMemoryBudget::TMemoryBudget(int64_t bytes) : FLimit(std::max<int64_t>(1, bytes)) {}

bool TMemoryBudget::Acquire(int64_t bytes) {
  // Such a request could never satisfy the wait below, so it is refused at once.
  if (bytes > FLimit)
    return false;
  std::unique_lock lock(FMutex);
  FReleased.wait(lock, [&] { return FHeld + bytes <= FLimit; });
  FHeld += bytes;
  return true;
}

void TMemoryBudget::Add(int64_t bytes) {
  const std::lock_guard lock(FMutex);
  FHeld += bytes;
}

void TMemoryBudget::Release(int64_t bytes) {
  {
    const std::lock_guard lock(FMutex);
    FHeld -= bytes;
  }
  // Waiters wait for different amounts, so all of them are woken to test again.
  FReleased.notify_all();
}

TMemoryClaim::TMemoryClaim(TMemoryBudget *budget) : FBudget(budget), FOuter(tOpenClaim) { tOpenClaim = this; }

TMemoryClaim::~TMemoryClaim() {
  tOpenClaim = FOuter;
  // A claim that never charged anything holds nothing to release.
  if (FBudget && FHeld)
    FBudget->Release(FHeld);
}

bool ClaimDecodedMemory(int64_t bytes) {
  TMemoryClaim *claim = tOpenClaim;
  if (!claim || !claim->FBudget || bytes <= 0)
    return true;
  // For example, a job that waited for 40 MB adds a 5 MB logo at once. This may lift the total
  // above the limit, and other jobs' Acquire calls then wait longer.
  if (claim->FHeld)
    claim->FBudget->Add(bytes);
  else if (!claim->FBudget->Acquire(bytes))
    return false;
  claim->FHeld += bytes;
  return true;
}

int64_t OpenClaimLimit() { return tOpenClaim && tOpenClaim->FBudget ? tOpenClaim->FBudget->Limit() : 0; }

int64_t DefaultMemoryBudget() {
  return std::min({PhysicalMemory(), ControlGroupLimit(), AddressSpaceLimit()}) / 2;
}

} // namespace tessella
