#include "core/raster/parallel_rows.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>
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
  const TPixelThreadLimit threads(4);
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

// Bands run on threads kept between calls, and a band may split its own work again: every row
// is covered once with the bands of a single-threaded split, nested calls included, however
// busy the helper threads are; the first band's error comes back after every band has run.
TEST(ParallelRowsTest, NestedCallsCoverEveryRowOnceAndRethrowTheFirstError) {
  const TPixelThreadLimit threads(4);
  constexpr int kRows = 640, kInner = 320;
  std::vector<std::atomic<int>> hits(size_t(kRows) * kInner);
  std::mutex lock;
  std::vector<std::pair<int, int>> outer;
  for (int round = 0; round < 20; ++round) {
    outer.clear();
    ParallelRows(kRows, [&](int begin, int end) {
      {
        std::lock_guard guard(lock);
        outer.emplace_back(begin, end);
      }
      for (int y = begin; y < end; ++y)
        ParallelRows(kInner, [&](int b, int e) {
          for (int x = b; x < e; ++x)
            ++hits[size_t(y) * kInner + size_t(x)];
        });
    });
    std::sort(outer.begin(), outer.end());
    EXPECT_EQ(outer, (std::vector<std::pair<int, int>>{{0, 160}, {160, 320}, {320, 480}, {480, 640}}));
  }
  for (const std::atomic<int> &hit : hits)
    ASSERT_EQ(hit, 20);

  std::atomic<int> ran = 0;
  try {
    ParallelChunks(4, [&](int begin, int) {
      ++ran;
      if (begin >= 1)
        throw std::runtime_error("band " + std::to_string(begin));
    });
    ADD_FAILURE() << "no error came back";
  } catch (const std::runtime_error &error) {
    EXPECT_STREQ(error.what(), "band 1");
  }
  EXPECT_EQ(ran, 4);
}
