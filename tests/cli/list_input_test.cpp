// `tessella-cli batch @FILE` reads the list the window exports ("caption", "path" lines with a
// byte-order mark) as well as plain paths, one a line.
#include "support/image_fixtures.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace testsupport;

TEST(CliListInput, BatchReadsTheWindowsListAndPlainPaths) {
  TempDir home, work;
  const QStringList env = {"TESSELLA_HOME=" + home.path()};
  WriteFile(home.file("Settings/plain.wmt"), "[Watermark]\nOpaque=1\n[Text]\nCount=1\n[Text_0]\nEnabled=1\nText=w\nFG=#FFFFFF\nFamily=DejaVu Sans\nSize=8\n");
  const QString a = SaveWithQt(BlockPattern(2, 2, 8), work.file("photos/a.jpg"));
  const QString b = SaveWithQt(BlockPattern(2, 2, 8), work.file("photos/my trip, 2024/b.jpg"));
  const auto quoted = [](const QString &caption, const QString &path) {
    return ("\"" + caption + "\", \"" + path + "\"").toUtf8();
  };
  const struct {
    const char *Name;
    QByteArray Text;
    QStringList Written;
    const char *Warned;
  } cases[] = {
      {"the window's export", "\xEF\xBB\xBF" + quoted("a.jpg", a) + "\r\n" + quoted("b.jpg", b) + "\r\n",
       {"a_w.jpg", "b_w.jpg"}, nullptr},
      {"plain paths and blank lines", "\n" + b.toUtf8() + "\n\n  \n" + a.toUtf8() + "\n", {"a_w.jpg", "b_w.jpg"},
       nullptr},
      {"both kinds, and a line that is neither", quoted("b.jpg", b) + "\n\"x\", \"y\", \"z\"\n" + a.toUtf8() + "\n",
       {"a_w.jpg", "b_w.jpg"}, "line 2"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    QDir(work.file("out")).removeRecursively();
    const QString list = WriteFile(work.file("list.txt"), c.Text);
    const CliResult r = RunCli({"batch", "--watermark", "plain", "--rename", work.path() + "/out/<name/>_w<ext/>",
                                "@" + list},
                               {}, env);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(QDir(work.file("out")).entryList(QDir::Files), c.Written);
    if (c.Warned)
      EXPECT_TRUE(r.err.contains(list + ", " + c.Warned + ":")) << r.err.toStdString();
    else
      EXPECT_FALSE(r.err.contains("warning")) << r.err.toStdString();
  }
}
