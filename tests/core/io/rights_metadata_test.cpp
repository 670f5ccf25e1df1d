// The rights block in the outputs of every format, read back by exiftool: XMP everywhere, IPTC
// IIM and EXIF equal to it, the photo's own values replaced, and what "keep copyright and artist"
// keeps of the IPTC and XMP rights.
#include "core/io/image_load.h"
#include "core/io/image_save.h"
#include "core/io/rights_metadata.h"
#include "support/image_fixtures.h"
#include "support/test_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace tessella;
using namespace testsupport;

namespace {

// Every field is set, and the names carry non-ASCII letters and symbols, so each format's text
// encoding is exercised. DataMining is given as a bare code.
TRights FullRights() {
  TRights rights;
  rights.Creator = QStringLiteral("Zoë Ångström");
  rights.CopyrightNotice = QStringLiteral("© 2024 Zoë Ångström, all rights reserved");
  rights.CreditLine = QStringLiteral("Zoë Ångström / Studio North");
  rights.WebStatement = QStringLiteral("https://example.org/licence");
  rights.LicensorUrl = QStringLiteral("https://example.org/buy?photo=1");
  rights.UsageTerms = QStringLiteral("Editorial use only");
  rights.DataMining = QStringLiteral("DMI-PROHIBITED-AIMLTRAINING");
  return rights;
}

// The file's tags as exiftool reports them, keyed "Group:Name" ("XMP-dc:Creator").
QJsonObject ToolTags(const QString &path) {
  // With -G1 each key gets its group prefix, as in "IPTC:By-line", which is the form kPlaces uses.
  // exiftool prints a JSON array with one object per file, and the first object is this file's.
  const QString json = ExifTool({"-json", "-G1", "-XMP:all", "-IPTC:all", "-EXIF:Artist", "-EXIF:Copyright",
                                 "-IPTC:CodedCharacterSet", path});
  return QJsonDocument::fromJson(json.toUtf8()).array().at(0).toObject();
}

// A missing key gives an empty string, so an absent tag and an empty value compare alike.
QString Tag(const QJsonObject &tags, const char *key) { return tags.value(QLatin1String(key)).toVariant().toString(); }

// Where exiftool reports each field in XMP, IIM (empty: none) and EXIF (empty: none).
struct TExpectedPlace {
  // A pointer to a member lets one row both read the expected value from TRights and name the tags
  // where exiftool should report it.
  QString TRights::*Member;
  const char *Xmp, *Iim, *Exif;
};
// DataMining has no row because its XMP value is not the text set in TRights; it is checked on its
// own further down.
const TExpectedPlace kPlaces[] = {
    {&TRights::Creator, "XMP-dc:Creator", "IPTC:By-line", "IFD0:Artist"},
    {&TRights::CopyrightNotice, "XMP-dc:Rights", "IPTC:CopyrightNotice", "IFD0:Copyright"},
    {&TRights::CreditLine, "XMP-photoshop:Credit", "IPTC:Credit", ""},
    {&TRights::WebStatement, "XMP-xmpRights:WebStatement", "", ""},
    {&TRights::LicensorUrl, "XMP-plus:LicensorURL", "", ""},
    {&TRights::UsageTerms, "XMP-xmpRights:UsageTerms", "", ""},
};

TSaveOption RightsOptions(IGPImageFormat format, const TRights &rights) {
  TSaveOption options;
  options.Format = format;
  options.Quality = 80;
  options.Rights = rights;
  return options;
}

// A JPEG from a camera that names someone else, with IIM, XMP rights and a title.
QString OwnedJpeg(const TempDir &dir) {
  // The camera's values sit in EXIF, XMP and IIM alike, with a title and a caption that no rights
  // setting should touch.
  const QString path = SaveWithQt(BlockPattern(4, 2, 8), dir.file("owned.jpg"));
  WriteTags(path, {"-Artist=Camera Owner", "-Copyright=(c) Camera Owner", "-Make=Maker", "-XMP-dc:Creator=Old Creator",
                   "-XMP-dc:Rights=(c) Old", "-XMP-dc:Title=A title", "-XMP-xmpRights:Marked=True",
                   "-XMP-plus:LicensorName=Old Agency", "-IPTC:By-line=Old Creator", "-IPTC:Caption-Abstract=A caption",
                   "-IPTC:Credit=Old credit", "-IPTC:CodedCharacterSet=UTF8"});
  return path;
}

} // namespace

