// The batch as scripts and people at a terminal use it on real folders: inputs that cannot be
// used, files that fail on the way, re-runs over finished work, output folders, reports for
// scripts, and the watermark's own output settings.
#include "support/batch_fixture.h"
#include "support/image_fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

struct TBatchScripting : TPlainBatchFixture {
  // Saves a small JPEG at name under the work folder and writes any exiftool-style tags such as
  // "-Model=Cam One" into it.
  QString Photo(const QString &name, const QStringList &tags = {}) {
    const QString path = SaveWithQt(BlockPattern(4, 3, 24), Work.file(name));
    if (!tags.isEmpty())
      WriteTags(path, tags);
    return path;
  }
  // A JPEG whose metadata is intact but whose pixel data ends just after its scan header.
  QString CutAfterScanHeader(const QString &path) {
    const QByteArray bytes = ReadFile(path);
    // Position of the first two-byte marker; EXPECT_GT fails if it is missing or at offset 0, and
    // the file is then cut 24 bytes after it.
    const qsizetype scan = bytes.indexOf("\xFF\xDA");
    EXPECT_GT(scan, 0);
    return WriteFile(path, bytes.left(scan + 24));
  }
  // An absolute rule, so outputs land in out/ whatever the input's folder.
  QString Rule() const { return Work.path() + "/out/<name/>_w<ext/>"; }
  QString Out(const QString &name) const { return Work.file("out/" + name); }
};

// Parses --json output: empty lines are skipped and every other line must be one valid JSON
// object.
std::vector<QJsonObject> JsonLines(const QString &text) {
  std::vector<QJsonObject> objects;
  for (const QString &line : text.split('\n', Qt::SkipEmptyParts)) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(line.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
    objects.push_back(doc.object());
  }
  return objects;
}

} // namespace

TEST_F(TBatchScripting, InputsThatCannotBeUsedAreNamedAndFailTheRun) {
  const QString good = Photo("in/good.jpg");
  WriteFile(Work.file("in/notes.txt"), "not a photo");
  const struct {
    QString Input;
    const char *Reason;
  } cases[] = {
      {Work.file("in/missing.jpg"), "no such file or folder"},
      {Work.file("no-such-folder"), "no such file or folder"},
      {Work.file("in/notes.txt"), "not an image file"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Input.toStdString());
    // Removing the good output first means its existence afterwards shows this run wrote it.
    QFile::remove(Out("good_w.jpg"));
    const CliResult r = Batch({"--rename", Rule(), c.Input, good});
    EXPECT_EQ(r.exitCode, 1);
    // The error names the input exactly as given, then the reason.
    EXPECT_TRUE(r.err.contains(c.Input + ": " + c.Reason)) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(Out("good_w.jpg"))) << "the usable input is still done";
    // The unusable input counts once as failed, the good one as processed.
    EXPECT_TRUE(r.out.startsWith("processed 1, skipped 0, failed 1")) << r.out.toStdString();
  }
}

// Good, undecodable and truncated files in one run: the run goes on past each failure unless
// told to stop at the first.
TEST_F(TBatchScripting, FailuresAreReportedAndTheRunGoesOnUnlessToldToStop) {
  // a and d are good, b does not decode, c is cut short; files[1] and files[2] are the two that
  // fail.
  const QStringList files = {Photo("in/a.jpg"), WriteFile(Work.file("in/b.jpg"), "\xFF\xD8 not really"),
                             CutAfterScanHeader(Photo("in/c.jpg")), Photo("in/d.png")};
  const struct {
    QStringList Extra;
    const char *Summary;
    // True when the run goes past b, so c is reported and d is written.
    bool LastWritten;
  } cases[] = {
      {{}, "processed 2, skipped 0, failed 2", true},
      {{"--stop-on-error"}, "processed 1, skipped 0, failed 1", false},
      {{"--jobs", "2"}, "processed 2, skipped 0, failed 2", true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Extra.join(' ').toStdString());
    // Each case starts with no out/, so earlier outputs are not skipped.
    QDir(Work.file("out")).removeRecursively();
    const CliResult r = Batch(QStringList{"--rename", Rule()} + c.Extra + files);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.startsWith(c.Summary)) << r.out.toStdString();
    EXPECT_TRUE(r.err.contains(files[1] + ": ")) << r.err.toStdString();
    // With --stop-on-error the run ends at b, so c is never tried and d never written: processed
    // 1, failed 1.
    EXPECT_EQ(r.err.contains(files[2] + ": "), c.LastWritten) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(Out("a_w.jpg")));
    EXPECT_EQ(QFile::exists(Out("d_w.jpg")), c.LastWritten);
  }
}

