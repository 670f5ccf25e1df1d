#include "core/raster/resize_rule.h"

#include <gtest/gtest.h>

using namespace tessella;

namespace {
using K = TResizeRule::TKind;
}

// The text form settings files keep: read with free letter case and spacing, written in one
// spelling; anything else, a side of 0 or beyond the largest picture included, is refused.
TEST(ResizeRuleText, ReadsAndWritesEachForm) {
  const struct {
    const char *Text;
    bool Valid;
    TResizeRule Rule;
    const char *Written;
  } rows[] = {
      {"", true, {}, ""},
      {"   ", true, {}, ""},
      {"fit 1600x1200", true, {K::Fit, 1600, 1200}, "fit 1600x1200"},
      {" FIT 1600 X 1200 ", true, {K::Fit, 1600, 1200}, "fit 1600x1200"},
      {"long 2048", true, {K::LongEdge, 2048}, "long 2048"},
      {"Short  1080  Enlarge", true, {K::ShortEdge, 1080, 0, true}, "short 1080 enlarge"},
      {"fit 1x65535 enlarge", true, {K::Fit, 1, 65535, true}, "fit 1x65535 enlarge"},
      {"fit 0x5", false, {}, ""},
      {"long 65536", false, {}, ""},
      {"long", false, {}, ""},
      {"2048", false, {}, ""},
      {"wide 100", false, {}, ""},
      {"long 2048 shrink", false, {}, ""},
      {"long -5", false, {}, ""},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.Text);
    const std::optional<TResizeRule> rule = ParseResizeRule(row.Text);
    ASSERT_EQ(rule.has_value(), row.Valid);
    if (!rule)
      continue;
    EXPECT_EQ(*rule, row.Rule);
    EXPECT_EQ(ResizeRuleText(*rule), row.Written);
  }
}
