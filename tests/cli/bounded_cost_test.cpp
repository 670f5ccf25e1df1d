// What a photo may cost a batch: the pixel limit, the memory budget of the photos in flight, and
// EXIF texts too long for a watermark. Bombs run under a hard address-space limit, so that an
// allocation the limits should have prevented fails the test.
#include "support/image_fixtures.h"
#include "support/test_support.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

constexpr int64_t kAddressSpace = int64_t(600) << 20; // a 1 GB picture cannot be allocated within it

struct TBoundedCost : ::testing::Test {
  TempDir Home, Work;
  const QString Watermark = WriteFile(Work.file("text.wmt"), "[Watermark]\nOpaque=1\n[Text]\nCount=1\n[Text_0]\n"
                                                             "Enabled=1\nText=<model/>\nFG=#000000\nFamily=DejaVu Sans\n");
  const QString Photo = SaveWithQt(BlockPattern(10, 10, 100), Work.file("photo.jpg")); // 1000 x 1000: 4 MB decoded

  CliResult Batch(const QStringList &args) const {
    return RunCliWithin(kAddressSpace, QStringList{"batch", "--watermark", Watermark, "-o", Work.file("out")} + args,
                        {"TESSELLA_HOME=" + Home.path()});
  }
  int Outputs() const { return int(QDir(Work.file("out")).entryList(QDir::Files).size()); }
};

} // namespace

TEST_F(TBoundedCost, PhotosBeyondTheLimitsAreRefusedWithTheFigures) {
  const QString bomb = WriteFile(Work.file("bomb.jpg"), WithJpegSize(ReadFile(Photo), 16000, 16000));
  const QString avif = TestDataDir() + "/formats/white-16384.avif"; // 3 KB of one colour, 16384 x 16384
  const struct {
    const char *Label;
    QStringList Args;
    const char *Reported;
  } cases[] = {
      {"a small file declaring 1 GB of pixels, against the default budget under the limit", {bomb},
       "bomb.jpg\": image size 16000 x 16000 needs 1024 MB decoded, more than the memory limit of"},
      {"an AVIF of 3 KB and 2^28 pixels, whose decoding holds 8 bytes a pixel", {avif},
       "white-16384.avif\": image size 16384 x 16384 needs 2148 MB decoded, more than the memory limit of"},
      {"the same against a set budget", {"--memory-limit", "256M", bomb},
       "image size 16000 x 16000 needs 1024 MB decoded, more than the memory limit of 256 MB"},
      {"a photo larger than the budget", {"--memory-limit", "1M", Photo},
       "photo.jpg\": image size 1000 x 1000 needs 4 MB decoded, more than the memory limit of 1 MB"},
      {"a photo of more pixels than allowed", {"--max-pixels", "100k", Photo},
       "image size 1000 x 1000 is too large (at most 100000 pixels"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Label);
    const CliResult run = Batch(c.Args);
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(c.Reported)) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("processed 0, skipped 0, failed 1")) << run.out.toStdString();
  }
  EXPECT_EQ(Outputs(), 0);
  EXPECT_TRUE(Batch({"--max-pixels", "lots", Photo}).err.contains("--max-pixels takes a pixel count"));
}

// Photos that fit the budget one at a time are worked on one at a time, whatever the workers.
TEST_F(TBoundedCost, PhotosThatFitOnlyOneAtATimeWaitForEachOther) {
  QStringList photos;
  for (int i = 0; i < 6; ++i)
    photos << SaveWithQt(BlockPattern(10, 10, 100), Work.file(QString("p%1.jpg").arg(i)));
  const CliResult run = Batch(QStringList{"--memory-limit", "6M", "--jobs", "3"} + photos);
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.contains("processed 6, skipped 0, failed 0")) << run.out.toStdString();
  EXPECT_EQ(Outputs(), 6);
}

// A damaged or hostile file's 200,000-character Model is cut where the text inserts it, with a
// warning, and the photo is watermarked as usual.
TEST_F(TBoundedCost, AnOverlongExifTextIsCutWithAWarning) {
  const QString model = WriteFile(Work.file("model.txt"), QByteArray(200000, 'M'));
  const QString tiff = SaveWithQt(BlockPattern(4, 3, 16), Work.file("photo.tif")); // a JPEG's EXIF holds 64 KB
  WriteTags(tiff, {"-Model<=" + model});
  const CliResult run = Batch({tiff});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains("\"photo.tif\": EXIF tag 0x0110 holds 200000 characters; its macro gives the first 1024"))
      << run.err.toStdString();
  EXPECT_EQ(Outputs(), 1);
}
