/*
 * Writes a rights block into an image's XMP, EXIF and IIM metadata, or strips everything else from
 * XMP and IIM. The kFields table drives both directions: each row ties a TRights member to its XMP
 * key and storage form, and optionally to an IIM dataset and an EXIF tag. WriteRights decodes the
 * stored XMP packet and IIM bytes, replaces each non-empty field with SetXmp, SetExifText and an
 * erase-then-add on IIM, then encodes both back. KeepOnlyRights decodes, erases whatever
 * IsRightsXmpKey or IsRightsIimKey rejects, and encodes again. Both hold the metadata library lock
 * across the whole decode, edit and encode pass.
 */
#include "core/io/rights_metadata.h"

#include "core/base/errors.h"
#include "core/base/translate.h"
#include "core/io/exif_metadata.h"

#include <exiv2/exiv2.hpp>
#include <algorithm>

namespace tessella {

namespace rights_metadata {

using F = TRightsXmpForm;

// EXIF carries the creator as Artist and the notice as Copyright; IIM the creator as By-line
// (2:80), the credit line as Credit (2:110) and the notice as Copyright Notice (2:116).
constexpr TRightsField kFields[] = {
    {"Creator", "creator", TrNoop("Creator"), &TRights::Creator, "Xmp.dc.creator", F::Seq,
     "Iptc.Application2.Byline", 0x013B},
    {"CopyrightNotice", "copyright-notice", TrNoop("Copyright notice"), &TRights::CopyrightNotice, "Xmp.dc.rights",
     F::LangAlt, "Iptc.Application2.Copyright", 0x8298},
    {"CreditLine", "credit", TrNoop("Credit line"), &TRights::CreditLine, "Xmp.photoshop.Credit", F::Text,
     "Iptc.Application2.Credit", 0},
    {"WebStatement", "web-statement", TrNoop("Web statement of rights"), &TRights::WebStatement,
     "Xmp.xmpRights.WebStatement", F::Text, nullptr, 0},
    {"LicensorUrl", "licensor-url", TrNoop("Licensor URL"), &TRights::LicensorUrl, "Xmp.plus.Licensor",
     F::LicensorUrl, nullptr, 0},
    {"UsageTerms", "usage-terms", TrNoop("Usage terms"), &TRights::UsageTerms, "Xmp.xmpRights.UsageTerms", F::LangAlt,
     nullptr, 0},
    {"DataMining", "data-mining", TrNoop("Data mining"), &TRights::DataMining, "Xmp.plus.DataMining", F::DataMining,
     nullptr, 0},
};

// IPTC Photo Metadata Standard 2023.1, "Data Mining": the PLUS vocabulary's codes.
constexpr TDataMiningChoice kDataMining[] = {
    {"DMI-UNSPECIFIED", TrNoop("Unspecified: no prohibition defined")},
    {"DMI-ALLOWED", TrNoop("Allowed")},
    {"DMI-PROHIBITED-AIMLTRAINING", TrNoop("Prohibited for AI/ML training")},
    {"DMI-PROHIBITED-GENAIMLTRAINING", TrNoop("Prohibited for generative AI/ML training")},
    {"DMI-PROHIBITED-EXCEPTSEARCHENGINEINDEXING", TrNoop("Prohibited except for search engine indexing")},
    {"DMI-PROHIBITED", TrNoop("Prohibited")},
    {"DMI-PROHIBITED-SEECONSTRAINT", TrNoop("Prohibited, see the usage terms")},
    {"DMI-PROHIBITED-SEEEMBEDDEDRIGHTSEXPR", TrNoop("Prohibited, see the embedded rights expression")},
    {"DMI-PROHIBITED-SEELINKEDRIGHTSEXPR", TrNoop("Prohibited, see the linked rights expression")},
};
// DataMiningCode strips this prefix and DataMiningUri prepends it, so a code and its URI convert
// back and forth.
constexpr char kVocabulary[] = "http://ns.useplus.org/ldf/vocab/";
// The URL field of the Licensor array's first item; SetXmp writes only this item, after creating
// the array.
constexpr char kLicensorUrlKey[] = "Xmp.plus.Licensor[1]/plus:LicensorURL";
// WriteRights rewrites this dataset after any IIM change, and KeepOnlyRights keeps it.
constexpr char kIimCharacterSet[] = "Iptc.Envelope.CharacterSet";
constexpr char kIimUtf8[] = "\x1B%G"; // ISO 2022 escape for UTF-8
// KeepOnlyRights keeps this along with the character set, and drops an IIM block that holds
// nothing but these two.
constexpr char kIimRecordVersion[] = "Iptc.Application2.RecordVersion";
// Any property in this namespace counts as a rights one, including ones that have no row in the
// table.
constexpr char kRightsNamespaceKey[] = "Xmp.xmpRights.";

// The key itself or an item or field below it ("Xmp.plus.Licensor[1]/plus:LicensorURL").
bool IsKeyOrBelow(const std::string &key, const char *field) {
  // A prefix must be followed by "[" or "/" to match, so "Xmp.plus.Licensor" matches
  // "Xmp.plus.Licensor[1]/plus:LicensorURL" but not a longer name such as "Xmp.plus.LicensorX".
  const std::string base = field;
  return key == base || key.rfind(base + "[", 0) == 0 || key.rfind(base + "/", 0) == 0;
}

bool IsRightsXmpKey(const std::string &key) {
  return key.rfind(kRightsNamespaceKey, 0) == 0 ||
         std::any_of(std::begin(kFields), std::end(kFields),
                     [&](const TRightsField &field) { return IsKeyOrBelow(key, field.XmpKey); });
}

// IIM keys are compared whole; rows with a null IimKey are skipped before the comparison.
bool IsRightsIimKey(const std::string &key) {
  return key == kIimCharacterSet || key == kIimRecordVersion ||
         std::any_of(std::begin(kFields), std::end(kFields),
                     [&](const TRightsField &field) { return field.IimKey && key == field.IimKey; });
}

Exiv2::XmpData DecodeXmp(const QByteArray &packet) {
  Exiv2::XmpData xmp;
  // An empty packet never reaches the parser, so the result simply starts empty.
  if (!packet.isEmpty() && Exiv2::XmpParser::decode(xmp, packet.toStdString()) != 0)
    xmp.clear(); // a packet the library cannot read is replaced
  return xmp;
}

QByteArray EncodeXmp(const Exiv2::XmpData &xmp) {
  // Empty metadata yields an empty packet rather than an empty XMP wrapper, so the image then
  // carries no packet at all.
  if (xmp.empty())
    return {};
  std::string packet;
  if (Exiv2::XmpParser::encode(packet, xmp) != 0)
    throw ETessellaError(Tr("cannot write the metadata: the XMP data cannot be encoded").toStdString());
  return QByteArray::fromStdString(packet);
}

Exiv2::IptcData DecodeIim(const QByteArray &data) {
  Exiv2::IptcData iim;
  // Works like DecodeXmp: empty input skips the parser, and bytes it rejects leave no datasets.
  if (!data.isEmpty() &&
      Exiv2::IptcParser::decode(iim, reinterpret_cast<const Exiv2::byte *>(data.constData()), uint32_t(data.size())) != 0)
    iim.clear();
  return iim;
}

QByteArray EncodeIim(const Exiv2::IptcData &iim) {
  if (iim.empty())
    return {};
  const Exiv2::DataBuf buf = Exiv2::IptcParser::encode(iim);
  return QByteArray(reinterpret_cast<const char *>(buf.pData_), qsizetype(buf.size_));
}

// erase returns the element after the removed one, so the loop advances without an increment;
// callers pass what to keep, which is the negation of what to remove.
template <typename Data, typename Keep> void EraseUnless(Data &data, Keep keep) {
  for (auto it = data.begin(); it != data.end();)
    it = keep(it->key()) ? std::next(it) : data.erase(it);
}

void SetXmp(Exiv2::XmpData &xmp, const TRightsField &field, const std::string &text) {
  // The field's property and everything below it are removed first, so after the add only the new
  // value is left, with no items from the photo.
  EraseUnless(xmp, [&](const std::string &key) { return !IsKeyOrBelow(key, field.XmpKey); });
  switch (field.Form) {
  case F::Text: {
    const Exiv2::XmpTextValue value(text);
    xmp.add(Exiv2::XmpKey(field.XmpKey), &value);
    break;
  }
  case F::DataMining: {
    // WriteRights skips empty values, so the text here is non-empty; an unknown code throws, and
    // WriteRights rethrows that error unchanged.
    const std::optional<QString> code = DataMiningCode(QString::fromStdString(text));
    if (!code)
      throw ETessellaError(Tr("\"%1\" is not a data-mining code (such as DMI-PROHIBITED-AIMLTRAINING)")
                               .arg(QString::fromStdString(text))
                               .toStdString());
    const Exiv2::XmpTextValue value(DataMiningUri(*code).toStdString());
    xmp.add(Exiv2::XmpKey(field.XmpKey), &value);
    break;
  }
  case F::Seq: {
    Exiv2::XmpArrayValue value(Exiv2::xmpSeq);
    value.read(text);
    xmp.add(Exiv2::XmpKey(field.XmpKey), &value);
    break;
  }
  case F::LangAlt: {
    Exiv2::LangAltValue value;
    // Only the default-language item is written; any other languages the photo had were erased
    // above.
    value.value_["x-default"] = text;
    xmp.add(Exiv2::XmpKey(field.XmpKey), &value);
    break;
  }
  case F::LicensorUrl: {
    // This empty value, typed as a Seq, creates the Licensor array itself, so the URL can then be
    // written into the array's first item.
    Exiv2::XmpTextValue array;
    array.setXmpArrayType(Exiv2::XmpValue::xaSeq);
    xmp.add(Exiv2::XmpKey(field.XmpKey), &array);
    const Exiv2::XmpTextValue url(text);
    xmp.add(Exiv2::XmpKey(kLicensorUrlKey), &url);
    break;
  }
  }
}

void SetExifText(TGPImage &image, uint16_t tag, const QByteArray &text) {
  TPropertyItem item;
  item.Id = tag;
  item.Type = ptyASCII;
  // ASCII values end with a NUL that the count includes; for example "abc" becomes four bytes with
  // Count 4.
  item.Value = text + '\0';
  item.Count = uint32_t(item.Value.size());
  // The library's key for the tag in the Image (IFD0) group.
  item.ExivKey = Exiv2::ExifKey(tag, "Image").key();
  image.SetPropertyItem(item);
}

} // namespace rights_metadata

using namespace rights_metadata;

bool TRights::IsEmpty() const {
  return std::all_of(std::begin(kFields), std::end(kFields),
                     [this](const TRightsField &field) { return (this->*field.Member).isEmpty(); });
}

std::span<const TRightsField> RightsFields() { return kFields; }

std::span<const TDataMiningChoice> DataMiningChoices() { return kDataMining; }

std::optional<QString> DataMiningCode(const QString &text) {
  // Trimming and upper-casing first means "allowed", " Dmi-Allowed" and the URI in any case all
  // reduce to the same form.
  QString code = text.trimmed().toUpper();
  // Blank text is a valid empty code rather than nothing, so a caller can state that there is no
  // statement.
  if (code.isEmpty())
    return QString();
  // The prefix is compared upper-cased because the text already is; sizeof counts the terminating
  // NUL, hence the minus one.
  if (code.startsWith(QString::fromLatin1(kVocabulary).toUpper()))
    code = code.mid(qsizetype(sizeof kVocabulary) - 1);
  // For example "allowed" becomes "ALLOWED" and then "DMI-ALLOWED", which the table accepts.
  if (!code.startsWith(QLatin1String("DMI-")))
    code = QStringLiteral("DMI-") + code;
  for (const TDataMiningChoice &choice : kDataMining)
    if (code == QLatin1String(choice.Code))
      return code;
  return std::nullopt;
}

QString DataMiningUri(const QString &code) { return QLatin1String(kVocabulary) + code; }

void WriteRights(TGPImage &image, const TRights &rights, bool withIim) {
  // When every field is empty, nothing is touched and the lock is not taken.
  if (rights.IsEmpty())
    return;
  const TMetadataLibraryLock library = UseMetadataLibrary();
  try {
    Exiv2::XmpData xmp = DecodeXmp(image.XmpPacket);
    // Decided before decoding: IIM is written when asked for or when the image already had IIM
    // bytes.
    const bool iimWanted = withIim || !image.IptcData.isEmpty();
    Exiv2::IptcData iim = DecodeIim(image.IptcData);
    bool iimChanged = false;
    // Each non-empty field replaces its XMP, EXIF and IIM values; empty fields leave whatever the
    // photo had.
    for (const TRightsField &field : kFields) {
      const QString &value = rights.*field.Member;
      if (value.isEmpty())
        continue;
      const QByteArray utf8 = value.toUtf8();
      SetXmp(xmp, field, utf8.toStdString());
      if (field.ExifTag)
        SetExifText(image, field.ExifTag, utf8);
      if (field.IimKey && iimWanted) {
        // Every dataset with this key is removed, so the photo's old values are replaced rather
        // than joined.
        EraseUnless(iim, [&](const std::string &key) { return key != field.IimKey; });
        Exiv2::StringValue text(utf8.toStdString());
        iim.add(Exiv2::IptcKey(field.IimKey), &text);
        iimChanged = true;
      }
    }
    // XMP is always re-encoded; if the stored packet could not be decoded, the new one holds only
    // the rights.
    image.XmpPacket = EncodeXmp(xmp);
    if (iimChanged) {
      // The character set is written only after an IIM change, so bytes that were not edited keep
      // their declaration.
      EraseUnless(iim, [](const std::string &key) { return key != kIimCharacterSet; });
      Exiv2::StringValue utf8(kIimUtf8);
      iim.add(Exiv2::IptcKey(kIimCharacterSet), &utf8);
      image.IptcData = EncodeIim(iim);
    }
  } catch (const ETessellaError &) {
    throw;
  } catch (const std::exception &error) {
    throw ETessellaError(Tr("cannot write the rights: %1").arg(QString::fromUtf8(error.what())).toStdString());
  }
}

void KeepOnlyRights(TGPImage &image) {
  const TMetadataLibraryLock library = UseMetadataLibrary();
  try {
    Exiv2::XmpData xmp = DecodeXmp(image.XmpPacket);
    // The test acts as the keep predicate, so rights keys stay and every other key is erased.
    EraseUnless(xmp, IsRightsXmpKey);
    image.XmpPacket = EncodeXmp(xmp);
    Exiv2::IptcData iim = DecodeIim(image.IptcData);
    EraseUnless(iim, IsRightsIimKey);
    // all_of is true for an empty block too, so a block with no datasets left also becomes empty
    // bytes.
    const bool onlyEnvelope = std::all_of(iim.begin(), iim.end(), [](const Exiv2::Iptcdatum &datum) {
      return datum.key() == kIimCharacterSet || datum.key() == kIimRecordVersion;
    });
    image.IptcData = onlyEnvelope ? QByteArray() : EncodeIim(iim);
  } catch (const std::exception &) {
    // Both blocks are cleared even when only one of them failed, including an XMP packet already
    // rewritten above.
    image.XmpPacket.clear(); // what cannot be sorted is not kept
    image.IptcData.clear();
  }
}

} // namespace tessella
