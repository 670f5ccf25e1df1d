/*
 * Checks the saving path end to end: a fixture photo is loaded with LoadImageFile, handed to
 * SaveImage with options built by Options, an overwrite question and an error collector, and the
 * outcome's result and path are then checked against the file on disk. The checks read the file's
 * bytes, the tags read back through ReadTags and the image loaded again with LoadImageFile.
 * FullMetadataJpeg supplies a source carrying every metadata group, and TRecordingQuestion shows
 * whether and how an overwrite was asked. A parameterised suite repeats the metadata check for
 * each output format and skips any format this machine cannot write.
 */
#include "core/io/image_load.h"
#include "core/io/image_save.h"
#include "core/io/png_chunks.h"
#include "support/image_fixtures.h"
#include "support/png_check.h"
#include "support/test_support.h"

#include <QColorSpace>
#include <QDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace tessella;
using namespace testsupport;

namespace {

// The four groups compared between source and output; both sides are read with the same list, so
// any tag lost or added in one of them makes the lists differ.
const QStringList kMetadataGroups = {"-EXIF:all", "-XMP:all", "-IPTC:all", "-ICC_Profile:all"};

// A camera-like JPEG with EXIF (IFD0, Exif and GPS directories, interoperability), XMP, IPTC
// and an ICC profile.
QString FullMetadataJpeg(const TempDir &dir) {
  // The picture is saved first and the tags are written into that file afterwards, so everything
  // WriteTags adds sits on a real JPEG.
  const QString path = SaveWithQt(BlockPattern(4, 3, 16), dir.file("full_metadata.jpg"));
  // The profile is written to its own file because the ICC_Profile argument below refers to it by
  // path.
  const QString icc = WriteFile(dir.file("p3.icc"), QColorSpace(QColorSpace::DisplayP3).iccProfile());
  WriteTags(path, {"-Make=Maker", "-Model=Model X", "-Orientation#=1", "-FNumber=2.8",
                   "-ExposureTime=1/250", "-ISO=200", "-ExposureCompensation=-0.33",
                   "-DateTimeOriginal=2020:01:02 03:04:05", "-GPSLatitude=12.5",
                   "-GPSLatitudeRef=N", "-InteropIndex=R98", "-XMP:Title=Hello",
                   "-IPTC:Keywords=kw", "-ICC_Profile<=" + icc});
  return path;
}

// Remembers what it was asked and answers as told.
class TRecordingQuestion : public IOverwriteQuestion {
public:
  // The answer is fixed at construction and returned to every question, whatever is asked.
  explicit TRecordingQuestion(bool answer) : Answer(answer) {}
  bool AskOverwrite(const QString &question, const QString &) override {
    // The second argument is ignored; only the question text is kept, in order, so tests can count
    // the questions and check their wording.
    Asked << question;
    return Answer;
  }
  bool Answer;
  QStringList Asked;
};

// Defaults are JPEG output, keeping EXIF and not overwriting; quality is always 90. SaveImage puts
// the format's extension on saveAs, so "kept" becomes kept.jpg or kept.png.
TSaveOption Options(const QString &saveAs, IGPImageFormat format = &kJpegFormat, bool keepExif = true,
                    bool overwrite = false) {
  TSaveOption options;
  options.SaveAs = saveAs;
  options.Format = format;
  options.KeepExif = keepExif;
  options.Overwrite = overwrite;
  options.Quality = 90;
  return options;
}

} // namespace

