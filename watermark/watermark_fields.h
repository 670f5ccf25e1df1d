#pragma once
// The keys of a .wmt file's [Watermark] section in one table, in the order the section writes
// them: the item's placement (its elements' defaults), its drawing mode, its chains and its output
// settings. The reader, the writer, the range check and the command line's key list walk it; the
// relative sizes the section ends with have their own table, shared with the element sections.
#include "watermark/watermark_item.h"
#include "watermark/wmt_value_check.h"

#include <QString>
#include <span>
#include <variant>

namespace tessella {

// How a field is read and written.
enum TItemFieldKind {
  ifValue,      // by the member's type: a flag (0/1), a whole number, a real number or a text
  ifTranslated, // a text whose default is shown in the user's language
  ifChain,      // a chain's name; the file keeps only its file part
  ifCatalog,    // the drawing mode: 0 text, 1 image; any other number leaves the mode as it was
  ifLocation,   // an anchor's ordinal; one outside the anchors reads as the default
  ifFormat,     // an output format's file name; an unknown one reads as JPEG
  ifResize,     // a resize rule in its text form ("long 2048"); an unreadable one reads as none
};

// A member of the item and the value of a missing key.
template <typename T> struct TItemMember {
  T TWaterMarkItemValues::*Field;
  T Default{};
};

using TItemMemberRef = std::variant<TItemMember<bool>, TItemMember<int>, TItemMember<float>, TItemMember<QString>,
                                    TItemMember<TWaterMarkType>, TItemMember<TPosType>, TItemMember<IGPImageFormat>,
                                    TItemMember<TResizeRule>>;

// Whether the writer puts the key in every file, or only where its value is not the default:
// choices added after the first file layout, so that files without them keep exactly their keys.
enum TItemFieldWrite { ifwAlways, ifwUnlessDefault };

struct TItemField {
  const char *Key;
  TItemFieldKind Kind;
  TItemMemberRef Member;
  TValueLimits Limits{};
  TItemFieldWrite Write = ifwAlways;
};

// Every field of the item's own, in the order the [Watermark] section writes them.
std::span<const TItemField> WatermarkFields();

// The field's value in the item as the file writes it ("0", "0.1", "JPEG").
QString ItemFieldText(const TItemField &field, const TWaterMarkItemValues &item);
// The value of a missing key as the file writes it ("Untitled" in the user's language).
QString ItemFieldDefaultText(const TItemField &field);
// The value of a missing key; a translated text in the user's language.
QString DefaultString(const TItemField &field, const TItemMember<QString> &member);

// Calls visit with the field's typed member.
template <typename Visit> void VisitMember(const TItemField &field, Visit &&visit) {
  std::visit([&](const auto &member) { visit(member); }, field.Member);
}

} // namespace tessella
