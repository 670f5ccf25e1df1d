/*
 * Builds, once, the static table of text-style fields. Each row pairs a key with how it is parsed,
 * the member and default it fills, where a missing key takes its value from, the colour an alpha
 * or set flag refers to, and its range.
 */
#include "watermark/text_style_fields.h"

namespace tessella {

namespace {
using S = TWaterMarkTextStyle;
// The template argument must match the member's type, because MemberOf reads the member back with
// std::get of that same type.
template <typename T> using M = TStyleMember<T>;
// Stroke widths are limited to 0 to 16384 pixels, the same upper bound as Size.
constexpr TValueLimits kStroke{0, 16384};
} // namespace

std::span<const TTextStyleField> TextStyleFields() {
  // These locals are read only while the static table is first built, on the first call.
  const TColor grey = RGBToColor(0x80, 0x80, 0x80);
  const QString tahoma = QStringLiteral("Tahoma");
  // The Gradient and Outline rows have no default of their own, since they take the element's FG.
  // A set-flag row has no member and only names its colour.
  static const TTextStyleField kFields[] = {
      // key        kind          member and default              missing key  colour     limits
      {"FG",        sfColor,      M<TColor>{&S::FG, kColorNone},  sfsItem},
      {"FGA",       sfColorAlpha, M<float>{&S::FGA, 1.0f},        sfsItem,     &S::FG},
      {"BG",        sfColor,      M<TColor>{&S::BG, kColorNone},  sfsItem},
      {"BGA",       sfColorAlpha, M<float>{&S::BGA, 0.0f},        sfsItem,     &S::BG},
      {"Glow",      sfValue,      M<bool>{&S::Glow, false},       sfsDefault},
      {"Warp",      sfValue,      M<bool>{&S::Warp, false},       sfsDefault},
      {"Gradient",  sfColor,      M<TColor>{&S::Gradient},        sfsFill},
      {"GradientA", sfValue,      M<float>{&S::GradientA, 1.0f},  sfsDefault},
      {"GradientM", sfValue,      M<int>{&S::GradientM, 90},      sfsDefault},
      {"GradientN", sfColorSet,   {},                             sfsDefault,  &S::Gradient},
      {"Outline",   sfColor,      M<TColor>{&S::Outline},         sfsFill},
      {"OutlineW",  sfWidth,      M<float>{&S::OutlineW, 0},      sfsDefault,  nullptr,   kStroke},
      {"OutlineA",  sfValue,      M<float>{&S::OutlineA, 1.0f},   sfsDefault},
      {"OutlineN",  sfColorSet,   {},                             sfsDefault,  &S::Outline},
      {"Shadow",    sfColor,      M<TColor>{&S::Shadow, grey},    sfsDefault},
      {"ShadowW",   sfWidth,      M<float>{&S::ShadowW, 0},       sfsDefault,  nullptr,   kStroke},
      {"ShadowA",   sfValue,      M<float>{&S::ShadowA, 0.5f},    sfsDefault},
      {"ShadowN",   sfColorSet,   {},                             sfsDefault,  &S::Shadow},
      {"Family",    sfValue,      M<QString>{&S::Family, tahoma}, sfsItem},
      {"Size",      sfValue,      M<int>{&S::Size, 16},           sfsItem,     nullptr,   {1, 16384}},
      {"Style",     sfValue,      M<TGPFontStyle>{&S::Style, 0},  sfsPrevious},
  };
  return kFields;
}

} // namespace tessella
