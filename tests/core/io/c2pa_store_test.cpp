// C2PA manifest stores: a JPEG carrying one in APP11 segments (built here from the JUMBF box
// layout of ISO/IEC 19566-5 and the APP11 packet layout of ISO/IEC 18477-3) is recognised, the
// store is left out of outputs, and kept on request: byte for byte in a JPEG, as the format's
// own chunk or box elsewhere.
#include "core/io/c2pa_store.h"
#include "core/io/image_load.h"
#include "core/io/image_save.h"
#include "support/c2pa_fixture.h"
#include "support/image_fixtures.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace tessella;
using namespace testsupport;

namespace {

// A real JPEG with the segments after SOI.
QByteArray JpegWith(const TempDir &dir, const QByteArray &segments) {
  return ReadFile(SignedJpeg(dir.file("plain.jpg"), segments));
}

} // namespace

TEST(C2paStore, ARealApp11JumbfStoreIsFoundAcrossSegmentsAndDescribed) {
  TempDir dir;
  const QByteArray store = ManifestStore(70000);
  const QByteArray segments = App11Segments(store);
  const QString path = WriteFile(dir.file("signed.jpg"), JpegWith(dir, segments));
  // exiftool reads the store as we built it: the layout is the published one.
  EXPECT_TRUE(ExifTool({"-a", "-JUMBF:all", path}).contains("urn:uuid:0c0d-active"));

  const TC2paStore found = FindC2paStore(ReadFile(path));
  EXPECT_EQ(found.Jumbf, store);
  EXPECT_EQ(found.JpegSegments, segments);
  EXPECT_EQ(C2paManifestLabels(found.Jumbf), QStringList({"urn:uuid:0a0b-first", "urn:uuid:0c0d-active"}));
  EXPECT_TRUE(C2paSummary(found).contains("urn:uuid:0c0d-active"));
  EXPECT_EQ(LoadImageFile(path)->C2pa.Jumbf, store);
  EXPECT_EQ(LoadImageMetadata(path)->C2pa.Jumbf, store);

  // A JUMBF box of another kind, and a photo without any, carry no store.
  EXPECT_TRUE(FindC2paStore(JpegWith(dir, App11Segments(JumbfSuperbox("xxxx", "other", {})))).IsEmpty());
  EXPECT_TRUE(FindC2paStore(JpegWith(dir, {})).IsEmpty());
  EXPECT_TRUE(FindC2paStore(JpegWith(dir, segments.left(segments.size() / 2))).IsEmpty()) << "a cut store";
}

TEST(C2paStore, OutputsLeaveItOutUnlessKeptAndKeepItByteForByte) {
  TempDir dir;
  const QByteArray store = ManifestStore(100);
  const QByteArray segments = App11Segments(store);
  const QString source = WriteFile(dir.file("signed.jpg"), JpegWith(dir, segments));
  for (IGPImageFormat format : {&kJpegFormat, &kPngFormat, &kWebpFormat, &kAvifFormat, &kTiffFormat}) {
    SCOPED_TRACE(format->CliName);
    if (!CanWriteFormat(format))
      continue;
    TSaveOption options;
    options.Format = format;
    const QByteArray removed = EncodeOutput(LoadImageFile(source), options);
    EXPECT_TRUE(FindC2paStore(removed).IsEmpty());
    EXPECT_FALSE(removed.contains("urn:uuid:0c0d-active"));

    options.KeepC2pa = true;
    const QByteArray kept = EncodeOutput(LoadImageFile(source), options);
    EXPECT_EQ(LoadImageStream(kept)->Width(), 32) << "the file still decodes";
    if (!CanCarryC2pa(format)) {
      EXPECT_FALSE(kept.contains("urn:uuid:0c0d-active"));
      continue;
    }
    EXPECT_EQ(FindC2paStore(kept).Jumbf, store);
    if (format == &kJpegFormat) {
      EXPECT_TRUE(kept.contains(segments)) << "the photo's own segments";
    }
    // exiftool reads the store where JPEG and PNG keep it (it knows no other format's place).
    if (format == &kJpegFormat || format == &kPngFormat) {
      const QString path = WriteFile(dir.file(QStringLiteral("kept%1").arg(FormatExtension(format))), kept);
      EXPECT_TRUE(ExifTool({"-a", "-JUMBF:all", path}).contains("urn:uuid:0c0d-active"));
    }
  }
}

TEST(C2paStore, StoresOfOtherOriginsAreSplitIntoNumberedApp11Segments) {
  TempDir dir;
  const QByteArray store = ManifestStore(140000);
  const QByteArray segments = JumbfApp11Segments(store);
  EXPECT_EQ(segments, App11Segments(store).replace(QByteArray("JP\x00\x07", 4), QByteArray("JP\x00\x01", 4)));
  EXPECT_EQ(FindC2paStore(JpegWith(dir, segments)).Jumbf, store);
}