TEST(Rights, EveryFieldIsWrittenInEachFormatAndIimAndExifAgreeWithXmp) {
  TempDir dir;
  const TRights rights = FullRights();
  const auto picture = std::make_shared<TGPImage>(BlockPattern(4, 2, 8));
  for (IGPImageFormat format : {&kJpegFormat, &kPngFormat, &kWebpFormat, &kTiffFormat, &kAvifFormat}) {
    SCOPED_TRACE(format->CliName);
    if (!CanWriteFormat(format))
      continue;
    const QString path = WriteFile(dir.file(QStringLiteral("out%1").arg(FormatExtension(format))),
                                   EncodeOutput(picture->Clone(), RightsOptions(format, rights)));
    const QJsonObject tags = ToolTags(path);
    // Only JPEG and TIFF are expected to carry IPTC IIM. EXIF rows are checked in every format
    // written here.
    const bool iim = format == &kJpegFormat || format == &kTiffFormat;
    for (const TExpectedPlace &place : kPlaces) {
      SCOPED_TRACE(place.Xmp);
      EXPECT_EQ(Tag(tags, place.Xmp), rights.*place.Member);
      // An empty string in the table has a false first character, which marks a field with no tag
      // in that block.
      if (*place.Iim && iim) {
        EXPECT_EQ(Tag(tags, place.Iim), rights.*place.Member) << "IIM agrees with XMP";
      }
      if (*place.Exif) {
        EXPECT_EQ(Tag(tags, place.Exif), rights.*place.Member) << "EXIF agrees with XMP";
      }
    }
    // The bare code from FullRights comes back prefixed with its vocabulary URI.
    EXPECT_EQ(Tag(tags, "XMP-plus:DataMining"), "http://ns.useplus.org/ldf/vocab/DMI-PROHIBITED-AIMLTRAINING");
    if (iim) {
      // The UTF-8 character set is declared so that IIM readers decode the non-ASCII creator
      // correctly.
      EXPECT_EQ(Tag(tags, "IPTC:CodedCharacterSet"), "UTF8");
    } else {
      EXPECT_FALSE(tags.contains("IPTC:By-line")) << "IIM only where it belongs";
    }
  }
}

TEST(Rights, ReplaceThePhotosOwnValuesAndLeaveTheRestAndUnsetFields) {
  TempDir dir;
  const QString source = OwnedJpeg(dir);
  TRights rights;
  rights.Creator = QStringLiteral("New Creator");
  rights.CreditLine = QStringLiteral("New credit");
  for (IGPImageFormat format : {&kJpegFormat, &kPngFormat}) {
    SCOPED_TRACE(format->CliName);
    const QString path = WriteFile(dir.file(QStringLiteral("new%1").arg(FormatExtension(format))),
                                   EncodeOutput(LoadImageFile(source), RightsOptions(format, rights)));
    const QJsonObject tags = ToolTags(path);
    EXPECT_EQ(Tag(tags, "XMP-dc:Creator"), "New Creator") << "one creator, not appended to the old one";
    // The source's IIM block is carried over and updated even when the output is PNG.
    EXPECT_EQ(Tag(tags, "IPTC:By-line"), "New Creator") << "the photo's IIM is updated in any format";
    EXPECT_EQ(Tag(tags, "IFD0:Artist"), "New Creator");
    EXPECT_EQ(Tag(tags, "IPTC:Credit"), "New credit");
    EXPECT_EQ(Tag(tags, "XMP-dc:Rights"), "(c) Old") << "an unset field leaves the photo's value";
    EXPECT_EQ(Tag(tags, "IFD0:Copyright"), "(c) Camera Owner");
    EXPECT_EQ(Tag(tags, "XMP-dc:Title"), "A title");
    EXPECT_EQ(Tag(tags, "IPTC:Caption-Abstract"), "A caption");
  }
}

