// Everyday command lines of a photographer, a table of them per group: re-runs and updates,
// switches that undo a saved setting, the names people type, the order of a run, what the
// terminal shows, and editing tiles and elements of a saved watermark.
#include "support/batch_fixture.h"
#include "support/image_fixtures.h"
#include "support/scanners.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <ZXing/BarcodeFormat.h>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

struct DailyUse : TPlainBatchFixture {
  // A small photo in Work; its name decides what the plain watermark writes.
  QString Photo(const QString &name, QRgb color = 0xFF4060A0) {
    return SaveWithQt(FilledImage(96, 64, color), Work.file(name));
  }
  // Sets a file's modification time, seconds from now.
  static void Age(const QString &path, int seconds) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(seconds), QFileDevice::FileModificationTime));
  }
  // Settings/NAME.wmt: the plain watermark with more [Watermark] keys.
  void SavedWatermark(const QString &name, const QByteArray &watermarkKeys) {
    QByteArray text = kPlainWatermark;
    text.replace("[Watermark]\n", "[Watermark]\n" + watermarkKeys);
    WriteFile(Home.file("Settings/" + name + ".wmt"), text);
  }
  CliResult Cli(const QStringList &args) const { return RunCli(args, {}, Env); }
};

constexpr QByteArrayView kOld = "an earlier output";

// A saved file's text with its line ends as "\n" (the program writes "\r\n").
QByteArray SavedText(const QString &path) { return ReadFile(path).replace("\r\n", "\n"); }

bool Replaced(const QString &path) { return QFileInfo::exists(path) && ReadFile(path) != kOld.toByteArray(); }

} // namespace

// y, n, a (yes to all) and s (skip all) on a terminal; "to all" is asked once.
TEST_F(DailyUse, RerunQuestionAnswersForOneOrForAll) {
  const struct {
    const char *typed;
    std::array<bool, 4> replaced;
    int questions;
  } cases[] = {
      {"y\nn\ny\nn\n", {true, false, true, false}, 4},
      {"n\na\n", {false, true, true, true}, 2},
      {"y\ns\n", {true, false, false, false}, 2},
      {"x\n\n\n\n\n", {false, false, false, false}, 5}, // an unknown answer asks again; Enter is no
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.typed);
    QStringList inputs;
    for (const char *name : {"a", "b", "c", "d"}) {
      inputs << Photo(QStringLiteral("%1.png").arg(name));
      WriteFile(Work.file(QStringLiteral("%1_w.jpg").arg(name)), kOld.toByteArray());
    }
    const CliResult r = RunCliOnTerminal(QStringList{"batch", "--watermark", "plain", "--jobs", "1", "--rename",
                                                     "<name/>_w"} + inputs, c.typed, Env);
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_EQ(r.out.count("[y/N/a/s]"), c.questions) << r.out.toStdString();
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(Replaced(Work.file(QStringLiteral("%1_w.jpg").arg(QChar('a' + i)))), c.replaced[size_t(i)]) << i;
  }
}

// --update replaces an output older than its source or its watermark, like cp -u; --skip-existing
// keeps every output without asking, even on a terminal.
TEST_F(DailyUse, UpdateAndSkipExisting) {
  const QString photo = Photo("a.png"), out = Work.file("a_w.jpg"), wmt = Home.file("Settings/plain.wmt");
  const struct {
    const char *what;
    int photoAge, outputAge, watermarkAge;
    QStringList flags;
    bool replaced;
  } cases[] = {
      {"source newer", -10, -100, -1000, {"--update"}, true},
      {"output newest", -100, -10, -1000, {"--update"}, false},
      {"watermark newer", -1000, -100, -10, {"--update"}, true},
      {"skip whatever the dates", -10, -100, -1000, {"--skip-existing"}, false},
      {"--no-update is the default: a terminal would ask", -10, -100, -1000, {"--update", "--no-update"}, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(out, kOld.toByteArray());
    Age(photo, c.photoAge);
    Age(out, c.outputAge);
    Age(wmt, c.watermarkAge);
    const CliResult r = Batch(QStringList{"--rename", "<name/>_w"} + c.flags + QStringList{photo});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(Replaced(out), c.replaced);
  }
  // The settings file's Overwrite gives way to --update and --skip-existing.
  WriteFile(Home.file("tessella.ini"), "[Output]\nOverwrite=1\n");
  for (const char *flag : {"--update", "--skip-existing"}) {
    WriteFile(out, kOld.toByteArray());
    Age(photo, -100);
    Age(out, -10);
    EXPECT_EQ(Batch({flag, "--rename", "<name/>_w", photo}).exitCode, 0);
    EXPECT_FALSE(Replaced(out)) << flag;
  }
  WriteFile(out, kOld.toByteArray());
  EXPECT_EQ(Batch({"--rename", "<name/>_w", photo}).exitCode, 0);
  EXPECT_TRUE(Replaced(out)); // the saved Overwrite itself
  QFile::remove(Home.file("tessella.ini"));
  // A dry run says what --update would do.
  WriteFile(out, kOld.toByteArray());
  Age(photo, -10);
  Age(out, -100);
  const CliResult plan = Batch({"--update", "--dry-run", "--rename", "<name/>_w", photo});
  EXPECT_TRUE(plan.out.contains("(overwrite)")) << plan.out.toStdString();
  const CliResult terminal = RunCliOnTerminal({"batch", "--watermark", "plain", "--skip-existing", "--rename",
                                               "<name/>_w", photo}, "y\n", Env);
  EXPECT_FALSE(terminal.out.contains("[y/N/a/s]")) << terminal.out.toStdString();
  EXPECT_FALSE(Replaced(out));
  for (const QStringList &both : {QStringList{"--update", "--overwrite"}, QStringList{"--skip-existing", "--update"}}) {
    const CliResult refused = Batch(both + QStringList{photo});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains("exclude each other")) << refused.err.toStdString();
  }
}

