#pragma once
// The rights block written into every output: who made the photo, who owns it, whom to credit,
// where its licence is and whether it may be mined for AI training. XMP carries all of it in
// every format that holds XMP; IPTC IIM (JPEG, TIFF) and EXIF carry the fields they have, kept
// equal to XMP as the IPTC and MWG guidelines ask. Values are written as given: macros are
// expanded by the caller, per photo.
#include "core/raster/gp_image.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <span>

namespace tessella {

struct TRights {
  QString Creator;
  QString CopyrightNotice;
  QString CreditLine;
  QString WebStatement; // the address of the rights statement (xmpRights:WebStatement)
  QString LicensorUrl;  // where the photo can be licensed (plus:Licensor/LicensorURL)
  QString UsageTerms;
  QString DataMining;   // a data-mining code such as "DMI-PROHIBITED-AIMLTRAINING"; empty: none

  bool IsEmpty() const;
  bool operator==(const TRights &) const = default;
};

// How a field is stored in XMP.
enum class TRightsXmpForm {
  Text,        // a simple text property
  Seq,         // an ordered array of one item (dc:creator)
  LangAlt,     // a language alternative with the x-default item (dc:rights)
  LicensorUrl, // the URL of the first licensor structure
  DataMining,  // the code as the PLUS vocabulary's URI
};

struct TRightsField {
  const char *Key;     // the .wmt key and the name in reports ("Creator")
  const char *Option;  // the command-line option without dashes ("creator")
  const char *Caption; // for the window (TrNoop)
  QString TRights::*Member;
  const char *XmpKey;  // the metadata library's key ("Xmp.dc.creator")
  TRightsXmpForm Form;
  const char *IimKey;  // the IIM dataset, or null when IIM has none
  uint16_t ExifTag;    // the EXIF tag, or 0 when EXIF has none
};

// Every field of the block, in the order forms and files show them.
std::span<const TRightsField> RightsFields();

// The data-mining codes of the IPTC Photo Metadata Standard (PLUS vocabulary), with captions
// for the window (TrNoop).
struct TDataMiningChoice {
  const char *Code;
  const char *Caption;
};
std::span<const TDataMiningChoice> DataMiningChoices();

// The code a text names, in any case, with or without "DMI-", or as the vocabulary URI;
// nothing for a text that names none. An empty text is the empty code (no statement).
std::optional<QString> DataMiningCode(const QString &text);
// The vocabulary URI of a code ("http://ns.useplus.org/ldf/vocab/DMI-ALLOWED").
QString DataMiningUri(const QString &code);

// Writes the block's non-empty fields into the image's metadata, replacing what the photo had
// there: XMP always, EXIF Artist and Copyright, and IIM when withIim is set or the image has IIM
// already (so the two never disagree).
void WriteRights(TGPImage &image, const TRights &rights, bool withIim);

// Removes every XMP property and IIM dataset but the rights ones (the block's fields and the
// other xmpRights properties): what "keep copyright and artist" keeps of them.
void KeepOnlyRights(TGPImage &image);

} // namespace tessella
