#include "support/test_support.h"
#include "watermark/output_settings.h"
#include "watermark/wmt_file.h"

#include <gtest/gtest.h>

using namespace tessella;
using testsupport::TempDir;

// A watermark's saved output settings become a batch's save options: every choice, the size
// the photo is published at, the target size in bytes of 1000 per kB, and the rule unless it is
// blank.
TEST(OutputSettings, AWatermarksSettingsBecomeTheSaveOptions) {
  TempDir dir;
  const QString path = testsupport::WriteFile(dir.file("web.wmt"),
                                              "[Watermark]\nFormat=WEBP\nQuality=62\nKeepExif=0\nStripGps=1\n"
                                              "KeepCopyright=1\nToSrgb=1\nMaxKilobytes=300\nResize=fit 1600x1200 enlarge\n"
                                              "Creator=Ann <Model/>\nDataMining=prohibited-aimltraining\n");
  const struct {
    const char *Rule;
    const char *Mask; // what the options hold after
  } rules[] = {{"<name/>_web<ext/>", "<name/>_web<ext/>"}, {"", "kept"}, {"  ", "kept"}};
  for (const auto &row : rules) {
    SCOPED_TRACE(row.Rule);
    TWaterMarkItem item;
    LoadWatermarkFile(path, "web", &item);
    item.RenameRule = row.Rule;
    TSaveOption options;
    options.RenameMask = "kept";
    options.Overwrite = true;
    TakeOutputSettings(item, options);
    EXPECT_EQ(options.Format, &kWebpFormat);
    EXPECT_EQ(options.Quality, 62);
    EXPECT_FALSE(options.KeepExif);
    EXPECT_TRUE(options.StripGps);
    EXPECT_TRUE(options.KeepCopyright);
    EXPECT_TRUE(options.ToSrgb);
    EXPECT_EQ(options.MaxBytes, 300000);
    EXPECT_EQ(options.Resize, (TResizeRule{TResizeRule::TKind::Fit, 1600, 1200, true}));
    EXPECT_EQ(options.RenameMask, row.Mask);
    EXPECT_EQ(options.Rights.Creator, "Ann <Model/>") << "macros are expanded per photo, later";
    EXPECT_EQ(options.Rights.DataMining, "DMI-PROHIBITED-AIMLTRAINING");
    EXPECT_TRUE(options.Overwrite) << "a watermark holds no overwrite choice";
  }
}
