#include "core/raster/parallel_rows.h"

#include <atomic>
#include <gtest/gtest.h>
#include <sched.h>

using namespace tessella;

// A thread held to one core (taskset, a container's CPU set) sees one core and splits no rows.
TEST(ParallelRowsTest, ThreadsFollowTheCpuAffinity) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof(all), &all), 0);
  EXPECT_EQ(UsableCoreCount(), CPU_COUNT(&all));

  int first = 0;
  while (!CPU_ISSET(first, &all))
    ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
  const int cores = UsableCoreCount(), threads = PixelThreadCount();
  int bands = 0;
  ParallelRows(1000, [&](int, int) { ++bands; });
  sched_setaffinity(0, sizeof(all), &all);

  EXPECT_EQ(cores, 1);
  EXPECT_EQ(threads, 1);
  EXPECT_EQ(bands, 1);
}

// Rows are only split into bands worth a thread, while chunks (strips, bands of a hundred rows)
// may each have a thread of their own: a photo of two dozen bands still uses every core.
TEST(ParallelRowsTest, ChunksGoToThreadsOfTheirOwn) {
  const TSingleThreadPixels threads(4);
  const auto bandsOf = [](auto split, int count) {
    std::atomic<int> bands = 0, covered = 0;
    split(count, [&](int begin, int end) { ++bands, covered += end - begin; });
    EXPECT_EQ(covered, count);
    return bands.load();
  };
  EXPECT_EQ(bandsOf(ParallelChunks, 3), 3);
  EXPECT_EQ(bandsOf(ParallelChunks, 24), 4);
  EXPECT_EQ(bandsOf(ParallelRows, 24), 1);
  EXPECT_EQ(bandsOf(ParallelRows, 1000), 4);
}