// A saved watermark's output settings can each be undone on the command line: --no-… for a
// switch, 0 for a limit.
TEST_F(DailyUse, SwitchesAndLimitsUndoTheSavedSettings) {
  const QString photo = SaveWithQt(BlockPattern(8, 6, 40), Work.file("p.jpg"));
  WriteTags(photo, {"-GPSLatitude=48.5", "-GPSLatitudeRef=N", "-Artist=Ann"});
  SavedWatermark("strict", "StripGps=1\nKeepExif=0\nMaxKilobytes=4\nResize=long 100\n");
  const struct {
    QStringList flags;
    bool gps, exif;
    int longEdge;
    qint64 atMostBytes; // 0: larger than the saved limit
  } cases[] = {
      {{}, false, false, 100, 4096},
      {{"--keep-exif"}, false, true, 100, 4096},
      {{"--no-strip-exif", "--keep-gps"}, true, true, 100, 4096},
      {{"--no-strip-exif", "--no-strip-gps"}, true, true, 100, 4096},
      {{"--keep-exif", "--keep-gps", "--strip-gps"}, false, true, 100, 4096}, // the last one wins
      // Full size does not fit the saved 4 kB: the run fails unless --max-size 0 lifts the limit.
      {{"--long-edge", "0", "--max-size", "0"}, false, false, 320, 0},
      {{"--resize", "0", "--max-size", "0"}, false, false, 320, 0},
      {{"--jobs", "0", "--max-pixels", "0", "--memory-limit", "0"}, false, false, 100, 4096},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.flags.join(' ').toStdString());
    const QString out = Work.file("p_out.jpg");
    QFile::remove(out);
    const CliResult r = Cli(QStringList{"batch", "--watermark", "strict", "--rename", "<name/>_out"} + c.flags + QStringList{photo});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString tags = ReadTags(out, {"-GPSLatitude", "-Artist"}).join('\n');
    EXPECT_EQ(tags.contains("GPSLatitude"), c.gps) << tags.toStdString();
    EXPECT_EQ(tags.contains("Artist"), c.exif) << tags.toStdString();
    const QSize size = QImageReader(out).size();
    EXPECT_EQ(std::max(size.width(), size.height()), c.longEdge);
    if (c.atMostBytes) {
      EXPECT_LE(QFileInfo(out).size(), c.atMostBytes);
    }
  }
  const struct {
    QStringList args;
    const char *inErr;
  } refused[] = {
      {{"--no-quality", "5"}, "unknown option --no-quality"},
      {{"--no-overwrite=1"}, "takes no value"},
      {{"--max-size", "-1"}, "--max-size takes"},
      {{"--jobs", "257"}, "--jobs takes a whole number from 0 to 256"},
  };
  for (const auto &c : refused) {
    SCOPED_TRACE(c.inErr);
    const CliResult r = Batch(c.args + QStringList{photo});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(c.inErr)) << r.err.toStdString();
  }
}