TEST(SaveImage, KeepsEveryMetadataTagValueAndType) {
  TempDir dir;
  const QString source = FullMetadataJpeg(dir);
  const IGPImage image = LoadImageFile(source);
  const QStringList sourceTags = ReadTags(source, kMetadataGroups);
  // Proves that the source really holds each group, so the equal tag lists below cannot pass
  // merely because both sides are empty.
  for (const char *tag : {"[IFD0]          Make", "[GPS]           GPSLatitude ", "[InteropIFD]",
                          "[XMP-dc]        Title", "[IPTC]          Keywords", "[ICC-header]"})
    EXPECT_TRUE(sourceTags.join('\n').contains(tag)) << tag;
  TFlagOverwriteQuestion no(false);
  TCollectedErrors errors;
  for (IGPImageFormat format : {&kJpegFormat, &kPngFormat}) {
    SCOPED_TRACE(format->Extension);
    // The same base name is used for both formats, so the JPEG and the PNG land side by side
    // without asking to overwrite.
    const TSaveOutcome out = SaveImage(image, source, Options(dir.file("kept"), format), no, errors);
    ASSERT_EQ(out.Result, TSaveResult::Saved);
    EXPECT_EQ(ReadTags(out.Path, kMetadataGroups), sourceTags);
  }
  // The same items come back with their keys, types and value bytes.
  const IGPImage reread = LoadImageFile(dir.file("kept.jpg"));
  ASSERT_EQ(reread->PropertyItems.size(), image->PropertyItems.size());
  for (const TPropertyItem &item : image->PropertyItems) {
    SCOPED_TRACE(item.ExivKey);
    const TPropertyItem *back = reread->GetPropertyItem(item.Id);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ExivKey, item.ExivKey);
    EXPECT_EQ(back->Type, item.Type);
    EXPECT_EQ(back->Count, item.Count);
    // For items whose key contains "Tag" only the key, type and count are compared; every other
    // item must also match byte for byte.
    if (item.ExivKey.find("Tag") == std::string::npos) { // directory offsets move
      EXPECT_EQ(back->Value, item.Value);
    }
  }
}

// Each 32-bit word becomes four big-endian bytes, the order PNG chunk bodies use; for example,
// 45455 gives 00 00 B1 8F.
QByteArray BigEndianWords(std::initializer_list<quint32> words) {
  QByteArray bytes;
  for (quint32 word : words) {
    char b[4];
    qToBigEndian(word, b);
    bytes.append(b, 4);
  }
  return bytes;
}

// libpng reads every PNG the program writes without a complaint, whatever colour description
// its source had; a profile that describes the pixels travels with them.
TEST(SaveImage, PngOutputsCarryOnlyValidColourProfiles) {
  TempDir dir;
  const QByteArray plain = ReadFile(SaveWithQt(BlockPattern(3, 2, 8), dir.file("plain.png")));
  const QByteArray p3 = QColorSpace(QColorSpace::DisplayP3).iccProfile();
  QByteArray grey = p3;
  // Bytes 16 to 19 of an ICC header name the data colour space, so the copy claims grey data while
  // the pixels stay colour.
  grey.replace(16, 4, "GRAY"); // a profile for grey pixels, on colour ones
  // cHRM is inserted first and gAMA second; PNG stores eight and one values, each scaled by
  // 100000.
  const QByteArray gammaChromaticities =
      InsertPngChunk(InsertPngChunk(plain, "cHRM", BigEndianWords({31270, 32900, 64000, 33000, 30000, 60000, 15000, 6000})),
                     "gAMA", BigEndianWords({45455}));
  const struct {
    const char *Name;
    QString Source;
    bool Profile; // the output carries one
  } cases[] = {
      {"plain", WriteFile(dir.file("a.png"), plain), false},
      {"gamma and chromaticities", WriteFile(dir.file("b.png"), gammaChromaticities), true},
      {"sRGB chunk", WriteFile(dir.file("c.png"), InsertPngChunk(plain, "sRGB", QByteArray(1, '\0'))), true},
      {"JPEG with a P3 profile", FullMetadataJpeg(dir), true},
  };
  TFlagOverwriteQuestion no(false);
  TCollectedErrors errors;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    const IGPImage image = LoadImageFile(c.Source);
    // Overwrite is on, so each case replaces the previous case's out.png without asking.
    const TSaveOutcome out = SaveImage(image, c.Source, Options(dir.file("out"), &kPngFormat, true, true), no, errors);
    ASSERT_EQ(out.Result, TSaveResult::Saved);
    const QByteArray written = ReadFile(out.Path);
    EXPECT_EQ(PngProblems(written), "");
    EXPECT_EQ(HasPngChunk(written, "iCCP"), c.Profile);
    // A written profile must equal the one the loader gave the source, byte for byte; without one,
    // the reloaded file has an empty profile.
    EXPECT_EQ(LoadImageFile(out.Path)->IccProfile, c.Profile ? image->IccProfile : QByteArray());
  }

  const IGPImage mismatched = LoadImageFile(dir.file("a.png"));
  mismatched->IccProfile = grey;
  // EncodeOutput is called without a path, which tests the encoder alone: the grey profile must be
  // dropped while the PNG still passes libpng.
  const QByteArray written = EncodeOutput(mismatched, Options({}, &kPngFormat));
  EXPECT_EQ(PngProblems(written), "");
  EXPECT_FALSE(HasPngChunk(written, "iCCP")) << "a profile that cannot describe the pixels is left out";
}

