// The reference pages in docs/ say what the program does: the .wmt keys with their defaults, the
// items of chain files with their parameters, and the macro tags with examples that are checked
// on a sample photo.
#include "support/test_support.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

// Each Boolean key of the .wmt page means what the page says: a plain one is true with 1 and false
// with 0; a set-flag key ("`0`: no outline (`Outline` reads as None)") leaves its colour with one
// digit and makes it None with the other. What the reader makes of the file is what
// `watermark show` prints. The command line also takes each as a Boolean when typed.
TEST(ReferenceDocs, WmtBooleanKeysMeanWhatThePageSays) {
  TempDir home;
  const QStringList env = {"TESSELLA_HOME=" + home.path()};
  const QString file = home.file("Settings/probe.wmt");
  static const QRegularExpression heading(QStringLiteral("^\\[(Watermark|Text|Image)(_0)?\\]"));
  static const QRegularExpression clause(QStringLiteral("`?([01])`?: ([^;]*)"));
  static const QRegularExpression named(QStringLiteral("`([A-Za-z]+)`"));
  int plain = 0, setFlags = 0;
  for (const TRow &row : TableRows(DocPage("wmt-keys.md"))) {
    if (!row.Cells.value(1).startsWith("Boolean"))
      continue;
    const QString section = heading.match(row.Heading).captured(1) + heading.match(row.Heading).captured(2);
    const QString key = Unquoted(row.Cells[0]), meaning = row.Cells[3];
    SCOPED_TRACE((section + ' ' + key + ": " + meaning).toStdString());
    // The digit whose clause says "no ..." or "None", and the colour it speaks of.
    QString offDigit, colour;
    for (auto m = clause.globalMatch(meaning); m.hasNext();) {
      const auto c = m.next();
      if (c.captured(2).contains("None") || c.captured(2).startsWith("no ")) {
        offDigit = c.captured(1);
        colour = named.match(c.captured(2)).captured(1);
      }
    }
    if (!offDigit.isEmpty() && colour.isEmpty())
      colour = key.chopped(1); // "1: no outline" speaks of Outline
    for (const QString digit : {"1", "0"}) { // 0 last, so that the typed TRUE below changes the file
      SCOPED_TRACE(digit.toStdString());
      // A watermark with one element of each kind; the key (and its colour) in its section.
      QList<std::pair<QString, QString>> sections = {
          {"Watermark", ""}, {"Text", "Count=1\n"}, {"Image", "Count=1\n"}, {"Text_0", "Text=x\n"}, {"Image_0", "Image=x.png\n"}};
      QString text;
      for (auto &[name, body] : sections) {
        if (name == section)
          body += (colour.isEmpty() ? QString() : colour + "=#123456\n") + key + '=' + digit + '\n';
        text += '[' + name + "]\n" + body;
      }
      WriteFile(file, text.toUtf8());
      const CliResult shown = RunCli({"watermark", "show", "probe"}, {}, env);
      ASSERT_EQ(shown.exitCode, 0) << shown.err.toStdString();
      QJsonObject o = QJsonDocument::fromJson(shown.out.toUtf8()).object();
      if (section.endsWith("_0"))
        o = o[section.startsWith("Text") ? "Texts" : "Images"].toArray().at(0).toObject();
      if (offDigit.isEmpty())
        EXPECT_EQ(o[key].toBool(), digit == "1") << shown.out.toStdString();
      else
        EXPECT_EQ(o[colour].toString(), digit == offDigit ? "None" : "#123456") << shown.out.toStdString();
    }
    QStringList element; // the element's option of watermark set, none for the item
    if (section.endsWith("_0"))
      element << (section.startsWith("Text") ? "--text" : "--image") << "0";
    EXPECT_EQ(RunCli(QStringList{"watermark", "set", "probe"} + element + QStringList{key + "=TRUE"}, {}, env).exitCode, 0);
    EXPECT_TRUE(QString::fromUtf8(ReadFile(file)).split(QRegularExpression("\r?\n")).contains(key + "=1"))
        << ReadFile(file).toStdString();
    EXPECT_EQ(RunCli(QStringList{"watermark", "set", "probe"} + element + QStringList{key + "=banana"}, {}, env).exitCode, 2);
    ++(offDigit.isEmpty() ? plain : setFlags);
  }
  EXPECT_EQ(setFlags, 3) << "GradientN, OutlineN, ShadowN";
  EXPECT_GE(plain, 10);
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
