// The seed of a photo's random stream is fixed by its definition (FNV-1a 64 over the seed's
// little-endian bytes and the key's UTF-8 bytes, then the SplitMix64 mixer): the expected values
// come from an independent implementation of those two published functions, so a change of the
// hash, which would move every seeded watermark users rely on, fails here.
#include "core/base/random_source.h"

#include <gtest/gtest.h>

using namespace tessella;

TEST(StreamSeed, FollowsItsDefinitionBitForBit) {
  const struct {
    uint64_t seed;
    const char *key;
    uint64_t expected;
  } cases[] = {
      {0, "", 0x813f0174a2367c13u},
      {7, "a.jpg", 0x2987f4b6ed4acb08u},
      {7, "sub/a.jpg", 0x7f849f4745b55c6eu},
      {8, "a.jpg", 0x664f5bcebb90c47eu},
      {7, "\xC3\x9Cn\xC3\xAF" "code/\xC3\xA9t\xC3\xA9.png", 0x761ffe486b00d050u}, // "Ünïcode/été.png"
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(StreamSeed(c.seed, c.key), c.expected);
  }
}
