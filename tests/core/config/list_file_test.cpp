#include "core/config/list_file.h"

#include "core/base/errors.h"
#include "support/test_support.h"

#include <chrono>
#include <cstdio>
#include <future>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace tessella;

namespace {

// Every entry a line-at-a-time reader gives from the stream.
std::vector<TListEntry> ReadAll(std::FILE *in, const QString &source, IErrorReport *problems) {
  std::vector<TListEntry> entries;
  TListReader reader(in, source, problems);
  while (std::optional<TListEntry> entry = reader.Next())
    entries.push_back(*entry);
  return entries;
}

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
    // The reader of a list that arrives line by line takes the same entries.
    QByteArray text = c.Text;
    std::FILE *in = fmemopen(text.data(), size_t(text.size()), "r");
    ASSERT_TRUE(in || text.isEmpty());
    TCollectedErrors streamed;
    EXPECT_EQ(Rendered(in ? ReadAll(in, "list.txt", &streamed) : std::vector<TListEntry>()), c.Entries);
    EXPECT_EQ(streamed.Messages(), problems.Messages());
    if (in)
      std::fclose(in);
  }
}

// The reader gives each entry as soon as its line has ended, while the list is still open (a
// pipe from a program still writing), and skips a line too long to be a path, naming it.
TEST(ListReader, GivesEachLineAsItArrivesAndSkipsOverlongLines) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  std::FILE *in = fdopen(ends[0], "r");
  ASSERT_TRUE(in);
  TCollectedErrors problems;
  TListReader reader(in, "stdin", &problems);
  const auto send = [&](const QByteArray &bytes) {
    ASSERT_EQ(write(ends[1], bytes.constData(), size_t(bytes.size())), bytes.size());
  };
  send("\xEF\xBB\xBF/p/a.jpg\n");
  auto next = std::async(std::launch::async, [&] { return reader.Next(); });
  const bool arrived = next.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
  if (!arrived)
    close(ends[1]); // lets a reader that waits for the end finish
  ASSERT_TRUE(arrived) << "the first line waited for the end of the list";
  const std::optional<TListEntry> first = next.get();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Path, "/p/a.jpg");

  // More than the pipe holds: written while the reader reads.
  auto writer = std::async(std::launch::async, [&] {
    send(QByteArray(TListReader::kMaxLineBytes + 1, 'x') + "\r\n/p/b.jpg\r\n");
    close(ends[1]);
  });
  const std::optional<TListEntry> second = reader.Next();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->Path, "/p/b.jpg");
  EXPECT_FALSE(reader.Next());
  writer.get();
  ASSERT_EQ(problems.Messages().size(), 1);
  EXPECT_TRUE(problems.Messages()[0].startsWith("stdin, line 2: longer than")) << problems.Messages()[0].toStdString();
  std::fclose(in);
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
