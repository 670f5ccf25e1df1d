#include "core/config/list_file.h"

#include "core/base/errors.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace tessella;

namespace {

QStringList Rendered(const std::vector<TListEntry> &entries) {
  QStringList lines;
  for (const TListEntry &entry : entries)
    lines << entry.Caption + '|' + entry.Path;
  return lines;
}

} // namespace

// One reader takes the window's exported lines and plain paths, side by side in one file.
TEST(ListFile, ReadsTheWindowsLinesAndPlainPaths) {
  const struct {
    const char *Name;
    QByteArray Text;
    QStringList Entries; // caption|path
    int Problems;
  } cases[] = {
      {"the window's export: mark, quotes, CRLF",
       "\xEF\xBB\xBF\"a.jpg\", \"/p/a.jpg\"\r\n\"My b.jpg\", \"/p/x, y/b.jpg\"\r\n",
       {"a.jpg|/p/a.jpg", "My b.jpg|/p/x, y/b.jpg"}, 0},
      {"plain paths, blank lines", "/p/a.jpg\n\n   \n/p/my photos, 2024/c.jpg\n", {"a.jpg|/p/a.jpg", "c.jpg|/p/my photos, 2024/c.jpg"}, 0},
      {"both kinds, a lone CR", "\"a.jpg\", \"/p/a.jpg\"\r/p/b.jpg", {"a.jpg|/p/a.jpg", "b.jpg|/p/b.jpg"}, 0},
      {"a quoted path alone", "\"/p/with \"\"quote\"\".jpg\"\n", {"with \"quote\".jpg|/p/with \"quote\".jpg"}, 0},
      {"quoted lines that are neither", "\"a\", \"b\", \"c\"\n\"a\", \"\"\n/p/d.jpg\n", {"d.jpg|/p/d.jpg"}, 2},
      {"a mark and nothing else", "\xEF\xBB\xBF", {}, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    TCollectedErrors problems;
    EXPECT_EQ(Rendered(ParseListText(QString::fromUtf8(c.Text), "list.txt", &problems)), c.Entries);
    EXPECT_EQ(problems.Messages().size(), c.Problems) << problems.Messages().join('\n').toStdString();
  }
}

TEST(ListFile, NamesTheLineItSkipsAndTheFileItCannotRead) {
  TCollectedErrors problems;
  ParseListText("/p/a.jpg\n\"a\", \"b\", \"c\"\n", "list.txt", &problems);
  ASSERT_EQ(problems.Messages().size(), 1);
  EXPECT_TRUE(problems.Messages()[0].startsWith("list.txt, line 2:")) << problems.Messages()[0].toStdString();

  testsupport::TempDir dir;
  try {
    ReadListFile(dir.file("missing.txt"));
    FAIL() << "a missing list is an error";
  } catch (const ETessellaError &error) {
    EXPECT_TRUE(QString::fromUtf8(error.what()).contains("missing.txt")) << error.what();
  }
  testsupport::WriteFile(dir.file("list.txt"), "\xEF\xBB\xBF\"a.jpg\", \"/p/a.jpg\"\r\n");
  EXPECT_EQ(Rendered(ReadListFile(dir.file("list.txt"))), QStringList({"a.jpg|/p/a.jpg"}));
}