// KeepExif is false in every case, so camera tags such as Make are dropped. What survives is the
// rights block written from TRights and, with KeepCopyright, the photo's own IPTC and XMP rights,
// but never its title or caption.
TEST(Rights, RemoveExifWritesTheRightsAndKeepCopyrightKeepsTheIptcAndXmpRights) {
  TempDir dir;
  const QString source = OwnedJpeg(dir);
  struct TCase {
    const char *Name;
    bool KeepCopyright;
    TRights Rights;
    std::vector<std::pair<const char *, QString>> Present;
    QStringList Absent;
  };
  TRights notice;
  notice.CopyrightNotice = QStringLiteral("(c) New Owner");
  // The first case writes only the new notice, in all three blocks, and drops the old creator and
  // the Marked flag. The last case keeps the old creator while the set notice overrides the kept
  // rights.
  const TCase cases[] = {
      {"remove exif, rights set", false, notice,
       {{"XMP-dc:Rights", "(c) New Owner"}, {"IFD0:Copyright", "(c) New Owner"}, {"IPTC:CopyrightNotice", "(c) New Owner"}},
       {"IFD0:Artist", "XMP-dc:Creator", "XMP-dc:Title", "IPTC:By-line", "IPTC:Caption-Abstract", "XMP-xmpRights:Marked"}},
      {"keep copyright", true, {},
       {{"XMP-dc:Creator", "Old Creator"}, {"XMP-dc:Rights", "(c) Old"}, {"XMP-xmpRights:Marked", "true"},
        {"IPTC:By-line", "Old Creator"}, {"IPTC:Credit", "Old credit"}, {"IFD0:Artist", "Camera Owner"},
        {"XMP-plus:LicensorName", "Old Agency"}},
       {"XMP-dc:Title", "IPTC:Caption-Abstract"}},
      {"keep copyright, rights set", true, notice,
       {{"XMP-dc:Creator", "Old Creator"}, {"XMP-dc:Rights", "(c) New Owner"}, {"IPTC:CopyrightNotice", "(c) New Owner"},
        {"IPTC:By-line", "Old Creator"}},
       {"XMP-dc:Title", "IPTC:Caption-Abstract"}},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    TSaveOption options = RightsOptions(&kJpegFormat, c.Rights);
    options.KeepExif = false;
    options.KeepCopyright = c.KeepCopyright;
    // Every case writes the same out.jpg, and each read finishes before the next case overwrites
    // it.
    const QString path = WriteFile(dir.file("out.jpg"), EncodeOutput(LoadImageFile(source), options));
    const QJsonObject tags = ToolTags(path);
    for (const auto &[key, value] : c.Present)
      EXPECT_EQ(Tag(tags, key), value) << key;
    for (const QString &key : c.Absent)
      EXPECT_FALSE(tags.contains(key)) << key.toStdString();
    EXPECT_FALSE(tags.contains("IFD0:Make"));
  }
}

// DataMiningCode trims spaces, ignores case, accepts a code with or without its DMI- prefix or its
// vocabulary URI, and returns it in upper case. Empty text gives an empty code, while an unknown
// code gives nullopt.
TEST(Rights, DataMiningCodesAreReadInAnySpellingAndUnknownOnesRefused) {
  const struct {
    const char *Text;
    std::optional<QString> Code;
  } cases[] = {
      {"DMI-ALLOWED", "DMI-ALLOWED"},
      {"prohibited-aimltraining", "DMI-PROHIBITED-AIMLTRAINING"},
      {" dmi-Prohibited-GenAIMLTraining ", "DMI-PROHIBITED-GENAIMLTRAINING"},
      {"http://ns.useplus.org/ldf/vocab/DMI-PROHIBITED-EXCEPTSEARCHENGINEINDEXING",
       "DMI-PROHIBITED-EXCEPTSEARCHENGINEINDEXING"},
      {"", ""},
      {"forbidden", std::nullopt},
      {"DMI-", std::nullopt},
  };
  for (const auto &c : cases)
    EXPECT_EQ(DataMiningCode(c.Text), c.Code) << c.Text;
  TGPImage image;
  TRights rights;
  rights.DataMining = QStringLiteral("forbidden");
  // WriteRights refuses an unknown code by throwing, rather than writing it out or dropping it
  // silently.
  EXPECT_THROW(WriteRights(image, rights, false), ETessellaError);
}
