/*
 * Tests the batch watermarking run end to end, on real files in a temporary folder. TBatchFixture
 * makes the photos, a watermark with one enabled text, and a request whose rule writes into out/.
 * Run hands BatchWatermarkFiles a recording progress, an overwrite question that answers no, and
 * an error collector. Each test then checks the outcome's counts, the progress events and lines,
 * which outputs exist and their bytes, and tags read back from them. Runs with one worker and with
 * several are compared, so results must not depend on how the files are spread over workers.
 */
#include "batch/batch.h"
#include "core/base/errors.h"
#include "processing/item_catalogue.h"
#include "support/image_fixtures.h"
#include "support/scanners.h"
#include "support/test_support.h"

#include <QColorSpace>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <ZXing/BarcodeFormat.h>
#include <gtest/gtest.h>
#include <lcms2.h>
#include <map>

using namespace tessella;
using namespace testsupport;

namespace {

// Remembers what the run told; cancels once a given file has been reported.
class TRecordingProgress : public IBatchProgress {
public:
  // Records the mode and the total as given. An empty list gives "start single of 0", and a source
  // without a total gives IBatchProgress::kUnknownTotal here.
  void Start(bool multi, uint64_t total) override {
    Events << QStringLiteral("start %1 of %2").arg(multi ? "multi" : "single").arg(total);
  }
  // Called once per file, whether written or skipped. The line pairs the base names of input and
  // output, so an empty output shows as "gone.jpg -> ". Done keeps the latest count for
  // HasUserCancelled.
  void FileDone(const TBatchStep &step) override {
    Events << QStringLiteral("progress %1/%2").arg(step.Done).arg(step.Total);
    Lines << QStringLiteral("%1 -> %2").arg(QFileInfo(step.Input).fileName(), QFileInfo(step.Output).fileName());
    Done = step.Done;
  }
  // With CancelAfter at 3, the run is told to stop once the third file has been reported. The
  // default UINT64_MAX is never reached, so the other tests never cancel.
  bool HasUserCancelled() override { return Done >= CancelAfter; }
  void Close() override { Events << "close"; }

  // Events hold start, each progress and close in call order; Lines hold one entry per reported
  // file.
  QStringList Events, Lines;
  uint64_t Done = 0, CancelAfter = UINT64_MAX;
};

struct TBatchFixture {
  // Each fixture gets its own temporary folder, so tests that build two fixtures, as the source
  // test does with f and g, never share inputs or outputs.
  TempDir Dir;
  TWaterMarkItem Watermark;
  TRecordingProgress Progress;
  // Answers every overwrite question with no, so an output that already exists is kept and its
  // photo is counted skipped.
  TFlagOverwriteQuestion Question{false};
  TCollectedErrors Errors;

  // The text uses tags, so each output depends on that photo's own model and name. Tests that need
  // a plain image disable the text or replace it.
  TBatchFixture() {
    TWaterMarkText &t = Watermark.AddText();
    t.Enabled = true;
    t.Text = "<model/> <name/>";
    t.Family = "DejaVu Sans";
    t.Size = 14;
    t.Location = ptBottomRight;
    t.Outline = RGBToColor(0, 0, 0);
    t.OutlineW = 2;
  }

  // Saves a generated pattern under in/, where the name may include subfolders such as
  // "x/same.jpg". Any given tag arguments are then written into the saved file.
  QString Photo(const QString &name, const QStringList &tags = {}) {
    const QString path = SaveWithQt(BlockPattern(6, 4, 20), Dir.file("in/" + name));
    if (!tags.isEmpty())
      WriteTags(path, tags);
    return path;
  }

  // Outputs go to out/ under the rule <name/>_mark<ext/>, so "a.jpg" becomes "a_mark.jpg". The
  // multi-mode test shows that "b.png" also becomes "b_mark.jpg".
  TBatchRequest Request(const QStringList &files, unsigned workers = 1) {
    TBatchRequest r;
    r.Files = files;
    r.Watermark = &Watermark;
    r.Options.RenameMask = Dir.path() + "/out/<name/>_mark<ext/>";
    r.Options.Quality = 90;
    r.Workers = workers;
    r.Seed = 7;
    return r;
  }