// Format names as extensions, -q, names with or without their extension, and the lists.
TEST_F(DailyUse, NamesPeopleType) {
  const QString photo = SaveWithQt(BlockPattern(8, 6, 40), Work.file("p.jpg"));
  WriteFile(Home.file("Settings/web.ipa"), "[Order]\nGrayscale=0\n[Grayscale]\nEnabled=1\n");
  SavedWatermark("captioned", "Caption=For the web\n");
  const struct {
    QStringList args;
    const char *output;
  } cases[] = {
      {{"--format", "jpg"}, "p_n.jpg"},       {{"--format", "JPG"}, "p_n.jpg"},
      {{"--format", "tif"}, "p_n.tif"},       {{"--format", "tiff"}, "p_n.tif"},
      {{"--watermark", "captioned.wmt"}, "p_n.jpg"}, {{"--pre", "web.ipa"}, "p_n.jpg"},
      {{"--pre", "web"}, "p_n.jpg"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    QDir(Work.path()).removeRecursively();
    QDir().mkpath(Work.path());
    SaveWithQt(BlockPattern(8, 6, 40), photo);
    const CliResult r = Cli(QStringList{"batch", "--watermark", "plain", "--rename", "<name/>_n"} + c.args + QStringList{photo});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(Work.file(c.output)));
  }
  // -q is --quality.
  Cli({"batch", "--watermark", "plain", "-q", "20", "--rename", "<name/>_q20", photo});
  Cli({"batch", "--watermark", "plain", "--quality", "95", "--rename", "<name/>_q95", photo});
  EXPECT_LT(QFileInfo(Work.file("p_q20.jpg")).size(), QFileInfo(Work.file("p_q95.jpg")).size() / 2);
  EXPECT_EQ(Cli({"batch", "--format", "gif", photo}).exitCode, 2);

  const CliResult watermarks = Cli({"watermark", "list"});
  EXPECT_TRUE(watermarks.out.contains("captioned\tFor the web\n")) << watermarks.out.toStdString();
  EXPECT_TRUE(watermarks.out.contains("plain\t")) << watermarks.out.toStdString();
  const CliResult chains = Cli({"chain", "list"});
  EXPECT_TRUE(chains.out.contains("web\tGrayscale")) << chains.out.toStdString();
  const CliResult shown = Cli({"watermark", "show", "captioned.wmt"});
  EXPECT_TRUE(shown.out.contains("\"Caption\": \"For the web\"")) << shown.err.toStdString();
  ASSERT_EQ(Cli({"watermark", "save", "captioned", "copy.wmt"}).exitCode, 0);
  EXPECT_TRUE(QFileInfo::exists(Home.file("Settings/copy.wmt")));
  EXPECT_FALSE(QFileInfo::exists(Home.file("Settings/copy.wmt.wmt")));
}

// The window program answers --help and --version on the terminal, without a display.
TEST(DailyUseWindow, HelpAndVersionPrintWithoutADisplay) {
  const QString window = QFileInfo(qEnvironmentVariable("TESSELLA_CLI")).dir().filePath("tessella");
  if (!QFileInfo::exists(window))
    GTEST_SKIP() << "the window program is not built";
  for (const auto &[arg, expected] : {std::pair{"--help", "Usage: tessella"}, std::pair{"--version", "tessella "},
                                      std::pair{"-h", "--version"}}) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    process.setProcessEnvironment(env);
    process.start(window, {arg});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << arg;
    EXPECT_TRUE(process.readAllStandardOutput().contains(expected)) << arg;
  }
}

