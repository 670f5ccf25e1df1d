#pragma once
// What the photos being decoded at once may take together. A batch gives each job a claim on
// its budget; the readers claim a photo's decoded size before they allocate it. A photo that
// does not fit beside the photos in flight waits for them, and one that alone exceeds the
// budget is refused. Outside a claim (the window's previews, one-off verbs) only the pixel
// limit applies.
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace tessella {

class TMemoryBudget {
public:
  explicit TMemoryBudget(int64_t bytes);
  int64_t Limit() const { return FLimit; }
  // Waits until bytes fit beside what the other claims hold; false at once when bytes alone
  // exceed the limit.
  bool Acquire(int64_t bytes);
  // Counts bytes without waiting: what a job takes once it holds a share already.
  void Add(int64_t bytes);
  void Release(int64_t bytes);

private:
  const int64_t FLimit;
  int64_t FHeld = 0;
  std::mutex FMutex;
  std::condition_variable FReleased;
};

// The claims of one job on the calling thread, released when the scope ends. Its first claim
// waits for room; later ones (a logo, a second picture of the same job) are only counted, so
// that a job holding a share never waits for others and no two jobs wait for each other.
class TMemoryClaim {
public:
  explicit TMemoryClaim(TMemoryBudget *budget);
  ~TMemoryClaim();
  TMemoryClaim(const TMemoryClaim &) = delete;
  TMemoryClaim &operator=(const TMemoryClaim &) = delete;

private:
  friend bool ClaimDecodedMemory(int64_t);
  friend int64_t OpenClaimLimit();
  TMemoryBudget *FBudget;
  int64_t FHeld = 0;
  TMemoryClaim *FOuter;
};

// Claims bytes for what is about to be decoded on this thread, when a claim is open on it;
// false when they alone exceed the open claim's budget.
bool ClaimDecodedMemory(int64_t bytes);
// The budget of the claim open on this thread; 0 when none is.
int64_t OpenClaimLimit();

// The default budget: half of what the process may use (the machine's memory, a control
// group's limit or an address-space limit, whichever is least).
int64_t DefaultMemoryBudget();

} // namespace tessella
