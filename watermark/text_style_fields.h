#pragma once
// The fields of a text element's style in one table, in the order a .wmt element section writes
// them. The .wmt reader and writer, the JSON writer and the range check all walk it, so a new
// field is a member (of the renderer's style, when it draws with it) and one row.
#include "watermark/watermark_item.h"
#include "watermark/wmt_value_check.h"

#include <span>
#include <type_traits>
#include <variant>

namespace tessella {

// How a field is read and written.
enum TStyleFieldKind {
  sfValue,      // by the member's type: a flag, a number, a text, or font style bits ("0,1")
  sfColor,      // a colour: "None" or "#RRGGBB"
  sfColorAlpha, // FGA, BGA: 0 means its colour is not set; written as whether it is set
  sfColorSet,   // GradientN ...: 0 means its colour is None; written as whether it is set
  sfWidth,      // OutlineW, ShadowW: whole pixels, held in a float member
};

// Where an element whose section lacks the key takes the value from.
enum TStyleFieldSource {
  sfsDefault,  // the row's default
  sfsItem,     // the item, whose [Text] section holds the field too
  sfsPrevious, // the text element before it, the item for the first; [Text] holds it too
  sfsFill,     // the element's own FG
};

// A member of the style and the value a missing key gives where nothing is inherited: in the
// item's [Text] section for the fields it holds, in an element's section otherwise.
template <typename T> struct TStyleMember {
  T TWaterMarkTextStyle::*Field;
  T Default{};
};

using TStyleMemberRef = std::variant<std::monostate, TStyleMember<bool>, TStyleMember<int>, TStyleMember<float>,
                                     TStyleMember<TGPFontStyle>, TStyleMember<QString>>;

struct TTextStyleField {
  const char *Key;
  TStyleFieldKind Kind;
  TStyleMemberRef Member;   // none for a set-flag key, which has no member of its own
  TStyleFieldSource Source;
  TColor TWaterMarkTextStyle::*Colour = nullptr; // the colour an alpha or set-flag key speaks of
  TValueLimits Limits{};
};

// Every field, in the order an element section writes them.
std::span<const TTextStyleField> TextStyleFields();

// Whether the item's [Text] section holds the field.
inline bool InItemSection(const TTextStyleField &field) {
  return field.Source == sfsItem || field.Source == sfsPrevious;
}

// Calls visit with the field's typed member, unless it has none.
template <typename Visit> void VisitMember(const TTextStyleField &field, Visit &&visit) {
  std::visit(
      [&](const auto &member) {
        if constexpr (!std::is_same_v<std::decay_t<decltype(member)>, std::monostate>)
          visit(member);
      },
      field.Member);
}

// The field's member in a style, of the type its kind implies.
template <typename T> T &MemberOf(const TTextStyleField &field, TWaterMarkTextStyle &style) {
  return style.*std::get<TStyleMember<T>>(field.Member).Field;
}
template <typename T> const T &MemberOf(const TTextStyleField &field, const TWaterMarkTextStyle &style) {
  return style.*std::get<TStyleMember<T>>(field.Member).Field;
}

} // namespace tessella