// Counters follow --sort: the order given, file names, or the date taken then the name.
TEST_F(DailyUse, SortOrdersTheCounters) {
  const QString c = Photo("c.jpg"), a = Photo("a.jpg"), b = Photo("b.jpg"), d = Photo("d.jpg");
  WriteTags(c, {"-DateTimeOriginal=2024:01:01 10:00:00"});
  WriteTags(a, {"-DateTimeOriginal=2024:01:01 12:00:00"});
  WriteTags(b, {"-DateTimeOriginal=2024:01:01 11:00:00"});
  Age(d, -1000000000); // no date of its own: its file's time, long before the others
  const struct {
    QStringList flags;
    const char *order;
  } cases[] = {
      {{}, "cabd"},
      {{"--sort", "given"}, "cabd"},
      {{"--sort", "name"}, "abcd"},
      {{"--sort", "date"}, "dcba"},
  };
  // Each row writes into a folder of its own.
  for (const auto &row : cases) {
    SCOPED_TRACE(row.flags.join(' ').toStdString());
    const QString out = Work.file("out_" + row.flags.join('_'));
    const CliResult r = Batch(row.flags + QStringList{"--jobs", "2", "--rename", out + "/<00/>_<name/>", c, a, b, d});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QString order;
    for (int i = 1; i <= 4; ++i) {
      const QStringList found = QDir(out).entryList({QStringLiteral("%1_*").arg(i, 2, 10, QChar('0'))});
      ASSERT_EQ(found.size(), 1) << i;
      order += found[0].at(3);
    }
    EXPECT_EQ(order, row.order);
  }
  EXPECT_EQ(Batch({"--sort", "size", c}).exitCode, 2);
  // A list on stdin is sorted as a whole.
  const QString listed = Work.file("listed");
  const CliResult fromList = Batch({"--sort", "name", "--rename", listed + "/<0/>_<name/>", "-"},
                                   (d + "\n" + c + "\n" + a + "\n").toUtf8());
  ASSERT_EQ(fromList.exitCode, 0) << fromList.err.toStdString();
  EXPECT_TRUE(QFileInfo::exists(listed + "/1_a.jpg"));
  EXPECT_TRUE(QFileInfo::exists(listed + "/3_d.jpg"));
}

// The progress line fits the terminal, is redrawn in place and shows input -> output as
// written; a run names its skipped and failed photos at the end.
TEST_F(DailyUse, ProgressFitsTheTerminalAndTheSummaryNamesThePhotos) {
  QStringList inputs;
  for (int i = 0; i < 5; ++i)
    inputs << Photo(QStringLiteral("shot_%1.png").arg(i));
  for (const int columns : {40, 80}) {
    SCOPED_TRACE(columns);
    const CliResult r = RunCliOnTerminal(QStringList{"batch", "--watermark", "plain", "--overwrite", "--format", "jpg",
                                                     "--rename", "<name/>_web"} + inputs, {}, Env, columns);
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString();
    // Every redraw starts at the line's start and clears what a longer one left.
    const QStringList draws = r.out.split('\r', Qt::SkipEmptyParts);
    int progress = 0;
    for (QString draw : draws) {
      draw.remove("\x1b[K").remove('\n');
      if (!draw.contains("left "))
        continue;
      ++progress;
      EXPECT_LT(draw.size(), columns) << draw.toStdString();
    }
    EXPECT_GE(progress, 5) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("\x1b[K"));
    if (columns == 80) {
      EXPECT_TRUE(r.out.contains("shot_4.png -> shot_4_web.jpg")) << r.out.toStdString();
    }
  }
  // An existing output kept and a missing photo: one line each, and the summary names them.
  WriteFile(Work.file("shot_1_keep.jpg"), kOld.toByteArray());
  const CliResult run = Batch({"--rename", "<name/>_keep", inputs[1], Work.file("missing.png"), inputs[2]});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.err.contains("skipped: \"" + inputs[1])) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains("missing.png")) << run.err.toStdString();
  EXPECT_TRUE(run.out.contains("skipped: " + inputs[1] + "\n")) << run.out.toStdString();
  EXPECT_TRUE(run.out.contains("failed: " + Work.file("missing.png") + "\n")) << run.out.toStdString();
}

// Tiles keep a gap between them, in pixels or relative to the photo; the keys are written only
// when set, so files without them keep their bytes.
TEST_F(DailyUse, TileGapSpacesTheTiles) {
  const QString photo = SaveWithQt(FilledImage(300, 200, 0xFFFFFFFF), Work.file("white.png"));
  const QByteArray tiled = "[Watermark]\nOpaque=1\nTiled=1\n%GAP%[Text]\nCount=1\n[Text_0]\nEnabled=1\nText=XX\n"
                           "FG=#000000\nFamily=DejaVu Sans\nSize=20\n";
  auto darkShare = [&](const QByteArray &gap, const QString &name) {
    QByteArray text = tiled;
    WriteFile(Home.file("Settings/" + name + ".wmt"), text.replace("%GAP%", gap));
    const QString out = Work.file(name + ".png");
    const CliResult r = Cli({"compose", "--watermark", name, "--seed", "1", photo, out});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QImage image = QImage(out).convertToFormat(QImage::Format_RGB32);
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        dark += qGray(image.pixel(x, y)) < 128;
    return std::pair{double(dark) / (image.width() * image.height()), image};
  };
  const auto [touching, plain] = darkShare("", "touching");
  const auto [apart, pixels] = darkShare("TileHGap=30\nTileVGap=20\n", "apart");
  const auto [relative, percent] = darkShare("SizeUnit=width\nRelTileHGap=10\nRelTileVGap=6.6667\n", "relative");
  EXPECT_GT(touching, 0.02);
  EXPECT_LT(apart, touching * 0.8);
  EXPECT_EQ(pixels, percent); // 10 % and 6.67 % of 300 pixels are the 30 and 20 above

  // watermark set writes the key; a file without gaps is saved without them.
  ASSERT_EQ(Cli({"watermark", "set", "touching", "--text", "0", "TileHGap=12"}).exitCode, 0);
  EXPECT_TRUE(SavedText(Home.file("Settings/touching.wmt")).contains("[Text_0]\nEnabled=1\nText=XX\nFG=#000000\n"
                                                                     "Family=DejaVu Sans\nSize=20\nTileHGap=12"));
  EXPECT_EQ(Cli({"watermark", "set", "touching", "TileVGap=-1"}).exitCode, 2);
  ASSERT_EQ(Cli({"watermark", "save", "plain", "resaved"}).exitCode, 0);
  const QByteArray resaved = ReadFile(Home.file("Settings/resaved.wmt"));
  EXPECT_FALSE(resaved.contains("Gap")) << resaved.toStdString();
}