  // No file log is passed here; tests that need one call BatchWatermarkFiles themselves.
  TBatchOutcome Run(const TBatchRequest &r) { return BatchWatermarkFiles(r, {Progress, Question, Errors}); }
  QString Out(const QString &name) const { return Dir.file("out/" + name); }
};

// The asserts return from this helper only, so a failed open or time change fails the test but
// lets the caller go on.
void SetModified(const QString &path, const QDateTime &time) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// The pixels converted from the profile to sRGB (perceptual intent) by LittleCMS.
QImage ConvertedToSrgbByLittleCms(const QImage &pixels, const QByteArray &profile) {
  cmsHPROFILE from = cmsOpenProfileFromMem(profile.constData(), cmsUInt32Number(profile.size()));
  cmsHPROFILE srgb = cmsCreate_sRGBProfile();
  // TYPE_BGRA_8 on both sides matches the byte order of Format_ARGB32 scan lines on little-endian
  // machines. The loop below runs the transform in place, one scan line at a time.
  cmsHTRANSFORM transform = cmsCreateTransform(from, TYPE_BGRA_8, srgb, TYPE_BGRA_8, INTENT_PERCEPTUAL, 0);
  QImage out = pixels.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y)
    cmsDoTransform(transform, out.scanLine(y), out.scanLine(y), cmsUInt32Number(out.width()));
  cmsDeleteTransform(transform);
  cmsCloseProfile(srgb);
  cmsCloseProfile(from);
  return out;
}

// The mean difference of the colour channels of two pictures of one size.
double MeanChannelError(const QImage &a, const QImage &b) {
  EXPECT_EQ(a.size(), b.size());
  // Sums the absolute red, green and blue differences over all pixels, then divides by three times
  // the pixel count. For example, a 2 x 1 pair differing by 6 in one channel of one pixel gives 6
  // / 6 = 1.0.
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  return sum / (3.0 * a.width() * a.height());
}

} // namespace

// Even with no files, the progress is started and closed, with no progress event between.
TEST(Batch, EmptyListShowsNoneOfNoneAndCloses) {
  TBatchFixture f;
  const TBatchOutcome out = f.Run(f.Request({}));
  EXPECT_EQ(out.Processed, 0);
  EXPECT_EQ(f.Progress.Events, QStringList({"start single of 0", "close"}));
}

// A missing file counts as skipped but is still reported. Its line carries the output name left
// from the file before it, empty for the first, and each of the four files advances the count.
TEST(Batch, MissingFileIsSkippedWithThePreviousOutputNameOnItsLine) {
  TBatchFixture f;
  const QString a = f.Photo("a.jpg"), b = f.Photo("b.jpg");
  const QString gone = f.Dir.file("in/gone.jpg");
  const TBatchOutcome out = f.Run(f.Request({gone, a, gone, b}));
  EXPECT_EQ(out.Processed, 2);
  EXPECT_EQ(out.Skipped, 2);
  EXPECT_EQ(f.Progress.Lines,
            QStringList({"gone.jpg -> ", "a.jpg -> a_mark.jpg", "gone.jpg -> a_mark.jpg", "b.jpg -> b_mark.jpg"}));
  // mid(1, 4) skips the start event.
  EXPECT_EQ(f.Progress.Events.mid(1, 4), QStringList({"progress 1/4", "progress 2/4", "progress 3/4", "progress 4/4"}));
  EXPECT_TRUE(QFile::exists(f.Out("b_mark.jpg")));
}

// A source that gives its files one at a time and says nothing of how many there are, as a list
// read from a pipe does; it records how far the run had got when each file was taken.
class TTrickleSource : public IBatchFileSource {
public:
  TTrickleSource(QStringList files, const TRecordingProgress &progress) : FFiles(std::move(files)), FProgress(progress) {}
  // Records the files done at every call, including the final one that returns nullopt. FNext is
  // already advanced when compared, so the second file (FNext == 2) is the one that gets Rule.
  std::optional<TBatchFile> Next() override {
    DoneWhenTaken.push_back(FProgress.Done);
    if (FNext == FFiles.size())
      return std::nullopt;
    const QString path = FFiles[FNext++];
    return TBatchFile{path, QString(), FNext == 2 ? Rule : QString()};
  }
  // No total is given, so the run cannot count the files ahead.
  std::optional<size_t> Total() const override { return std::nullopt; }