// Each output format, named by its command-line name; a format this machine cannot write is
// reported as skipped.
struct SaveEachFormat : ::testing::TestWithParam<IGPImageFormat> {
  void SetUp() override {
    // Skipping in SetUp reports the case as skipped instead of failed when no encoder exists.
    if (!CanWriteFormat(GetParam()))
      GTEST_SKIP() << "no encoder for " << GetParam()->CliName << " on this machine";
  }
};
INSTANTIATE_TEST_SUITE_P(Formats, SaveEachFormat, ::testing::ValuesIn(kOutputFormats),
                         [](const auto &info) {
                           // Googletest allows only letters, digits and underscores in parameter
                           // names, so the dashes in command-line names become underscores.
                           return QString(info.param->CliName).replace('-', '_').toStdString();
                         });

// "Remove EXIF" once dropped the colour profile too, and the colours shifted: it stays.
TEST_P(SaveEachFormat, WithoutKeepExifOnlyTheColourProfileStays) {
  TempDir dir;
  const QString source = FullMetadataJpeg(dir);
  TFlagOverwriteQuestion no(false);
  TCollectedErrors errors;
  const IGPImageFormat format = GetParam();
  const TSaveOutcome out = SaveImage(LoadImageFile(source), source,
                                     Options(dir.file(QStringLiteral("stripped-%1").arg(format->CliName)), format, false),
                                     no, errors);
  ASSERT_EQ(out.Result, TSaveResult::Saved);
  // (A TIFF's own layout tags are EXIF tags too: only the photo's are looked for.)
  EXPECT_EQ(ReadTags(out.Path, {"-ExifIFD:all", "-GPS:all", "-Make", "-Model", "-XMP:all", "-IPTC:all"}),
            QStringList());
  // Exactly one profile description comes back when the format holds metadata, and none when it
  // does not.
  EXPECT_EQ(ReadTags(out.Path, {"-ICC_Profile:ProfileDescription"}).size(), format->HoldsMetadata ? 1 : 0);
  // The Make tag, 0x010F, must also be absent when the file is loaded again.
  EXPECT_EQ(LoadImageFile(out.Path)->GetPropertyItem(0x010F), nullptr);
}

TEST(SaveImage, GivesTheOutputTheFormatsExtensionAndCreatesFolders) {
  TempDir dir;
  const QString source = SaveWithQt(BlockPattern(2, 2, 8), dir.file("picture.png"));
  TFlagOverwriteQuestion no(false);
  TCollectedErrors errors;
  const TSaveOutcome out =
      SaveImage(LoadImageFile(source), source, Options(dir.file("new/sub/renamed.png")), no, errors);
  EXPECT_EQ(out.Result, TSaveResult::Saved);
  EXPECT_EQ(out.Path, dir.file("new/sub/renamed.jpg"));
  // The output must begin with the JPEG start-of-image bytes, whatever suffix was asked for.
  EXPECT_TRUE(ReadFile(out.Path).startsWith("\xFF\xD8\xFF"));
  EXPECT_FALSE(QFile::exists(dir.file("new/sub/renamed.png")));
  EXPECT_EQ(LoadImageFile(out.Path)->RawFormat, TRawFormat::Jpeg);
}

