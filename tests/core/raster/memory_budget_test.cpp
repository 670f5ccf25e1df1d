#include "core/raster/memory_budget.h"

#include <atomic>
#include <optional>
#include <gtest/gtest.h>
#include <thread>

using namespace tessella;

// A claim that alone exceeds the budget is refused at once; one that does not fit beside the
// others waits until they release; a job that holds a share adds to it without waiting.
TEST(MemoryBudget, ClaimsWaitForRoomAndTheOversizedAreRefused) {
  TMemoryBudget budget(100);
  EXPECT_FALSE(budget.Acquire(101));

  std::atomic<bool> released = false, sawReleased = false;
  std::optional<TMemoryClaim> first(&budget);
  ASSERT_TRUE(ClaimDecodedMemory(60));
  EXPECT_TRUE(ClaimDecodedMemory(60)) << "a second picture of the same job is counted, not waited for";
  std::thread second([&] {
    const TMemoryClaim claim(&budget);
    EXPECT_TRUE(ClaimDecodedMemory(50));
    sawReleased = released.load();
  });
  released = true;
  first.reset();
  second.join();
  EXPECT_TRUE(sawReleased) << "the second job went ahead before the first released its share";
  EXPECT_TRUE(budget.Acquire(100)) << "every claim released what it held";
}

TEST(MemoryBudget, WithoutAnOpenClaimNothingIsCounted) {
  EXPECT_TRUE(ClaimDecodedMemory(int64_t(1) << 50));
  EXPECT_EQ(OpenClaimLimit(), 0);
  const TMemoryClaim unbudgeted(nullptr);
  EXPECT_TRUE(ClaimDecodedMemory(int64_t(1) << 50));
  EXPECT_GT(DefaultMemoryBudget(), 0);
}