  QString Rule; // the second file's own rule
  std::vector<uint64_t> DoneWhenTaken;

private:
  QStringList FFiles;
  qsizetype FNext = 0;
  const TRecordingProgress &FProgress;
};

// Files taken as they come: the run writes what a list of them writes, takes no file far ahead
// of the ones done, and shows the files done without a total.
TEST(Batch, AFileSourceIsTakenFromAsTheRunGoes) {
  TBatchFixture f;
  QStringList photos;
  for (const char *name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "f.jpg"})
    photos << f.Photo(name);
  TTrickleSource source(photos, f.Progress);
  source.Rule = f.Dir.path() + "/out/own/<name/><ext/>";
  TBatchRequest request = f.Request({});
  request.Source = &source;
  const TBatchOutcome out = f.Run(request);
  EXPECT_EQ(out.Processed, 6);
  EXPECT_TRUE(QFile::exists(f.Out("own/b.jpg"))) << "the file's own rule";
  EXPECT_TRUE(QFile::exists(f.Out("f_mark.jpg")));
  // File i must be taken with at least i - 2 files done; for example, the sixth file (i = 5) only
  // once three are finished.
  for (size_t i = 0; i < source.DoneWhenTaken.size(); ++i)
    EXPECT_LE(i, source.DoneWhenTaken[i] + 2) << "file " << i << " taken with " << source.DoneWhenTaken[i] << " done";
  const QString unknown = QString::number(IBatchProgress::kUnknownTotal);
  // Without a total, the start and each progress event show kUnknownTotal.
  EXPECT_EQ(f.Progress.Events.first(2), QStringList({"start single of " + unknown, "progress 1/" + unknown}));
  EXPECT_EQ(f.Progress.Lines.last(), "f.jpg -> f_mark.jpg");

  // The same files as a list in memory: the same bytes.
  TBatchFixture g;
  QStringList files;
  for (const QString &photo : photos)
    files << g.Photo(QFileInfo(photo).fileName());
  TBatchRequest listed = g.Request(files);
  // The list names both rules through RenameRules: the default first, then the one the source gave
  // its second file. f_mark.jpg must then match the source run's output byte for byte.
  listed.RenameRules = {listed.Options.RenameMask, g.Dir.path() + "/out/own/<name/><ext/>"};
  ASSERT_EQ(g.Run(listed).Processed, 6);
  EXPECT_EQ(ReadFile(g.Out("f_mark.jpg")), ReadFile(f.Out("f_mark.jpg")));
}

TEST(Batch, CancelDuringAFileStillSavesThatFile) {
  // With one worker and with three, the run stops after exactly the third reported file. That file
  // is finished and saved, no file after it is written, and close still follows.
  for (unsigned workers : {1u, 3u}) {
    SCOPED_TRACE(workers);
    TBatchFixture f;
    QStringList files;
    for (int i = 0; i < 6; ++i)
      files << f.Photo(QStringLiteral("p%1.jpg").arg(i));
    f.Progress.CancelAfter = 3;
    const TBatchOutcome out = f.Run(f.Request(files, workers));
    EXPECT_TRUE(out.Cancelled);
    EXPECT_EQ(out.Processed, 3);
    EXPECT_EQ(f.Progress.Events.at(f.Progress.Events.size() - 2), "progress 3/6");
    EXPECT_TRUE(QFile::exists(f.Out("p2_mark.jpg")));
    EXPECT_FALSE(QFile::exists(f.Out("p3_mark.jpg")));
    EXPECT_EQ(f.Progress.Events.last(), "close");
  }
}

