// The reference pages in docs/ say what the program does: the .wmt keys with their defaults, the
// items of chain files with their parameters, and the macro tags with examples that are checked
// on a sample photo.
#include "support/test_support.h"

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

QString DocPage(const char *name) {
  return QString::fromUtf8(ReadFile(QDir(SamplesDir()).filePath(QStringLiteral("../../docs/") + name)));
}

// The cells of the page's table rows ("| a | b |"), under the heading each row follows.
struct TRow {
  QString Heading;
  QStringList Cells;
};
std::vector<TRow> TableRows(const QString &page) {
  std::vector<TRow> rows;
  QString heading;
  for (const QString &line : page.split('\n')) {
    if (line.startsWith("## "))
      heading = line.mid(3);
    else if (line.startsWith("| ") && !line.startsWith("| Key |") && !line.startsWith("| Tag |"))
      rows.push_back({heading, line.mid(2, line.size() - 4).split(" | ")});
  }
  return rows;
}

QString Unquoted(const QString &cell) {
  if (cell == "(empty)")
    return {};
  return cell.startsWith('`') && cell.endsWith('`') ? cell.mid(1, cell.size() - 2) : cell;
}

} // namespace

TEST(ReferenceDocs, WmtKeysPageListsEveryKeyWithItsDefault) {
  const CliResult keys = RunCli({"watermark", "keys"});
  ASSERT_EQ(keys.exitCode, 0) << keys.err.toStdString();
  static const QRegularExpression section(QStringLiteral("^\\[(Watermark|Text|Image)(_0)?\\]"));
  QStringList documented;
  for (const TRow &row : TableRows(DocPage("wmt-keys.md"))) {
    const auto m = section.match(row.Heading);
    ASSERT_TRUE(m.hasMatch()) << row.Heading.toStdString();
    ASSERT_EQ(row.Cells.size(), 4) << row.Cells.join('|').toStdString();
    documented << m.captured(1) + (m.captured(2).isEmpty() ? "" : "_N") + '\t' + Unquoted(row.Cells[0]) + '\t' +
                      Unquoted(row.Cells[2]);
  }
  QStringList known = keys.out.split('\n', Qt::SkipEmptyParts);
  documented.sort();
  known.sort();
  EXPECT_EQ(documented.join('\n').toStdString(), known.join('\n').toStdString())
      << "docs/wmt-keys.md and `tessella-cli watermark keys` differ";
}

TEST(ReferenceDocs, ChainPageHoldsTheItemList) {
  const CliResult list = RunCli({"item", "--list"});
  ASSERT_EQ(list.exitCode, 0) << list.err.toStdString();
  const QString page = DocPage("chain-files.md");
  const QString block = page.section("<!-- item --list -->\n```text\n", 1).section("```\n<!-- end of item --list -->", 0, 0);
  // A date parameter's default is the day the list is made; the page says so instead.
  QString listed = list.out;
  listed.replace(QRegularExpression(QStringLiteral("(\\(date\\) = )\\d+ \\w+ \\d{4}")), QStringLiteral("\\1(today)"));
  EXPECT_EQ(block.toStdString(), listed.toStdString()) << "regenerate the block of docs/chain-files.md with `tessella-cli item --list`";
}

TEST(ReferenceDocs, MacroPageNamesEveryTagAndItsExamplesHold) {
  const CliResult tags = RunCli({"expand", "--tags"});
  ASSERT_EQ(tags.exitCode, 0) << tags.err.toStdString();
  const QString photo = SamplesDir() + "/meadow.jpg";
  QStringList documented;
  int checked = 0;
  for (const TRow &row : TableRows(DocPage("macro-tags.md"))) {
    ASSERT_EQ(row.Cells.size(), 3) << row.Cells.join('|').toStdString();
    const QString tag = Unquoted(row.Cells[0]);
    documented << tag;
    const QString example = row.Cells[2];
    if (!row.Heading.startsWith("Camera") || !example.startsWith('`'))
      continue;
    ++checked;
    EXPECT_EQ(RunCli({"expand", tag, photo}).out, Unquoted(example) + '\n') << tag.toStdString();
  }
  EXPECT_EQ(documented.join(' ').toStdString(), tags.out.split('\n', Qt::SkipEmptyParts).join(' ').toStdString());
  EXPECT_GT(checked, 15) << "the camera and date examples are checked";
}