TEST(SaveImage, InvalidCharactersAreReportedAndNothingIsWritten) {
  const char *targets[] = {"a?b.jpg", "a*b.jpg", "a:b.jpg", "a\"b.jpg", "a<b.jpg",
                           "a\x01.jpg", "fol|der/x.jpg", "fol>der/x.jpg"};
  for (const char *target : targets) {
    SCOPED_TRACE(target);
    TempDir dir;
    const QString source = SaveWithQt(BlockPattern(2, 2, 8), dir.file("in/source.jpg"));
    // The question answers yes, so an empty Asked list shows the name was refused before any
    // existence check.
    TRecordingQuestion question(true);
    TCollectedErrors errors;
    const TSaveOutcome out = SaveImage(LoadImageFile(source), source,
                                       Options(dir.file("out/") + QString::fromLatin1(target)),
                                       question, errors);
    EXPECT_EQ(out.Result, TSaveResult::InvalidName);
    ASSERT_EQ(errors.Messages().size(), 1);
    EXPECT_TRUE(errors.Messages()[0].startsWith("File rename rule ERROR. Has INVALID char(s) in rule!"));
    EXPECT_TRUE(errors.Messages()[0].contains(source)) << "the message names the photo";
    // The out folder must not exist, so the name check runs before any folder is created.
    EXPECT_FALSE(QDir(dir.file("out")).exists());
    EXPECT_TRUE(question.Asked.isEmpty());
  }
}

TEST(SaveImage, AnExistingOutputIsReplacedOnlyWhenAllowed) {
  TempDir dir;
  const QString source = SaveWithQt(BlockPattern(2, 2, 8), dir.file("source.jpg"));
  const QString target = dir.file("target.jpg");
  const QByteArray old = "old contents";
  const struct {
    bool overwrite;
    bool answer;
    int questions;
    bool replaced;
  } cases[] = {{false, false, 1, false}, {false, true, 1, true}, {true, false, 0, true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "overwrite " << c.overwrite << " answer " << c.answer);
    WriteFile(target, old);
    TRecordingQuestion question(c.answer);
    TCollectedErrors errors;
    const TSaveOutcome out = SaveImage(LoadImageFile(source), source,
                                       Options(target, &kJpegFormat, true, c.overwrite), question, errors);
    EXPECT_EQ(out.Result, c.replaced ? TSaveResult::Saved : TSaveResult::Declined);
    ASSERT_EQ(question.Asked.size(), c.questions);
    if (c.questions) {
      EXPECT_EQ(question.Asked[0], "File \"" + target + "\" exists! Overwrite it?");
    }
    EXPECT_EQ(ReadFile(target) == old, !c.replaced);
    // Hidden files are counted too, so only the source and target may remain and no temporary file
    // from the replacement is left.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2); // no temporary left
  }
}

TEST(SaveImage, OverwritesItsOwnSource) {
  TempDir dir;
  const QString source = FullMetadataJpeg(dir);
  const QByteArray before = ReadFile(source);
  TFlagOverwriteQuestion no(false);
  TCollectedErrors errors;
  const IGPImage image = LoadImageFile(source);
  // The target is the source itself, with Overwrite on, so the loaded image is written back over
  // the file it came from.
  const TSaveOutcome out = SaveImage(image, source, Options(source, &kJpegFormat, true, true), no, errors);
  ASSERT_EQ(out.Result, TSaveResult::Saved);
  EXPECT_NE(ReadFile(source), before);
  const IGPImage reread = LoadImageFile(source);
  EXPECT_EQ(reread->Pixels().size(), image->Pixels().size());
  ASSERT_TRUE(reread->GetPropertyItem(0x0110));
  // 0x0110 is the Model tag; its value keeps the terminating zero byte, which makes eight bytes.
  EXPECT_EQ(reread->GetPropertyItem(0x0110)->Value, QByteArray("Model X", 8));
}

TEST(SaveImage, DoesNothingWithoutImageOrSource) {
  TempDir dir;
  TFlagOverwriteQuestion no(false);
  TCollectedErrors errors;
  const IGPImage image = LoadImageFile(SaveWithQt(BlockPattern(2, 2, 8), dir.file("s.jpg")));
  // A null image gives Nothing, as does an empty source path below, and neither call writes a
  // file.
  EXPECT_EQ(SaveImage(nullptr, dir.file("s.jpg"), Options(dir.file("a")), no, errors).Result,
            TSaveResult::Nothing);
  EXPECT_EQ(SaveImage(image, QString(), Options(dir.file("b")), no, errors).Result, TSaveResult::Nothing);
  EXPECT_FALSE(QFile::exists(dir.file("a.jpg")));
  EXPECT_FALSE(QFile::exists(dir.file("b.jpg")));
}