// Each photo's name and texts see its own tags only, whatever came before it, in either order
// and with one worker or three: a photo without a lens, model or date gets empty values and its
// file's date, never those of another photo. The texts are checked against the same photos
// watermarked with the expected text typed out.
TEST(Batch, EachPhotoSeesOnlyItsOwnTags) {
  TBatchFixture f;
  const QString tagged =
      f.Photo("tagged.jpg", {"-Model=LX 7", "-LensModel=Lens 50", "-DateTimeOriginal=2021:07:04 13:05:09"});
  const QString bare = f.Photo("bare.jpg"), png = f.Photo("plain.png");
  // Both untagged photos take their date from this file time, so their expected date is
  // 2013-05-05; the tagged one must use its DateTimeOriginal instead.
  for (const QString &photo : {tagged, bare, png})
    SetModified(photo, QDateTime(QDate(2013, 5, 5), QTime(9, 30, 0)));
  const struct {
    QString Photo;
    const char *Output, *Text;
  } expected[] = {
      {tagged, "LX 7_Lens 50_2021-07-04_tagged.jpg", "LX 7|Lens 50|2021-07-04"},
      {bare, "__2013-05-05_bare.jpg", "||2013-05-05"},
      {png, "__2013-05-05_plain.jpg", "||2013-05-05"},
  };
  std::map<QString, QByteArray> typedOut;
  // Builds the references: each expected text is typed literally into the watermark and written
  // under typed/. A PNG input also comes out as .jpg here.
  for (const auto &e : expected) {
    f.Watermark.Texts[0]->Text = e.Text;
    TBatchRequest r = f.Request({e.Photo});
    r.Options.RenameMask = f.Dir.path() + "/typed/<name/>";
    ASSERT_EQ(f.Run(r).Processed, 1);
    typedOut[e.Output] = ReadFile(f.Dir.file("typed/" + QFileInfo(e.Photo).completeBaseName() + ".jpg"));
    ASSERT_FALSE(typedOut[e.Output].isEmpty());
  }
  // Now the tags themselves are used. The four runs below write into run0 to run3, so no run's
  // outputs collide with another's.
  f.Watermark.Texts[0]->Text = "<model/>|<lens/>|<YYYY-MM-DD/>";
  int run = 0;
  // Both orders and both worker counts are run, so a tag left over from an earlier photo would
  // show up as a byte difference from the typed reference.
  for (const QStringList &files : {QStringList{tagged, bare, png}, QStringList{png, bare, tagged}})
    for (unsigned workers : {1u, 3u}) {
      SCOPED_TRACE(testing::Message() << QFileInfo(files[0]).fileName().toStdString() << " first, " << workers
                                      << " workers");
      const QString out = QStringLiteral("run%1").arg(run++);
      TBatchRequest r = f.Request(files, workers);
      r.Options.RenameMask = f.Dir.path() + "/" + out + "/<model/>_<lens/>_<YYYY-MM-DD/>_<name/>";
      ASSERT_EQ(f.Run(r).Processed, 3);
      for (const auto &e : expected)
        EXPECT_EQ(ReadFile(f.Dir.file(out + "/" + e.Output)), typedOut[e.Output]) << e.Output;
    }
}

