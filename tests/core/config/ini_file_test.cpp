/*
 * Tests TIniFile: lookups that ignore the case of sections and keys, typed reads that fall back to
 * their defaults, writes that keep the file's order and spelling, and the quoting and escaping
 * that let any value be written and read back unchanged. Changes live in memory until UpdateFile
 * writes them; ToText gives the text that would be written, always with CRLF line ends.
 * FloatToText and TextToFloat are checked for a shortest round trip.
 */
#include "core/config/ini_file.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace tessella;
using testsupport::TempDir;

TEST(IniFile, MatchesSectionsAndKeysWithoutCaseAndKeepsOrder) {
  TempDir dir;
  const QString path = testsupport::WriteFile(
      dir.file("a.ini"), "\xEF\xBB\xBF[Main]\r\nZeta=1\r\nalpha=\"quoted value\"\r\n\r\n[Other]\nk=v\n");
  TIniFile ini(path);
  EXPECT_EQ(ini.ReadString("MAIN", "ALPHA", "x"), "quoted value");
  EXPECT_EQ(ini.ReadInteger("main", "zeta", 0), 1);
  EXPECT_EQ(ini.ReadSections(), QStringList({"Main", "Other"}));
  // Keys come in file order, not sorted: Zeta before alpha.
  EXPECT_EQ(ini.ReadSection("main"), QStringList({"Zeta", "alpha"}));

  ini.WriteString("main", "ZETA", "2"); // replaces in place, keeps the original spelling
  // An absent section is appended at the end, after a blank line.
  ini.WriteString("New", "b", "3");
  EXPECT_EQ(ini.ToText(), "[Main]\r\nZeta=2\r\nalpha=\"quoted value\"\r\n\r\n[Other]\r\nk=v\r\n\r\n[New]\r\nb=3\r\n");
}

TEST(IniFile, TypedReadsFallBackToDefaults) {
  TempDir dir;
  TIniFile ini(testsupport::WriteFile(dir.file("t.ini"), "[s]\ni=abc\nb=7\nf=2,5\ng=1.25\n"));
  // "abc" is no integer, so the default comes back.
  EXPECT_EQ(ini.ReadInteger("s", "i", 42), 42);
  // Any nonzero integer reads as true.
  EXPECT_TRUE(ini.ReadBool("s", "b", false));
  EXPECT_FALSE(ini.ReadBool("s", "missing", false));
  EXPECT_DOUBLE_EQ(ini.ReadFloat("s", "g", 0), 1.25);
  // A comma is accepted as the decimal separator.
  EXPECT_DOUBLE_EQ(ini.ReadFloat("s", "f", 0), 2.5);
  EXPECT_DOUBLE_EQ(ini.ReadFloat("s", "i", 9), 9);
}

TEST(IniFile, LineBreaksInValuesCannotInjectKeysAndRoundTrip) {
  TempDir dir;
  const QString path = dir.file("inj.ini");
  const QString evil = "line1\r\n[Evil]\nInjected=1";
  {
    TIniFile ini(path);
    ini.WriteString("s", "text", evil);
    // This value starts with the same "\:" the writer puts before an escaped value, so it must
    // itself be escaped to read back literally.
    ini.WriteString("s", "path", "\\:starts like an escape");
    ASSERT_TRUE(ini.UpdateFile());
  }
  TIniFile back(path);
  EXPECT_EQ(back.ReadSections(), QStringList({"s"}));
  EXPECT_EQ(back.ReadSection("s"), QStringList({"text", "path"}));
  EXPECT_EQ(back.ReadString("s", "text", {}), evil);
  EXPECT_EQ(back.ReadString("s", "path", {}), "\\:starts like an escape");
}

// Reading trims the line and strips one pair of quotes: values that would lose their quotes or
// outer spaces are written quoted, every other value exactly as before.
TEST(IniFile, QuotesAndOuterSpacesOfValuesRoundTrip) {
  const struct {
    const char *Value;
    const char *Line; // as written
  } cases[] = {
      {"plain value", "k=plain value"},
      {"in \"the\" middle", "k=in \"the\" middle"},
      {"\"open", "k=\"open"},
      {"", "k="},
      {"\"quoted\"", "k=\"\"quoted\"\""},
      {"\"\"", "k=\"\"\"\""},
      {"  lead", "k=\"  lead\""},
      {"trail\t", "k=\"trail\t\""},
      {" ", "k=\" \""},
      {"two\nlines ", "k=\"\\:two\\nlines \""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Value);
    TempDir dir;
    const QString path = dir.file("q.ini");
    {
      TIniFile ini(path);
      ini.WriteString("s", "k", c.Value);
      EXPECT_EQ(ini.ToText(), QString("[s]\r\n%1\r\n").arg(c.Line));
      ASSERT_TRUE(ini.UpdateFile());
    }
    // A fresh TIniFile reads what UpdateFile wrote, so the check covers the disk text as well as
    // memory.
    EXPECT_EQ(TIniFile(path).ReadString("s", "k", "default"), c.Value);
  }
}

TEST(IniFile, FloatsUseTheShortestTextThatReadsBack) {
  const struct {
    float value;
    const char *text;
  } cases[] = {{0.1f, "0.1"}, {1.0f, "1"}, {0.5f, "0.5"}, {-12.25f, "-12.25"}, {0.3f, "0.3"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FloatToText(c.value), c.text);
    double back = 0;
    ASSERT_TRUE(TextToFloat(c.text, back));
    // The comparison is made as float: the double nearest "0.1" differs from 0.1f widened, but
    // narrows back to it.
    EXPECT_EQ(static_cast<float>(back), c.value);
  }
}