// The skip is decided from the metadata: a photo whose pixels no longer decode is skipped, not
// failed, when its output exists; asked to overwrite, it fails.
TEST_F(TBatchScripting, ReRunsSkipFinishedFilesWithoutDecodingThem) {
  // The Model tag feeds <model/> in the rule, giving "Cam One_photo.jpg".
  const QString photo = Photo("in/photo.jpg", {"-Model=Cam One"});
  const QString rule = Work.path() + "/out/<model/>_<name/><ext/>";
  ASSERT_EQ(Batch({"--rename", rule, photo}).exitCode, 0);
  ASSERT_TRUE(QFile::exists(Out("Cam One_photo.jpg"))) << "named from the photo's metadata";
  // Cuts the source after its output exists: the metadata still names the output, but the pixels
  // no longer decode.
  CutAfterScanHeader(photo);

  const CliResult again = Batch({"--rename", rule, photo});
  EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
  EXPECT_TRUE(again.out.startsWith("processed 0, skipped 1, failed 0")) << again.out.toStdString();
  // --overwrite makes the run decode the photo, which now fails.
  const CliResult forced = Batch({"--rename", rule, "--overwrite", photo});
  EXPECT_EQ(forced.exitCode, 1);
  EXPECT_TRUE(forced.out.startsWith("processed 0, skipped 0, failed 1")) << forced.out.toStdString();
}

TEST_F(TBatchScripting, OutputDirMirrorsTheTreeOfAFolderArgument) {
  for (const char *name : {"tree/a.jpg", "tree/x/b.jpg", "tree/x/y/c.png", "single.jpg"})
    Photo(name);
  const QString web = Work.file("web");
  // The folder is given with -r, the single file on its own; -o is the root for both.
  const CliResult r = Batch({"--rename", "<name/>_w<ext/>", "-o", web, "-r", Work.file("tree"), Work.file("single.jpg")});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  // The tree's subfolders are kept under web/, while the lone file lands at its root.
  for (const char *written : {"a_w.jpg", "x/b_w.jpg", "x/y/c_w.jpg", "single_w.jpg"})
    EXPECT_TRUE(QFile::exists(web + '/' + written)) << written;
  EXPECT_FALSE(QFile::exists(Work.file("tree/a_w.jpg")));

  const CliResult ruleWins = Batch({"--rename", Rule(), "-o", web, Work.file("single.jpg")});
  ASSERT_EQ(ruleWins.exitCode, 0) << ruleWins.err.toStdString();
  // Rule() names out/, so this output goes there and not into web/.
  EXPECT_TRUE(QFile::exists(Out("single_w.jpg"))) << "a rule holding a folder wins over -o";
}

// One object a line, in the order of the inputs (a folder's files in sorted name order), then
// the summary.
TEST_F(TBatchScripting, JsonLinesDescribeEveryFileAndTheRun) {
  // Created unsorted; m9 and m10 check that digits in names compare by value.
  for (const char *name : {"in/z.jpg", "in/a.jpg", "in/m10.jpg", "in/m9.jpg"})
    Photo(name);
  WriteFile(Work.file("in/broken.jpg"), "\xFF\xD8 broken");
  const CliResult r = Batch({"--rename", Rule(), "--json", "--jobs", "2", Work.file("in")});
  EXPECT_EQ(r.exitCode, 1);
  const std::vector<QJsonObject> lines = JsonLines(r.out);
  // Five file objects plus the summary line.
  ASSERT_EQ(lines.size(), 6u) << r.out.toStdString();
  QStringList order;
  for (size_t i = 0; i < 5; ++i) {
    const QJsonObject &o = lines[i];
    EXPECT_EQ(o["type"].toString(), "file");
    order << QFileInfo(o["input"].toString()).fileName();
    // broken.jpg is the only failing input; all others must be written with their sizes.
    const bool broken = order.last() == "broken.jpg";
    EXPECT_EQ(o["status"].toString(), broken ? "failed" : "written");
    EXPECT_EQ(o["error"].toString().isEmpty(), !broken);
    // A failed file reports 0 for both sizes.
    EXPECT_EQ(o["width"].toInt(), broken ? 0 : 96);
    EXPECT_EQ(o["height"].toInt(), broken ? 0 : 72);
    // The time is reported as a number for the failed file too.
    EXPECT_TRUE(o["milliseconds"].isDouble());
    if (!broken) {
      EXPECT_TRUE(QFile::exists(o["output"].toString())) << o["output"].toString().toStdString();
    }
  }
  // Input order, not completion order, although two jobs run: m9 before m10.
  EXPECT_EQ(order, QStringList({"a.jpg", "broken.jpg", "m9.jpg", "m10.jpg", "z.jpg"}));
  const QJsonObject summary = lines.back();
  EXPECT_EQ(summary["type"].toString(), "summary");
  EXPECT_EQ(summary["processed"].toInt(), 4);
  EXPECT_EQ(summary["failed"].toInt(), 1);
  EXPECT_EQ(summary["skipped"].toInt(), 0);
}