// A chain that redraws the photo keeps its colour profile, IPTC and XMP: the output says Adobe
// RGB as the photo did, and converting to sRGB converts from that profile, as LittleCMS does.
TEST(Batch, ChainsKeepTheProfileIptcAndXmpForTheConversionToSrgb) {
  TBatchFixture f;
  // The text is off, so the output holds only the scaled photo.
  f.Watermark.Texts[0]->Enabled = false;
  const QString icc = WriteFile(f.Dir.file("adobe.icc"), QColorSpace(QColorSpace::AdobeRgb).iccProfile());
  // Greens are where Adobe RGB and sRGB part most.
  QImage greens(120, 80, QImage::Format_RGB32);
  for (int y = 0; y < greens.height(); ++y)
    for (int x = 0; x < greens.width(); ++x)
      greens.setPixel(x, y, qRgb(40 + x, 220 - y, 60 + y));
  const QString photo = SaveWithQt(greens, f.Dir.file("in/adobe.jpg"));
  // The photo gets the Adobe RGB profile, an IPTC notice and an XMP rights entry, and each is
  // checked in the output.
  WriteTags(photo, {"-ICC_Profile<=" + icc, "-IPTC:CopyrightNotice=(c) IPTC Ann", "-XMP-dc:Rights=(c) XMP Ann"});
  TProcessChain scale;
  scale.push_back(CreateCatalogueItem("Scale Image"));
  scale[0]->SetEnabled(true);
  // Scale at 0.5 turns the 120 x 80 photo into 60 x 40; the size check after the loop relies on
  // this to tell that the chain ran.
  for (TIPAParamItem &p : scale[0]->GetParams())
    if (p.Name == QLatin1String("Scale"))
      p.Value = 0.5;
  const QStringList checked = {"-ICC_Profile:ProfileDescription", "-IPTC:CopyrightNotice", "-XMP-dc:Rights"};
  // The profile description read from the input. It must reach the output only when the profile is
  // kept.
  const QString adobe = ReadTags(photo, {"-ICC_Profile:ProfileDescription"}).join("");
  ASSERT_FALSE(adobe.isEmpty());
  QImage kept, converted;
  for (const bool toSrgb : {false, true}) {
    SCOPED_TRACE(toSrgb ? "to sRGB" : "profile kept");
    TBatchRequest r = f.Request({photo});
    r.PreProcess = &scale;
    r.Options.ToSrgb = toSrgb;
    // Quality 100 keeps JPEG loss small against the mean error of 2.0 allowed below.
    r.Options.Quality = 100;
    r.Options.RenameMask = f.Dir.path() + (toSrgb ? "/srgb/<name/>" : "/kept/<name/>");
    ASSERT_EQ(f.Run(r).Processed, 1);
    const QString output = f.Dir.file(toSrgb ? "srgb/adobe.jpg" : "kept/adobe.jpg");
    const QString tags = ReadTags(output, checked).join('\n');
    EXPECT_TRUE(tags.contains("(c) IPTC Ann")) << tags.toStdString();
    EXPECT_TRUE(tags.contains("(c) XMP Ann")) << tags.toStdString();
    EXPECT_EQ(tags.contains(adobe), !toSrgb) << tags.toStdString();
    (toSrgb ? converted : kept) = QImage(output).convertToFormat(QImage::Format_ARGB32);
  }
  ASSERT_EQ(kept.size(), QSize(60, 40)) << "the chain ran";
  // The kept output converted by LittleCMS is the reference. The run's own sRGB output must come
  // within 2.0 of it, and the kept one must be more than 8.0 away, so an unconverted output cannot
  // pass.
  const QImage judged = ConvertedToSrgbByLittleCms(kept, QColorSpace(QColorSpace::AdobeRgb).iccProfile());
  EXPECT_LT(MeanChannelError(converted, judged), 2.0);
  EXPECT_GT(MeanChannelError(kept, judged), 8.0) << "the conversion moves these colours";
}

TEST(Batch, MultiModeWithNothingEnabledStillSavesEveryFile) {
  TBatchFixture f;
  TWaterMarkItem off;
  TBatchRequest r = f.Request({f.Photo("a.jpg"), f.Photo("b.png")});
  r.Watermark = nullptr;
  // The only watermark has no texts enabled, yet every file is written under the rule, the PNG
  // included as b_mark.jpg.
  r.Watermarks = {&off};
  const TBatchOutcome out = BatchMultiWatermarkFiles(r, {f.Progress, f.Question, f.Errors});
  EXPECT_EQ(out.Processed, 2);
  EXPECT_TRUE(QFile::exists(f.Out("a_mark.jpg")));
  EXPECT_TRUE(QFile::exists(f.Out("b_mark.jpg")));
}

