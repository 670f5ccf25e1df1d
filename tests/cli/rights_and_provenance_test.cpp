// The rights options of a batch (over the watermark's own rights block), expanded per photo, and
// what the command line tells of photos carrying C2PA Content Credentials: a warning once per
// run, a field in the JSON lines and in `exif`, and --keep-c2pa keeping them byte for byte.
#include "support/batch_fixture.h"
#include "support/c2pa_fixture.h"
#include "support/image_fixtures.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// Helpers on top of TPlainBatchFixture: they put photos under Work and name the outputs a batch
// with Rule() writes there.
struct TRightsBatch : TPlainBatchFixture {
  // Saves a 4 x 3 pattern of 24-pixel blocks, so 96 x 72, then writes the given exiftool-style
  // tags; with no tags the file stays exactly as Qt saved it.
  QString Photo(const QString &name, const QStringList &tags = {}) {
    const QString path = SaveWithQt(BlockPattern(4, 3, 24), Work.file(name));
    if (!tags.isEmpty())
      WriteTags(path, tags);
    return path;
  }
  // Each output goes to Work's out folder under the input's name with _w before its extension, so
  // in/a.jpg becomes out/a_w.jpg, as the cases below expect.
  QString Rule() const { return Work.path() + "/out/<name/>_w<ext/>"; }
  QString Out(const QString &name) const { return Work.file("out/" + name); }
  // One tag's value as exiftool prints it (-s3).
  static QString ToolValue(const QString &path, const QString &tag) { return ExifTool({"-s3", tag, path}).trimmed(); }
};

// Keeps only lines whose type is "file". Blank lines are dropped by the split, and a line that is
// not JSON parses to an empty object, which is skipped too.
std::vector<QJsonObject> FileLines(const QString &text) {
  std::vector<QJsonObject> files;
  for (const QString &line : text.split('\n', Qt::SkipEmptyParts))
    if (const QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object(); o["type"] == "file")
      files.push_back(o);
  return files;
}

} // namespace

TEST_F(TRightsBatch, RightsOptionsExpandPerPhotoOverTheWatermarksOwn) {
  // The two photos differ in date and model, so a value expanded once for the whole run instead of
  // per photo would fail one of them.
  Photo("in/a.jpg", {"-DateTimeOriginal=2019:05:06 07:08:09", "-Model=Alpha"});
  Photo("in/b.jpg", {"-DateTimeOriginal=2021:01:02 03:04:05", "-Model=Beta"});
  // The watermark's rights block: its creator stays, its notice is replaced by the option's.
  const QString wmt = Home.file("Settings/plain.wmt");
  QByteArray text = ReadFile(wmt);
  // The header must be present, or the replace below changes nothing and the test would check the
  // options alone.
  ASSERT_TRUE(text.contains("[Watermark]\n"));
  WriteFile(wmt, text.replace("[Watermark]\n", "[Watermark]\nCreator=Studio <Model/>\nCopyrightNotice=(c) nobody\n"
                                              "DataMining=allowed\n"));
  const CliResult r = Batch({"--rename", Rule(), "--copyright-notice", "© <YYYY/> Ann Example", "--licensor-url",
                             "https://example.org/buy/<name/>", "--data-mining", "Prohibited-AIMLTraining",
                             Work.file("in")});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  const struct {
    const char *Output, *Year, *Model, *Name;
  } cases[] = {{"a_w.jpg", "2019", "Alpha", "a"}, {"b_w.jpg", "2021", "Beta", "b"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Output);
    const QString out = Out(c.Output);
    EXPECT_EQ(ToolValue(out, "-XMP-dc:Rights"), QStringLiteral("© %1 Ann Example").arg(c.Year));
    EXPECT_EQ(ToolValue(out, "-IPTC:CopyrightNotice"), QStringLiteral("© %1 Ann Example").arg(c.Year));
    EXPECT_EQ(ToolValue(out, "-XMP-dc:Creator"), QStringLiteral("Studio %1").arg(c.Model));
    EXPECT_EQ(ToolValue(out, "-XMP-plus:LicensorURL"), QStringLiteral("https://example.org/buy/%1").arg(c.Name));
    // The data-mining choice is written as a full vocabulary URI in upper case, not as typed.
    EXPECT_EQ(ToolValue(out, "-XMP-plus:DataMining"), "http://ns.useplus.org/ldf/vocab/DMI-PROHIBITED-AIMLTRAINING");
  }
  // An unknown choice is a usage error, exit 2. The message lists the accepted values in lower
  // case, while the run above passed the mixed-case form and succeeded.
  const CliResult bad = Batch({"--rename", Rule(), "--data-mining", "never", Work.file("in")});
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_TRUE(bad.err.contains("--data-mining takes one of")) << bad.err.toStdString();
  EXPECT_TRUE(bad.err.contains("prohibited-aimltraining")) << bad.err.toStdString();
}

