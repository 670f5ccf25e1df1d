#include "support/test_support.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using testsupport::RunCli;
using testsupport::TempDir;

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
    const auto r = RunCli(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_TRUE((r.out + r.err).contains(c.inOutput)) << (r.out + r.err).toStdString();
  }
}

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

  for (const char *name : {"", " ", "a\nb", ".hidden", "sub/name", "sub\\name"}) {
    SCOPED_TRACE(name);
    const auto refused = RunCli({"watermark", "save", "one", name}, {}, env);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains("cannot name a watermark")) << refused.err.toStdString();
  }
  EXPECT_EQ(QDir(home.file("Settings")).entryList(QDir::Files | QDir::Hidden), QStringList({"one.wmt", "two.wmt"}));
}