TEST(Batch, OneAndThreeWorkersWriteTheSameBytes) {
  TBatchFixture f;
  QStringList files;
  // Files 2 and 5 are untagged PNGs; the rest are JPEGs tagged Cam 0 or Cam 1 by parity. Names
  // therefore depend on each photo's own tags.
  for (int i = 0; i < 7; ++i)
    files << (i % 3 == 2 ? f.Photo(QStringLiteral("m%1.png").arg(i))
                         : f.Photo(QStringLiteral("m%1.jpg").arg(i), {"-Model=Cam " + QString::number(i % 2)}));
  TBatchRequest one = f.Request(files, 1);
  one.Options.RenameMask = f.Dir.path() + "/one/<model/>-<name/>";
  TBatchRequest three = f.Request(files, 3);
  three.Options.RenameMask = f.Dir.path() + "/three/<model/>-<name/>";
  EXPECT_EQ(f.Run(one).Processed, 7);
  EXPECT_EQ(f.Run(three).Processed, 7);
  const QStringList names = QDir(f.Dir.file("one")).entryList(QDir::Files, QDir::Name);
  // Both folders must hold the same names and the same bytes, so the split over workers leaves no
  // trace in the output.
  EXPECT_EQ(names, QDir(f.Dir.file("three")).entryList(QDir::Files, QDir::Name));
  EXPECT_EQ(names.size(), 7);
  for (const QString &name : names) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(ReadFile(f.Dir.file("one/" + name)), ReadFile(f.Dir.file("three/" + name)));
  }
}

// The counter tags number each file by its place in the list: the same number in its text (a
// symbol read back from the output) and its name, whatever the number of workers.
TEST(Batch, CountersFollowTheListInTextsAndNamesWithOneOrTwoWorkers) {
  for (unsigned workers : {1u, 2u}) {
    SCOPED_TRACE(workers);
    TBatchFixture f;
    TWaterMarkText &t = *f.Watermark.Texts[0];
    // The text is a DataMatrix widget holding the name and a three-digit counter, drawn black on
    // white in the centre so ZXing can read it back from the output.
    t.Text = R"(<widget type="barcode" encode="DataMatrix" width="72" height="72" framesize="6"><name/>-<000/></widget>)";
    t.FG = RGBToColor(0, 0, 0);
    t.BG = RGBToColor(255, 255, 255);
    t.Location = ptCenter;
    // The missing third file keeps its place in the count: p3 is numbered 004 and p4 is 005,
    // though only four files are written.
    const QStringList files = {f.Photo("p0.jpg"), f.Photo("p1.jpg"), f.Dir.file("in/gone.jpg"),
                               f.Photo("p3.jpg"), f.Photo("p4.png")};
    TBatchRequest r = f.Request(files, workers);
    r.Options.RenameMask = f.Dir.path() + "/out/<name/>_<000/><ext/>";
    EXPECT_EQ(f.Run(r).Processed, 4);
    const struct {
      const char *Output, *Text;
    } expected[] = {{"p0_001.jpg", "p0-001"}, {"p1_002.jpg", "p1-002"}, {"p3_004.jpg", "p3-004"},
                    {"p4_005.jpg", "p4-005"}};
    for (const auto &e : expected) {
      SCOPED_TRACE(e.Output);
      const QImage output(f.Out(e.Output));
      ASSERT_FALSE(output.isNull());
      EXPECT_EQ(ScanZXing(output, int(ZXing::BarcodeFormat::DataMatrix)), e.Text);
    }
  }
}

TEST(Batch, ACorruptFileEndsTheRunAndNamesIt) {
  for (unsigned workers : {1u, 2u}) {
    SCOPED_TRACE(workers);
    TBatchFixture f;
    const QString a = f.Photo("a.jpg"), c = f.Photo("c.jpg");
    // Sixteen bytes that are not a readable image.
    const QString bad = WriteFile(f.Dir.file("in/bad.jpg"), QByteArray("\xFF\xD8\xFF\xE0 not really", 16));
    // The run stops at the failure: a is written and c is not, even with two workers. The error
    // names the bad file.
    const TBatchOutcome out = f.Run(f.Request({a, bad, c}, workers));
    EXPECT_EQ(out.Processed, 1);
    EXPECT_EQ(out.Failed, 1);
    EXPECT_EQ(out.FailedFile, bad);
    EXPECT_TRUE(out.Error.contains("bad.jpg")) << out.Error.toStdString();
    EXPECT_TRUE(QFile::exists(f.Out("a_mark.jpg")));
    EXPECT_FALSE(QFile::exists(f.Out("c_mark.jpg")));
    EXPECT_EQ(f.Progress.Events.last(), "close");
  }
}

