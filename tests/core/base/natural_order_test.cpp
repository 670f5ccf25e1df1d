/*
 * Checks NaturalCompare, which orders digit runs by value, letters without regard to case, and
 * then exact text.
 */
#include "core/base/natural_order.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace tessella;

// Every pair is compared both ways round and each item against itself. Equal values such as "0"
// and "00", or "a010" and "a10", fall back to exact text. "img_10.jpg" sorts after "IMG_3.jpg"
// because 10 is greater than 3.
TEST(NaturalOrder, NumbersByValueLettersWithoutCaseThenExactText) {
  // Ascending; every pair must compare in this order both ways round.
  const QStringList sorted = {"",     "0",    "00",   "1",         "9",         "10",
                              "a",    "A1",   "a2",   "a010",      "a10",       "a10b",
                              "a10C", "b",    "img_2.jpg", "IMG_3.jpg", "img_10.jpg", "\u00C4"};
  for (qsizetype i = 0; i < sorted.size(); ++i) {
    EXPECT_EQ(NaturalCompare(sorted[i], sorted[i]), 0);
    for (qsizetype j = i + 1; j < sorted.size(); ++j) {
      SCOPED_TRACE((sorted[i] + " < " + sorted[j]).toStdString());
      EXPECT_LT(NaturalCompare(sorted[i], sorted[j]), 0);
      EXPECT_GT(NaturalCompare(sorted[j], sorted[i]), 0);
    }
  }
}
