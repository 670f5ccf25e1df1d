/*
 * Drives the watermark verbs as a separate program. save copies a watermark file within the
 * Settings folder under TESSELLA_HOME, show prints one as a JSON object, new creates one, set
 * edits keys at the [Watermark] level or on one text or image element, check lists problems, and
 * compose draws one on a photo. Tests write the input files, run the verbs in order and read the
 * results back through show's JSON or the file bytes. Status 0 means success, 1 a failed check or
 * a missing watermark, and 2 a refused argument.
 */
#include "support/test_support.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using testsupport::RunCli;
using testsupport::TempDir;

// Save, then show the copy. Name comes from the new name and Caption is copied. Opaque is absent
// from the file and shows as 0.1. OutlineN=0 shows as Outline "None", and Style "0,3" shows as the
// array [0, 3].
TEST(CliWatermark, ShowPrintsTheModelAndSaveCopiesIt) {
  TempDir home;
  testsupport::WriteFile(home.file("Settings/one.wmt"),
                         "[Watermark]\nCaption=One\nLocation=8\n[Text]\nCount=1\n"
                         "[Text_0]\nEnabled=1\nText=Hi\nFG=#FF0000\nStyle=0,3\nOutlineN=0\n");
  const QStringList env = {"TESSELLA_HOME=" + home.path()};

  const auto save = RunCli({"watermark", "save", "one", "two"}, {}, env);
  ASSERT_EQ(save.exitCode, 0) << save.err.toStdString();
  const auto show = RunCli({"watermark", "show", "two"}, {}, env);
  ASSERT_EQ(show.exitCode, 0) << show.err.toStdString();
  const QJsonObject o = QJsonDocument::fromJson(show.out.toUtf8()).object();
  EXPECT_EQ(o["Name"].toString(), "two");
  EXPECT_EQ(o["Caption"].toString(), "One");
  EXPECT_EQ(o["Location"].toInt(), 8);
  EXPECT_EQ(o["Opaque"].toDouble(), 0.1);
  const QJsonObject text = o["Texts"].toArray().at(0).toObject();
  EXPECT_EQ(text["Text"].toString(), "Hi");
  EXPECT_EQ(text["FG"].toString(), "#FF0000");
  EXPECT_EQ(text["Outline"].toString(), "None");
  EXPECT_TRUE(text["Enabled"].toBool());
  EXPECT_EQ(text["Style"].toArray(), QJsonArray({0, 3}));
  EXPECT_TRUE(o["Images"].toArray().isEmpty());
}