// Told to go on, the run counts the failure, writes the files after it and tells the log of
// every file in list order.
TEST(Batch, GoingOnPastAFailureLogsEveryFileInOrder) {
  struct TLog : IBatchFileLog {
    void FileDone(const TBatchFileResult &r) override { Files.push_back(r); }
    std::vector<TBatchFileResult> Files;
  };
  for (unsigned workers : {1u, 2u}) {
    SCOPED_TRACE(workers);
    TBatchFixture f;
    const QString a = f.Photo("a.jpg"), c = f.Photo("c.jpg");
    const QString bad = WriteFile(f.Dir.file("in/bad.jpg"), QByteArray("\xFF\xD8\xFF\xE0 not really", 16));
    // An output for c already exists and the question answers no, so c is skipped, as is the
    // missing file, giving two skipped.
    WriteFile(f.Out("c_mark.jpg"), "old bytes");
    TBatchRequest request = f.Request({a, bad, f.Dir.file("in/gone.jpg"), c}, workers);
    request.StopOnError = false;
    TLog log;
    // The fourth argument is the per-file log.
    const TBatchOutcome out = BatchWatermarkFiles(request, {f.Progress, f.Question, f.Errors, &log});
    EXPECT_EQ(out.Processed, 1);
    EXPECT_EQ(out.Failed, 1);
    EXPECT_EQ(out.Skipped, 2);
    EXPECT_EQ(out.FailedFile, bad);
    ASSERT_EQ(log.Files.size(), 4u);
    // One entry per input, in list order, even with two workers.
    const TBatchFileStatus expected[] = {TBatchFileStatus::Written, TBatchFileStatus::Failed,
                                         TBatchFileStatus::Skipped, TBatchFileStatus::Skipped};
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(log.Files[i].Input, request.Files[int(i)]);
      EXPECT_EQ(log.Files[i].Status, expected[i]) << i;
    }
    EXPECT_TRUE(log.Files[1].Error.contains("bad.jpg")) << log.Files[1].Error.toStdString();
    // The log also carries the width of the written image.
    EXPECT_EQ(log.Files[0].Width, 120);
    EXPECT_EQ(ReadFile(f.Out("c_mark.jpg")), "old bytes") << "declined, as the question said";
  }
}

TEST(Batch, DeclinedOverwriteKeepsTheOldFile) {
  TBatchFixture f;
  const QString a = f.Photo("a.jpg");
  // An output already exists and the question answers no: nothing is processed, the file is
  // counted skipped, and the old bytes stay.
  WriteFile(f.Out("a_mark.jpg"), "old bytes");
  const TBatchOutcome out = f.Run(f.Request({a}));
  EXPECT_EQ(out.Processed, 0);
  EXPECT_EQ(out.Skipped, 1);
  EXPECT_EQ(ReadFile(f.Out("a_mark.jpg")), "old bytes");
}

// A run killed between naming a replacement and renaming it over the output leaves a complete
// hidden temporary: the next run into that folder removes it and says which; a fresh one may be
// another run's at work and stays.
TEST(Batch, ARunRemovesStaleTemporariesOfItsOutputFolderAndSaysSo) {
  TBatchFixture f;
  const QString a = f.Photo("a.jpg");
  const QString stale = WriteFile(f.Out(".a_mark.jpg.Qw12Er.tmp"), "killed run");
  const QString fresh = WriteFile(f.Out(".b_mark.jpg.Ty34Ui.tmp"), "running elsewhere");
  // An hour old counts as stale here. The fresh temporary keeps its current time and must survive
  // the run.
  SetModified(stale, QDateTime::currentDateTime().addSecs(-3600));
  WriteFile(f.Out("a_mark.jpg"), "old bytes");
  TBatchRequest request = f.Request({a});
  request.Options.Overwrite = true;
  const TBatchOutcome out = f.Run(request);
  EXPECT_EQ(out.Processed, 1);
  EXPECT_FALSE(QFileInfo::exists(stale));
  EXPECT_TRUE(QFileInfo::exists(fresh));
  EXPECT_EQ(f.Errors.Messages().filter(".tmp"),
            QStringList({QStringLiteral("Removed \"%1\", a temporary file left by an interrupted run").arg(stale)}));
  // Afterwards only the fresh temporary and the new output remain, so the run leaves no temporary
  // of its own.
  EXPECT_EQ(QDir(f.Out("")).entryList(QDir::Files | QDir::Hidden), QStringList({".b_mark.jpg.Ty34Ui.tmp", "a_mark.jpg"}));
}

