#include "core/raster/parallel_rows.h"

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