TEST_F(TBatchScripting, DryRunNamesEachOutputAndWritesNothing) {
  const QString photo = Photo("in/p.jpg", {"-Model=Cam Two"});
  // The model value becomes a subfolder of out/, so a real run creates "out/Cam Two".
  const QString rule = Work.path() + "/out/<model/>/<name/><ext/>";
  const QString expected = Out("Cam Two/p.jpg");
  const struct {
    bool WrittenBefore; // a real run first
    QStringList Extra;
    const char *Action;
  } cases[] = {{false, {}, "write"}, {true, {}, "skip"}, {false, {"--overwrite"}, "overwrite"}};
  for (const auto &c : cases) {
    if (c.WrittenBefore) {
      ASSERT_EQ(Batch({"--rename", rule, photo}).exitCode, 0);
    }
    SCOPED_TRACE(c.Action);
    const QDateTime before = QFileInfo(expected).lastModified();
    const CliResult r = Batch(QStringList{"--rename", rule, "--dry-run"} + c.Extra + QStringList{photo});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Exactly one line: source, output and the planned action.
    EXPECT_EQ(r.out, QStringLiteral("%1 -> %2 (%3)\n").arg(photo, expected, c.Action));
    EXPECT_EQ(QFileInfo(expected).lastModified(), before) << "nothing written";
    // out/ exists only once a real run has made it, that is from the second case on; the first dry
    // run must not create it.
    EXPECT_EQ(QFileInfo::exists(Work.file("out")), QString(c.Action) != "write") << "no folder made";
  }
}

// An output that is the source itself replaces the photo: only with --overwrite and --in-place.
TEST_F(TBatchScripting, ARuleNamingTheSourceNeedsOverwriteAndInPlace) {
  const QString photo = Photo("in/p.jpg");
  const QByteArray original = ReadFile(photo);
  const struct {
    QStringList Flags;
    int ExitCode;
  } cases[] = {{{}, 2}, {{"--overwrite"}, 2}, {{"--in-place"}, 2}, {{"--overwrite", "--in-place"}, 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Flags.join(' ').toStdString());
    const CliResult r = Batch(QStringList{"--rename", "<name/><ext/>"} + c.Flags + QStringList{photo});
    EXPECT_EQ(r.exitCode, c.ExitCode) << r.err.toStdString();
    // The source keeps its bytes exactly when the run is refused.
    EXPECT_EQ(ReadFile(photo) == original, c.ExitCode != 0);
    if (c.ExitCode) {
      EXPECT_TRUE(r.err.contains("names the source \"" + photo + "\" itself")) << r.err.toStdString();
    }
  }
}