TEST(Batch, ASecondPhotoForAnOutputWrittenInTheRunFailsNamingBoth) {
  // The second output is decided while the first may still be encoding: it must be caught all the same.
  for (const bool overwrite : {false, true}) {
    SCOPED_TRACE(overwrite);
    TBatchFixture f;
    const QString a = f.Photo("x/same.jpg"), b = f.Photo("y/same.jpg"), c = f.Photo("z/other.jpg");
    TBatchRequest r = f.Request({a, b, c}, 2);
    // Two photos named same.jpg in different folders map to one output under a rule of <name/>
    // alone.
    r.Options.RenameMask = f.Dir.path() + "/out/<name/>";
    r.Options.Overwrite = overwrite;
    const TBatchOutcome out = f.Run(r);
    EXPECT_EQ(out.Processed, 1);
    EXPECT_EQ(out.Failed, 1);
    EXPECT_EQ(out.FailedFile, b);
    // The error names the first photo and the shared output path. other.jpg, after it in the list,
    // is never written, with or without overwrite.
    EXPECT_TRUE(out.Error.contains(a) && out.Error.contains(f.Out("same.jpg"))) << out.Error.toStdString();
    EXPECT_FALSE(QFile::exists(f.Out("other.jpg")));
  }
}

TEST(Batch, RulesThatGiveNoFileNameWriteNothing) {
  TBatchFixture f;
  const QString a = f.Photo("a.jpg");
  // An empty rule, blanks, and a folder ending in a slash or backslash all give no file name, and
  // each throws.
  for (const QString &rule : {QString(), QString("  "), f.Dir.file("out/"), f.Dir.file("out\\")}) {
    SCOPED_TRACE(rule.toStdString());
    TBatchRequest r = f.Request({a});
    r.Options.RenameMask = rule;
    EXPECT_THROW(f.Run(r), ETessellaError);
  }
  // A rule whose values happen to be empty for one photo: that photo is refused by name, and
  // the run counts it failed (nothing was written for it).
  TBatchRequest r = f.Request({a});
  // The photo has no model, so the rule gives an empty name. The result is one failure and one
  // message naming the photo, and the folder stays empty, hidden temporaries included.
  r.Options.RenameMask = f.Dir.path() + "/out/<model/>";
  const TBatchOutcome out = f.Run(r);
  EXPECT_EQ(out.Processed, 0);
  EXPECT_EQ(out.Skipped, 0);
  EXPECT_EQ(out.Failed, 1);
  EXPECT_EQ(out.FailedFile, a);
  ASSERT_EQ(f.Errors.Messages().size(), 1);
  EXPECT_TRUE(f.Errors.Messages()[0].contains(a)) << f.Errors.Messages()[0].toStdString();
  EXPECT_TRUE(QDir(f.Dir.file("out")).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST(Batch, OneFileJobUsesAFreshStoreAndNoProgress) {
  TBatchFixture f;
  const QString a = f.Photo("one.jpg");
  // A single file is handled outside any list: the request's Files is empty, and the progress is
  // never told anything.
  const TBatchOutcome out = WatermarkFile(a, f.Request({}), f.Question, f.Errors);
  EXPECT_EQ(out.Processed, 1);
  EXPECT_TRUE(QFile::exists(f.Out("one_mark.jpg")));
  EXPECT_TRUE(f.Progress.Events.isEmpty());
  TBatchRequest none = f.Request({});
  none.Watermark = nullptr;
  // With no watermark, the call processes nothing.
  EXPECT_EQ(WatermarkFile(a, none, f.Question, f.Errors).Processed, 0) << "no watermark: nothing happens";
}