// These runs get no environment from the test. Output is checked over stdout and stderr joined, so
// the test does not fix which stream a message goes to.
TEST(CliWatermark, ArgumentsAndExitStatuses) {
  const struct {
    QStringList args;
    int exitCode;
    const char *inOutput;
  } cases[] = {
      {{"--version"}, 0, "tessella-cli"},
      {{"--help"}, 0, "watermark"},
      {{"watermark"}, 2, "usage"},
      {{"watermark", "show"}, 2, "usage"},
      {{"nosuchverb"}, 2, "unknown verb"},
      {{"watermark", "show", "missing-name"}, 1, "missing-name"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    // Only the exit code and the text are compared, so any home the program falls back on must not
    // hold missing-name.
    const auto r = RunCli(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_TRUE((r.out + r.err).contains(c.inOutput)) << (r.out + r.err).toStdString();
  }
}

// Both watermarks exist before the runs, so save without --overwrite must leave two.wmt byte for
// byte as it was and still exit 0, noting "not overwritten". With --overwrite, two.wmt takes one's
// caption.
TEST(CliWatermark, SaveKeepsAnExistingWatermarkAndRefusesUnusableNames) {
  TempDir home;
  const QByteArray one = "[Watermark]\nCaption=One\n";
  const QByteArray two = "[Watermark]\nCaption=Two\n";
  testsupport::WriteFile(home.file("Settings/one.wmt"), one);
  testsupport::WriteFile(home.file("Settings/two.wmt"), two);
  const QStringList env = {"TESSELLA_HOME=" + home.path()};

  const auto kept = RunCli({"watermark", "save", "one", "two"}, {}, env);
  EXPECT_EQ(kept.exitCode, 0);
  EXPECT_TRUE(kept.err.contains("not overwritten")) << kept.err.toStdString();
  EXPECT_EQ(testsupport::ReadFile(home.file("Settings/two.wmt")), two);
  const auto replaced = RunCli({"watermark", "save", "--overwrite", "one", "two"}, {}, env);
  EXPECT_EQ(replaced.exitCode, 0) << replaced.err.toStdString();
  EXPECT_TRUE(testsupport::ReadFile(home.file("Settings/two.wmt")).contains("Caption=One"));

  // Refused names are the empty name, a blank, one with a newline, one starting with a dot, and
  // any with either slash. Each is refused with status 2.
  for (const char *name : {"", " ", "a\nb", ".hidden", "sub/name", "sub\\name"}) {
    SCOPED_TRACE(name);
    const auto refused = RunCli({"watermark", "save", "one", name}, {}, env);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains("cannot name a watermark")) << refused.err.toStdString();
  }
  // Listing with QDir::Hidden shows that no file, not even ".hidden", was created by the refused
  // saves.
  EXPECT_EQ(QDir(home.file("Settings")).entryList(QDir::Files | QDir::Hidden), QStringList({"one.wmt", "two.wmt"}));
}

// A watermark made and set from the command line shows what was set, at the level it was set
// on; a key the file cannot hold or a value the program cannot read is refused, naming the key,
// and the file stays as it was.
TEST(CliWatermark, NewSetShowRoundTripAndRefusals) {
  TempDir home;
  const QStringList env = {"TESSELLA_HOME=" + home.path()};
  // The new watermark has two text elements and one image element, which sets the index range for
  // --text and --image below.
  ASSERT_EQ(RunCli({"watermark", "new", "web", "--texts", "2", "--images", "1"}, {}, env).exitCode, 0);
  // The rows run in order on the same file, so later rows see the earlier edits. Row 2 writes
  // "size=24" in lower case, and show later reports Size 24.
  const struct {
    QStringList Args;
    int ExitCode;
    const char *InError;
  } sets[] = {
      {{"Location=8", "Quality=92", "Format=PNG", "Family=DejaVu Sans"}, 0, nullptr},
      {{"--text", "1", "Text=<model/>", "size=24", "FG=#FF0000"}, 0, nullptr},
      {{"--image", "0", "Image=logo.png", "Opaque=0.5"}, 0, nullptr},
      {{"Quality=high"}, 2, "[Watermark] Quality=high cannot be read"},
      {{"--text", "0", "Size=4%"}, 2, "[Text_0] Size=4% cannot be read"},
      {{"Bogus=1"}, 2, "\"Bogus\" is not a key of [Watermark]"},
      {{"--text", "3", "Size=10"}, 2, "--text takes a whole number from 0 to 2"}, // 2 would add one
      {{"--image", "0", "Text=x"}, 2, "\"Text\" is not a key of [Image_0]"},
  };
  for (const auto &c : sets) {
    SCOPED_TRACE(c.Args.join(' ').toStdString());
    // Bytes read before each run let a refused set be checked to leave the file unchanged.
    const QByteArray before = testsupport::ReadFile(home.file("Settings/web.wmt"));
    const auto r = RunCli(QStringList{"watermark", "set", "web"} + c.Args, {}, env);
    EXPECT_EQ(r.exitCode, c.ExitCode) << r.err.toStdString();
    if (c.InError) {
      EXPECT_TRUE(r.err.contains(c.InError)) << r.err.toStdString();
      // A refusal must not write any part of the request, even when other keys in it could be
      // read.
      EXPECT_EQ(testsupport::ReadFile(home.file("Settings/web.wmt")), before);
    }
  }
  const auto show = RunCli({"watermark", "show", "web"}, {}, env);
  ASSERT_EQ(show.exitCode, 0) << show.err.toStdString();
  const QJsonObject o = QJsonDocument::fromJson(show.out.toUtf8()).object();
  EXPECT_EQ(o["Location"].toInt(), 8);
  EXPECT_EQ(o["Quality"].toInt(), 92);
  EXPECT_EQ(o["Family"].toString(), "DejaVu Sans") << "a text default lives in the item's [Text] section";
  const QJsonArray texts = o["Texts"].toArray();
  ASSERT_EQ(texts.size(), 2);
  EXPECT_EQ(texts[1].toObject()["Text"].toString(), "<model/>");
  EXPECT_EQ(texts[1].toObject()["Size"].toDouble(), 24);
  EXPECT_EQ(texts[1].toObject()["FG"].toString(), "#FF0000");
  // Text 0 keeps a size other than 24, so --text 1 changed only element 1.
  EXPECT_NE(texts[0].toObject()["Size"].toDouble(), 24) << "only the element named";
  EXPECT_EQ(o["Images"].toArray()[0].toObject()["Image"].toString(), "logo.png");
  const auto check = RunCli({"watermark", "check", "web"}, {}, env);
  // After the accepted sets, check finds nothing unreadable or unknown, so what set writes, check
  // reads back.
  EXPECT_FALSE(check.out.contains("cannot be read") || check.out.contains("unknown key")) << check.out.toStdString();
}

// The check is given a file path here instead of a name, with no environment.
TEST(CliWatermark, CheckNamesEveryUnreadableValueAndUnknownKey) {
  TempDir home;
  const QString path = testsupport::WriteFile(home.file("odd.wmt"),
                                              "[Watermark]\nLocation=bottom-right\nColour=red\n[Text]\nCount=1\n"
                                              "[Text_0]\nSize=4%\nOutlineW=2\n[Txt_0]\nSize=1\n");
  const auto r = RunCli({"watermark", "check", path});
  EXPECT_EQ(r.exitCode, 1);
  const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
  // Five lines are expected: two from [Watermark], Size=4%, the unknown section [Txt_0], and no
  // enabled element, since Text_0 has no Enabled=1. OutlineW=2 yields no line.
  EXPECT_EQ(lines.size(), 5) << r.out.toStdString();
  for (const char *named : {"[Watermark] Location=bottom-right cannot be read", "[Watermark] Colour: unknown key",
                            "[Text_0] Size=4% cannot be read", "[Txt_0]: no watermark has this section",
                            "No text or image element is enabled"})
    EXPECT_EQ(lines.filter(named).size(), 1) << named;
}

// A watermark made on the command line shows as it stands: composing it on a plain grey photo
// changes the pixels at the centre, where its text goes, with both the light fill and the dark
// outline, and leaves the corners alone.
TEST(CliWatermark, ANewWatermarkIsVisibleAsItStands) {
  TempDir home, work;
  const QStringList env = {"TESSELLA_HOME=" + home.path()};
  // A watermark made with no options, composed as it stands onto a 400 by 200 grey photo.
  ASSERT_EQ(RunCli({"watermark", "new", "fresh"}, {}, env).exitCode, 0);
  const QColor grey(128, 128, 128);
  QImage photo(400, 200, QImage::Format_RGB32);
  photo.fill(grey);
  ASSERT_TRUE(photo.save(work.file("in.png")));
  const auto composed = RunCli({"compose", "--watermark", "fresh", work.file("in.png"), work.file("out.png")}, {}, env);
  ASSERT_EQ(composed.exitCode, 0) << composed.err.toStdString();
  const QImage out(work.file("out.png"));
  ASSERT_EQ(out.size(), photo.size());
  int changed = 0, light = 0, dark = 0;
  // The window is 280 by 80 pixels, 22400 in all. The thresholds below ask for at least 501
  // changed pixels, over 100 of lightness above 220 and over 100 below 100.
  for (int y = 60; y < 140; ++y)
    for (int x = 60; x < 340; ++x) {
      const QColor c = out.pixelColor(x, y);
      changed += c != grey;
      light += c.lightness() > 220;
      dark += c.lightness() < 100; // the background is 128
    }
  EXPECT_GT(changed, 500) << "the text is drawn at the centre";
  EXPECT_GT(light, 100) << "a solid light fill";
  EXPECT_GT(dark, 100) << "a dark outline";
  // Two pixels near opposite corners must stay exactly grey.
  for (const QPoint corner : {QPoint(2, 2), QPoint(397, 197)})
    EXPECT_EQ(out.pixelColor(corner), grey);

  const auto show = RunCli({"watermark", "show", "fresh"}, {}, env);
  const QJsonObject text = QJsonDocument::fromJson(show.out.toUtf8()).object()["Texts"].toArray().at(0).toObject();
  EXPECT_EQ(text["Family"].toString(), "DejaVu Sans") << "the font the project installs";
  // The new watermark also has AA on.
  EXPECT_TRUE(QJsonDocument::fromJson(show.out.toUtf8()).object()["AA"].toBool());
}
