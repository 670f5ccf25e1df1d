// The mark a watermarked output carries in its XMP: added beside the photo's own properties,
// read back, and never found where it was not written.
#include "core/io/output_mark.h"

#include <gtest/gtest.h>

using namespace tessella;

namespace {

const QByteArray kRightsPacket =
    "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
    "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
    "<dc:rights><rdf:Alt><rdf:li xml:lang=\"x-default\">(c) Ann Example</rdf:li></rdf:Alt></dc:rights>"
    "</rdf:Description></rdf:RDF></x:xmpmeta>";

} // namespace

// A full path is marked, and its folder must not reach the packet. With NameSource false the mark
// is still found, but its source reads back as the empty string, not nullopt.
TEST(OutputMark, IsAddedBesideThePhotosOwnPropertiesAndReadBack) {
  const struct {
    const char *Name;
    QByteArray Packet;
    bool NameSource;
    QString Source;
  } cases[] = {
      {"no packet", {}, true, "a.jpg"},
      {"a packet with rights", kRightsPacket, true, "a.jpg"},
      {"source left unnamed", kRightsPacket, false, ""},
      {"an unreadable packet is replaced", "<not xmp", true, "a.jpg"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    TGPImage image;
    image.XmpPacket = c.Packet;
    MarkAsOutput(image, "/home/ann/private folder/a.jpg", c.NameSource);
    EXPECT_EQ(OutputMarkSource(image.XmpPacket), std::optional<QString>(c.Source));
    EXPECT_FALSE(image.XmpPacket.contains("private folder")) << "only the file name is recorded";
    // Only this packet holds a property of the photo's own, and that property must still be there
    // once the mark is added beside it.
    if (c.Packet == kRightsPacket) {
      EXPECT_TRUE(image.XmpPacket.contains("(c) Ann Example"));
    }
  }
}

// A second mark replaces the first rather than adding a second source. A later unnamed mark clears
// the earlier name to empty.
TEST(OutputMark, MarkingAgainNamesTheNewSourceOnly) {
  TGPImage image;
  MarkAsOutput(image, "a.jpg", true);
  MarkAsOutput(image, "a_mark.jpg", true);
  EXPECT_EQ(OutputMarkSource(image.XmpPacket), std::optional<QString>("a_mark.jpg"));
  MarkAsOutput(image, "b.jpg", false);
  EXPECT_EQ(OutputMarkSource(image.XmpPacket), std::optional<QString>(""));
}

// Each packet here reads as nullopt: no packet, the photo's own rights, garbage, and one that
// declares the mark's namespace on another element but holds no mark.
TEST(OutputMark, IsNotFoundWhereItWasNotWritten) {
  const QByteArray otherProgram = QByteArray(kRightsPacket).replace(
      "<dc:rights>", "<dc:rights xmlns:tessella=\"http://ns.tessella.invalid/output/1.0/\">");
  for (const QByteArray &packet : {QByteArray(), kRightsPacket, QByteArray("garbage"), otherProgram})
    EXPECT_EQ(OutputMarkSource(packet), std::nullopt) << packet.toStdString();
}