TEST_F(TRightsBatch, ContentCredentialsAreReportedOnceRemovedOrKeptByteForByte) {
  // Both signed photos carry the same segments, so one byte search shows whether an output kept
  // them verbatim.
  const QByteArray store = ManifestStore(70000);
  const QByteArray segments = App11Segments(store);
  SignedJpeg(Work.file("in/signed1.jpg"), segments);
  SignedJpeg(Work.file("in/signed2.jpg"), segments);
  Photo("in/plain.jpg");
  const struct {
    const char *Name;
    QStringList Flags;
    const char *Field, *Warning;
  } cases[] = {
      {"removed", {}, "removed", "their outputs leave them out"},
      {"kept", {"--keep-c2pa"}, "kept", "their outputs keep them"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    // --overwrite lets the second case replace the first case's outputs, which have the same
    // names; --json puts the per-file lines on stdout.
    const CliResult r = Batch(QStringList{"--rename", Rule(), "--overwrite", "--json"} + c.Flags + QStringList{Work.file("in")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Exactly one warning, though two photos are signed.
    EXPECT_EQ(r.err.count("C2PA Content Credentials"), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(c.Warning)) << r.err.toStdString();
    for (const QJsonObject &file : FileLines(r.out)) {
      const bool signedPhoto = file["input"].toString().contains("signed");
      SCOPED_TRACE(file["input"].toString().toStdString());
      EXPECT_TRUE(file.contains("c2pa"));
      // Every file line has the c2pa key: null for the plain photo, "removed" or "kept" for a
      // signed one.
      EXPECT_EQ(file["c2pa"].isNull(), !signedPhoto);
      EXPECT_EQ(file["c2pa"].toString(), signedPhoto ? c.Field : "");
      const QByteArray output = ReadFile(file["output"].toString());
      EXPECT_EQ(output.contains(segments), signedPhoto && QLatin1String(c.Name) == "kept");
      // The active manifest's id is checked on its own as well, so it must be gone from removed
      // outputs, not only the whole segment run.
      EXPECT_EQ(output.contains("urn:uuid:0c0d-active"), signedPhoto && QLatin1String(c.Name) == "kept");
    }
  }
}

TEST_F(TRightsBatch, ExifVerbNamesTheActiveManifest) {
  const QString path = SignedJpeg(Work.file("signed.jpg"), App11Segments(ManifestStore(10)));
  const CliResult text = RunCli({"exif", path});
  ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
  // In the text listing, c2pa is a row starting with a dash and a tab, naming the active manifest
  // before an opening parenthesis.
  EXPECT_TRUE(text.out.contains("-\tc2pa\turn:uuid:0c0d-active (")) << text.out.toStdString();
  const CliResult json = RunCli({"exif", "--json", path});
  ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
  const QJsonArray tags = QJsonDocument::fromJson(json.out.toUtf8()).array();
  ASSERT_FALSE(tags.isEmpty());
  // The c2pa entry is the last element of the JSON array; it lists both manifests, the active one
  // second, and the store's size in bytes.
  const QJsonObject c2pa = tags.last().toObject();
  EXPECT_EQ(c2pa["name"].toString(), "c2pa");
  EXPECT_EQ(c2pa["manifests"].toArray(), QJsonArray({"urn:uuid:0a0b-first", "urn:uuid:0c0d-active"}));
  EXPECT_EQ(c2pa["bytes"].toInt(), ManifestStore(10).size());
  // A photo without credentials has no c2pa row at all.
  const CliResult plain = RunCli({"exif", SaveWithQt(BlockPattern(2, 2, 8), Work.file("plain.jpg"))});
  EXPECT_FALSE(plain.out.contains("c2pa"));
}