// A watermark's Format, Quality, RenameRule and KeepExif apply as selecting it in the window
// applies them; flags on the command line win. Quality 90 and up keeps full-resolution colour.
TEST_F(TBatchScripting, TheWatermarksOutputSettingsApplyAndFlagsOverrideThem) {
  // The watermark asks for PNG, quality 95, no metadata and its own rule into out/.
  WriteFile(Home.file("Settings/web.wmt"),
            "[Watermark]\nLocation=8\nOpaque=1\nFormat=PNG\nQuality=95\nKeepExif=0\nRenameRule=" + Work.path().toUtf8() +
                "/out/<name/>_web<ext/>\n[Text]\nCount=1\n[Text_0]\nEnabled=1\nText=x\nFamily=DejaVu Sans\nSize=14\n");
  // The Model tag shows whether metadata was kept.
  const QString photo = Photo("in/p.jpg", {"-Model=Cam Three"});
  const struct {
    QStringList Flags;
    const char *Output;
    const char *Subsampling; // of a JPEG output, as exiftool reads it
    bool HasModel;
  } cases[] = {
      {{}, "p_web.png", nullptr, false},
      {{"--format", "jpeg"}, "p_web.jpg", "YCbCr4:4:4 (1 1)", false},
      {{"--format", "jpeg", "--quality", "80", "--rename", "<name/>_80<ext/>", "-o", Work.file("out")}, "p_80.jpg",
       "YCbCr4:2:0 (2 2)", false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Output);
    const CliResult r = RunCli(QStringList{"batch", "--watermark", "web"} + c.Flags + QStringList{photo}, {}, Env);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString out = Out(c.Output);
    ASSERT_TRUE(QFile::exists(out)) << r.out.toStdString();
    // Only JPEG outputs are checked for subsampling; the PNG case has none.
    if (c.Subsampling) {
      EXPECT_EQ(ExifTool({"-s3", "-YCbCrSubSampling", out}).trimmed(), c.Subsampling);
    }
    // No case turns metadata back on, so Model is gone from every output.
    EXPECT_EQ(ExifTool({"-s3", "-Model", out}).trimmed().isEmpty(), !c.HasModel) << "KeepExif=0 strips it";
  }
}

// The metadata choices and the target size come from the watermark's keys or from the flags:
// the location goes, copyright stays when the rest goes, and no file exceeds its size.
TEST_F(TBatchScripting, MetadataChoicesAndTargetSizeComeFromTheWatermarkOrTheFlags) {
  const QStringList tags = {"-Model=Cam Four", "-Copyright=Ann Example", "-GPSLatitude=48.5", "-GPSLatitudeRef=N"};
  const QString photo = Photo("in/p.jpg", tags);
  const auto rule = [&](const QString &tag) { return Work.path() + "/out/<name/>_" + tag + "<ext/>"; };
  const CliResult full =
      RunCli({"batch", "--watermark", "plain", "--quality", "95", "--rename", rule("full"), photo}, {}, Env);
  ASSERT_EQ(full.exitCode, 0) << full.err.toStdString();
  const qint64 fullSize = QFileInfo(Out("p_full.jpg")).size();
  // 80% of the full-quality size in kilobytes of 1000 bytes, rounded down: 50000 bytes gives 40;
  // the assert catches a cap of 0 on a tiny output.
  const int capKilobytes = int(fullSize * 8 / 10 / 1000);
  ASSERT_GT(capKilobytes, 0);
  // The same choices through keys: StripGps, MaxKilobytes, quality 95, and no text element.
  WriteFile(Home.file("Settings/share.wmt"), "[Watermark]\nLocation=8\nOpaque=1\nQuality=95\nStripGps=1\nMaxKilobytes=" +
                                                 QByteArray::number(capKilobytes) + "\n[Text]\nCount=0\n");
  const struct {
    QStringList Args;
    const char *Output;
    bool Model, Copyright;
  } cases[] = {
      {{"--watermark", "share", "--rename", rule("share")}, "p_share.jpg", true, true},
      {{"--watermark", "plain", "--rename", rule("flags"), "--quality", "95", "--strip-exif", "--strip-gps", "--keep-copyright", "--max-size",
        QString::number(capKilobytes) + "k"},
       "p_flags.jpg", false, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Output);
    const CliResult r = RunCli(QStringList{"batch"} + c.Args + QStringList{photo}, {}, Env);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString out = Out(c.Output);
    // The cap holds whether it came from the key or the flag.
    EXPECT_LE(QFileInfo(out).size(), qint64(capKilobytes) * 1000);
    EXPECT_TRUE(ExifTool({"-s3", "-GPSLatitude", out}).trimmed().isEmpty());
    EXPECT_EQ(ExifTool({"-s3", "-Model", out}).trimmed(), c.Model ? "Cam Four" : "");
    EXPECT_EQ(ExifTool({"-s3", "-Copyright", out}).trimmed(), c.Copyright ? "Ann Example" : "");
  }
}