// Values keep their spaces; --text N with N the count adds an element, remove takes one away.
TEST_F(DailyUse, ElementsAreAddedRemovedAndKeepTheirSpaces) {
  ASSERT_EQ(Cli({"watermark", "new", "card"}).exitCode, 0);
  ASSERT_EQ(Cli({"watermark", "set", "card", "--text", "0", "Text=  first  "}).exitCode, 0);
  EXPECT_TRUE(SavedText(Home.file("Settings/card.wmt")).contains("Text=\"  first  \"\n"));
  const struct {
    QStringList args;
    int exitCode;
    QStringList texts; // the texts afterwards
  } steps[] = {
      {{"set", "card", "--text", "1", "Text=second"}, 0, {"  first  ", "second"}},
      {{"set", "card", "--text", "3", "Text=far"}, 2, {"  first  ", "second"}},
      {{"set", "card", "--text", "2", "Nope=1"}, 2, {"  first  ", "second"}}, // refused: nothing added
      {{"remove", "card", "--text", "0"}, 0, {"second"}},
      {{"remove", "card", "--text", "1"}, 2, {"second"}},
      {{"remove", "card", "--image", "0"}, 2, {"second"}},
      {{"set", "card.wmt", "--image", "0", "Image=logo.png"}, 0, {"second"}},
  };
  for (const auto &step : steps) {
    SCOPED_TRACE(step.args.join(' ').toStdString());
    const CliResult r = Cli(QStringList{"watermark"} + step.args);
    EXPECT_EQ(r.exitCode, step.exitCode) << r.err.toStdString();
    const CliResult shown = Cli({"watermark", "show", "card"});
    QStringList texts; // the elements' texts, after the watermark's own
    for (const QRegularExpressionMatch &m : QRegularExpression("\"Text\": \"([^\"]*)\"").globalMatch(shown.out))
      texts << m.captured(1);
    texts.removeFirst();
    EXPECT_EQ(texts, step.texts);
  }
  EXPECT_TRUE(Cli({"watermark", "show", "card"}).out.contains("\"Image\": \"logo.png\""));
}

// The BarCode item of a chain expands macros in its data, as a widget in a text does.
TEST_F(DailyUse, BarcodeItemExpandsMacros) {
  WriteFile(Home.file("Settings/label.ipa"),
            "[Order]\nBarCode=0\n[BarCode]\nEnabled=1\nData=<name/>-<00/>\nType=CODE128\nX=10\nY=10\nWidth=400\n"
            "Height=150\nHasLable=0\n");
  const QString first = SaveWithQt(FilledImage(500, 300, 0xFFFFFFFF), Work.file("roll7.png"));
  const QString second = SaveWithQt(FilledImage(500, 300, 0xFFFFFFFF), Work.file("roll8.png"));
  const CliResult r = Batch({"--pre", "label", "--format", "png", "--jobs", "1", "--rename", "<name/>_coded", first, second});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  for (const auto &[out, expected] : {std::pair{"roll7_coded.png", "roll7-01"}, std::pair{"roll8_coded.png", "roll8-02"}}) {
    const QImage image = QImage(Work.file(out)).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(ScanZXing(image.copy(0, 0, 420, 170), int(ZXing::BarcodeFormat::Code128)), expected);
  }
}
