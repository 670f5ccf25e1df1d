#include "watermark/text_style.h"

#include "watermark/text_style_fields.h"

namespace tessella {

namespace {

// Whether an element member of type T goes into a renderer member of type U: the same type, or a
// whole width becoming a float.
template <typename T, typename U>
constexpr bool kRenders = std::is_same_v<T, U> || (std::is_same_v<T, int> && std::is_same_v<U, float>);

// Copies one field into the renderer's style.
struct TCopyRendered {
  const TWaterMarkTextStyle &From;
  TTextStyle &To;

  template <typename T, typename U> void operator()(const TStyleMember<T> &member, U TTextStyle::*rendered) const {
    if constexpr (kRenders<T, U>)
      To.*rendered = static_cast<U>(From.*member.Field);
  }
  template <typename A, typename B> void operator()(const A &, const B &) const {} // no member on one side
};

} // namespace

TTextStyle TTextStyle::FromElement(const TWaterMarkText &e) {
  TTextStyle s;
  for (const TTextStyleField &field : TextStyleFields())
    std::visit(TCopyRendered{e, s}, field.Member, field.Rendered);
  return s;
}

} // namespace tessella
