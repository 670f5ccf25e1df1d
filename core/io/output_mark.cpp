#include "core/io/output_mark.h"

#include "core/io/exif_metadata.h"

#include <QFileInfo>
#include <exiv2/exiv2.hpp>
#include <mutex>

namespace tessella {

namespace {

// A namespace of our own, so that the mark never replaces a property the photo already had.
constexpr const char *kMarkNamespace = "http://ns.tessella.invalid/output/1.0/";
constexpr const char *kMarkPrefix = "tessella";
constexpr const char *kProgramKey = "Xmp.tessella.Program";
constexpr const char *kSourceKey = "Xmp.tessella.Source";
constexpr const char *kProgramName = "Tessella";

// The library, held for the caller's use, with the mark's namespace known to it.
TMetadataLibraryLock UseMarkNamespace() {
  TMetadataLibraryLock library = UseMetadataLibrary();
  static std::once_flag once;
  std::call_once(once, [] { Exiv2::XmpProperties::registerNs(kMarkNamespace, kMarkPrefix); });
  return library;
}

// The packet's properties; nothing when it cannot be read.
std::optional<Exiv2::XmpData> DecodePacket(const QByteArray &packet) {
  Exiv2::XmpData xmp;
  if (!packet.isEmpty() && Exiv2::XmpParser::decode(xmp, packet.toStdString()) != 0)
    return std::nullopt;
  return xmp;
}

} // namespace

void MarkAsOutput(TGPImage &image, const QString &sourcePath, bool nameSource) {
  const TMetadataLibraryLock library = UseMarkNamespace();
  // A packet the library cannot read is replaced: the output would otherwise go unmarked.
  Exiv2::XmpData xmp = DecodePacket(image.XmpPacket).value_or(Exiv2::XmpData());
  xmp[kProgramKey] = kProgramName;
  const auto source = xmp.findKey(Exiv2::XmpKey(kSourceKey));
  if (source != xmp.end())
    xmp.erase(source);
  if (nameSource)
    xmp[kSourceKey] = QFileInfo(sourcePath).fileName().toStdString();
  std::string packet;
  if (Exiv2::XmpParser::encode(packet, xmp) != 0)
    return;
  image.XmpPacket = QByteArray::fromStdString(packet);
}

std::optional<QString> OutputMarkSource(const QByteArray &xmpPacket) {
  if (!xmpPacket.contains(kMarkNamespace))
    return std::nullopt; // most photos: no need to parse their packet
  const TMetadataLibraryLock library = UseMarkNamespace();
  const std::optional<Exiv2::XmpData> xmp = DecodePacket(xmpPacket);
  if (!xmp)
    return std::nullopt;
  const auto program = xmp->findKey(Exiv2::XmpKey(kProgramKey));
  if (program == xmp->end() || program->toString() != kProgramName)
    return std::nullopt;
  const auto source = xmp->findKey(Exiv2::XmpKey(kSourceKey));
  return source == xmp->end() ? QString() : QString::fromStdString(source->toString());
}

} // namespace tessella
