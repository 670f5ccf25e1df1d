/*
 * Holds the table of the [Watermark] section's keys and turns a field's value, or its default,
 * into the text the file holds. Each row pairs a key with a kind, a typed pointer to an item
 * member with its default, optional limits and a write rule. ItemFieldText and
 * ItemFieldDefaultText reach the typed member through VisitMember. One template then formats it,
 * choosing the form by the member's type and, for texts, by the field kind.
 */
#include "watermark/watermark_fields.h"

#include "core/base/text_routines.h"
#include "core/base/translate.h"
#include "core/config/ini_file.h"
#include "core/config/settings.h"

#include <QFileInfo>

namespace tessella {

namespace {
using V = TWaterMarkItemValues;
// A short alias so each table row names its member type and default on one line.
template <typename T> using I = TItemMember<T>;
// Margins and offsets may move either way by up to 65535 pixels.
constexpr TValueLimits kPixelShift{-65535, 65535};
// Tile gaps may not be negative.
constexpr TValueLimits kTileGap{0, 65535};
} // namespace

std::span<const TItemField> WatermarkFields() {
  // A function-local static, built on the first call. The returned span points into it, so the
  // span stays valid for the rest of the run. Rows that name no limits get an empty TValueLimits,
  // and rows that name no write rule get ifwAlways.
  static const TItemField kFields[] = {
      // key          kind          member and default                          limits        written
      {"Enabled",     ifValue,      I<bool>{&V::Enabled, false}},
      {"Caption",     ifTranslated, I<QString>{&V::Caption, TrNoop("Untitled")}},
      {"Catalog",     ifCatalog,    I<TWaterMarkType>{&V::Catalog, wmtImage}},
      {"HMargin",     ifValue,      I<int>{&V::HMargin, 0},                     kPixelShift},
      {"VMargin",     ifValue,      I<int>{&V::VMargin, 0},                     kPixelShift},
      {"HOffset",     ifValue,      I<int>{&V::HOffset, 0},                     kPixelShift},
      {"VOffset",     ifValue,      I<int>{&V::VOffset, 0},                     kPixelShift},
      {"Location",    ifLocation,   I<TPosType>{&V::Location, ptCenter}},
      {"Angle",       ifValue,      I<float>{&V::Angle, 0},                     {-36000, 36000}},
      {"Scale",       ifValue,      I<float>{&V::Scale, 1.0f},                  {1e-4, 100}},
      {"Opaque",      ifValue,      I<float>{&V::Opaque, 0.1f},                 {0, 1}},
      {"Tiled",       ifValue,      I<bool>{&V::Tiled, false}},
      {"KeepExif",    ifValue,      I<bool>{&V::KeepExif, true}},
      {"Quality",     ifValue,      I<int>{&V::Quality, 75}},
      {"Format",      ifFormat,     I<IGPImageFormat>{&V::Format, &kJpegFormat}},
      {"PreProcess",  ifChain,      I<QString>{&V::PreProcess}},
      {"Process",     ifChain,      I<QString>{&V::Process}},
      {"PostProcess", ifChain,      I<QString>{&V::PostProcess}},
      {"RenameRule",  ifValue,      I<QString>{&V::RenameRule, DefaultRenameMask()}},
      {"StripGps",    ifValue,      I<bool>{&V::StripGps, false},               {},           ifwUnlessDefault},
      {"KeepCopyright", ifValue,    I<bool>{&V::KeepCopyright, false},          {},           ifwUnlessDefault},
      {"ToSrgb",      ifValue,      I<bool>{&V::ToSrgb, false},                 {},           ifwUnlessDefault},
      {"MaxKilobytes", ifValue,     I<int>{&V::MaxKilobytes, 0},                {0, 1000000}, ifwUnlessDefault},
      {"Resize",      ifResize,     I<TResizeRule>{&V::Resize},                 {},           ifwUnlessDefault},
      // The rights block (rights_metadata.h names the same keys)
      {"Creator",     ifValue,      I<QString>{&V::Creator},                    {},           ifwUnlessDefault},
      {"CopyrightNotice", ifValue,  I<QString>{&V::CopyrightNotice},            {},           ifwUnlessDefault},
      {"CreditLine",  ifValue,      I<QString>{&V::CreditLine},                 {},           ifwUnlessDefault},
      {"WebStatement", ifValue,     I<QString>{&V::WebStatement},               {},           ifwUnlessDefault},
      {"LicensorUrl", ifValue,      I<QString>{&V::LicensorUrl},                {},           ifwUnlessDefault},
      {"UsageTerms",  ifValue,      I<QString>{&V::UsageTerms},                 {},           ifwUnlessDefault},
      {"DataMining",  ifValue,      I<QString>{&V::DataMining},                 {},           ifwUnlessDefault},
      {"TileHGap",    ifValue,      I<int>{&V::TileHGap, 0},                    kTileGap,     ifwUnlessDefault},
      {"TileVGap",    ifValue,      I<int>{&V::TileVGap, 0},                    kTileGap,     ifwUnlessDefault},
  };
  // The array converts to a span covering every row.
  return kFields;
}

QString DefaultString(const TItemField &field, const TItemMember<QString> &member) {
  // Only ifTranslated fields are translated, and at call time, so the default follows the current
  // language. Caption's default gives Untitled in the user's language; other texts return their
  // stored default as is.
  return field.Kind == ifTranslated ? Tr(member.Default) : member.Default;
}

namespace {

// Each branch is picked at compile time by T. A flag writes 1 or 0, whole numbers and the anchor
// write their ordinal, and real numbers go through FloatToText. The drawing mode writes 1 only for
// wmtImage, so text, multi and none all write 0. A null format writes JPG. A chain name keeps only
// the file name after separators are normalized, so a path ending in folder/name.chain writes
// name.chain. Any other text is written unchanged.
template <typename T> QString ItemValueText(const TItemField &field, const T &value) {
  if constexpr (std::is_same_v<T, bool>)
    return value ? QStringLiteral("1") : QStringLiteral("0");
  else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, TPosType>)
    return QString::number(int(value));
  else if constexpr (std::is_same_v<T, float>)
    return FloatToText(value);
  else if constexpr (std::is_same_v<T, TWaterMarkType>)
    return value == wmtImage ? QStringLiteral("1") : QStringLiteral("0");
  else if constexpr (std::is_same_v<T, IGPImageFormat>)
    return value ? QString::fromLatin1(value->FileName) : QStringLiteral("JPG"); // read as JPEG
  else if constexpr (std::is_same_v<T, TResizeRule>)
    return ResizeRuleText(value);
  else if (field.Kind == ifChain)
    return QFileInfo(NormalizeSeparators(value)).fileName();
  else
    return value;
}

} // namespace

QString ItemFieldText(const TItemField &field, const TWaterMarkItemValues &item) {
  QString text;
  // member.Field is a pointer to member, so item.*member.Field reads that member of this item. The
  // lambda is instantiated once for each type the variant can hold.
  VisitMember(field, [&](const auto &member) { text = ItemValueText(field, item.*member.Field); });
  return text;
}

QString ItemFieldDefaultText(const TItemField &field) {
  QString text;
  VisitMember(field, [&](const auto &member) {
    // String defaults go through DefaultString, so a translated default comes out in the user's
    // language. Every other type formats its stored default directly.
    if constexpr (std::is_same_v<std::decay_t<decltype(member)>, TItemMember<QString>>)
      text = ItemValueText(field, DefaultString(field, member));
    else
      text = ItemValueText(field, member.Default);
  });
  return text;
}

} // namespace tessella