TEST_F(TBatchScripting, PathsComeFromStdinOrAListFile) {
  const QString a = Photo("in/a.jpg"), b = Photo("in/b.jpg");
  // The list has a blank line and b before a; both photos must still be processed.
  const QString list = WriteFile(Work.file("list.txt"), (b + "\n\n" + a + "\n").toUtf8());
  const struct {
    QStringList Args;
    QByteArray Stdin;
  } cases[] = {{{"-"}, (a + '\n' + b + '\n').toUtf8()}, {{"@" + list}, {}}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Args.join(' ').toStdString());
    QDir(Work.file("out")).removeRecursively();
    const CliResult r = Batch(QStringList{"--rename", Rule(), "--json"} + c.Args, c.Stdin);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Two file objects and the summary, so the blank line added no input.
    EXPECT_EQ(JsonLines(r.out).size(), 3u);
    EXPECT_TRUE(QFile::exists(Out("a_w.jpg")) && QFile::exists(Out("b_w.jpg")));
  }
  // A list file that is not there gives exit 2, not the 1 of a failed photo.
  EXPECT_EQ(Batch({"@" + Work.file("no-list.txt")}).exitCode, 2);
}

// Quiet leaves errors (and warnings) only: no summary, no notices, no blank lines.
TEST_F(TBatchScripting, QuietPrintsErrorsOnly) {
  const QString good = Photo("in/a.jpg");
  ASSERT_EQ(Batch({"--rename", Rule(), good}).exitCode, 0);
  // Its output now exists, so this run only skips.
  const CliResult skipped = Batch({"--rename", Rule(), "--quiet", good});
  EXPECT_EQ(skipped.exitCode, 0);
  EXPECT_EQ(skipped.out + skipped.err, "") << "a skip is a notice";
  const CliResult failed = Batch({"--rename", Rule(), "--quiet", good, Work.file("gone.jpg")});
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_EQ(failed.out, "");
  // The whole stderr is this one line, prefixed with the program and command.
  EXPECT_EQ(failed.err, "tessella-cli batch: " + Work.file("gone.jpg") + ": no such file or folder\n");
}

// Mistakes in the files a run reads are warned about once per run (not once per photo), naming
// the file, the key and what is used instead: a chain section no item has, a chain value outside
// its limits, a .wmt value that cannot be read, an element picture or a chain of the watermark
// that is not there.
TEST_F(TBatchScripting, MistakesInTheFilesReadAreWarnedAboutOncePerRun) {
  // Two mistakes: [Blurr Image] matches no item, and Radius=1e9 is beyond its limit.
  const QString chain = WriteFile(Work.file("chains/soft.ipa"),
                                  "[Order]\nBlur Image=0\n[Blur Image]\nEnabled=1\nRadius=1e9\n[Blurr Image]\nEnabled=1\n");
  // Four more: an unreadable Location, a Size of "4%", a logo picture that is not there and a
  // PostProcess chain that is not found.
  const QString wmt = WriteFile(Work.file("marks/odd.wmt"),
                                "[Watermark]\nLocation=bottom-right\nOpaque=1\nPostProcess=gone.ipa\n[Text]\nCount=1\n[Text_0]\nEnabled=1\n"
                                "Text=x\nFamily=DejaVu Sans\nSize=4%\n[Image]\nCount=1\n[Image_0]\nEnabled=1\n"
                                "Image=no-such-logo.png\n");
  // Three photos on two jobs, so a warning given per photo would appear up to three times.
  const CliResult r = RunCli({"batch", "--watermark", wmt, "--rename", Rule(), "--pre", chain, "--jobs", "2",
                              Photo("in/a.jpg"), Photo("in/b.jpg"), Photo("in/c.jpg")},
                             {}, Env);
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  for (const QString &warned :
       {chain + ": [Blurr Image]: no item has this name", chain + ": [Blur Image] Radius=",
        wmt + ": [Watermark] Location=bottom-right cannot be read; 4 is used",
        wmt + ": [Text_0] Size=4% cannot be read;", QString("\"no-such-logo.png\" of an image element was not found"),
        QString("PostProcess=gone.ipa: the chain file")}) {
    // Each warning appears exactly once in stderr.
    EXPECT_EQ(r.err.count(warned), 1) << warned.toStdString() << "\n" << r.err.toStdString();
  }
  // The mistakes only warn: the last photo is still written and the run exits 0.
  EXPECT_TRUE(QFile::exists(Out("c_w.jpg")));
}
