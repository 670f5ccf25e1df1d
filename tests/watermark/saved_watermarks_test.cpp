/*
 * Checks how the starting watermark is chosen from the saved names: the last used name, matched in
 * any case, else the first saved name, else an empty name.
 */
#include "watermark/saved_watermarks.h"

#include <gtest/gtest.h>

using namespace tessella;

TEST(SavedWatermarks, StartsWithTheLastOneInAnyCaseElseTheFirst) {
  const struct {
    QStringList Saved;
    const char *Last;
    const char *Chosen;
  } cases[] = {
      {{"Alpha", "beta"}, "BETA", "beta"},
      {{"Alpha", "beta"}, "alpha", "Alpha"},
      {{"Alpha", "beta"}, "default", "Alpha"},
      {{"Alpha", "beta"}, "", "Alpha"},
      {{}, "default", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Last);
    EXPECT_EQ(StartupWatermarkName(c.Saved, c.Last), c.Chosen);
  }
}
