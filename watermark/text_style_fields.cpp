#include "watermark/text_style_fields.h"

namespace tessella {

namespace {
using S = TWaterMarkTextStyle;
using R = TTextStyle;
template <typename T> using M = TStyleMember<T>;
constexpr TValueLimits kStroke{0, 16384};
} // namespace

std::span<const TTextStyleField> TextStyleFields() {
  const TColor grey = RGBToColor(0x80, 0x80, 0x80);
  const QString tahoma = QStringLiteral("Tahoma");
  static const TTextStyleField kFields[] = {
      // key        kind          member and default              missing key  renderer's     colour, limits
      {"FG",        sfColor,      M<TColor>{&S::FG, kColorNone},  sfsItem,     &R::FG},
      {"FGA",       sfColorAlpha, M<float>{&S::FGA, 1.0f},        sfsItem,     {},            &S::FG},
      {"BG",        sfColor,      M<TColor>{&S::BG, kColorNone},  sfsItem,     &R::BG},
      {"BGA",       sfColorAlpha, M<float>{&S::BGA, 0.0f},        sfsItem,     {},            &S::BG},
      {"Glow",      sfValue,      M<bool>{&S::Glow, false},       sfsDefault,  &R::Glow},
      {"Warp",      sfValue,      M<bool>{&S::Warp, false},       sfsDefault,  &R::Warp},
      {"Gradient",  sfColor,      M<TColor>{&S::Gradient},        sfsFill,     &R::Gradient},
      {"GradientA", sfValue,      M<float>{&S::GradientA, 1.0f},  sfsDefault,  &R::GradientA},
      {"GradientM", sfValue,      M<int>{&S::GradientM, 90},      sfsDefault,  &R::GradientM},
      {"GradientN", sfColorSet,   {},                             sfsDefault,  {},            &S::Gradient},
      {"Outline",   sfColor,      M<TColor>{&S::Outline},         sfsFill,     &R::Outline},
      {"OutlineW",  sfValue,      M<int>{&S::OutlineW, 0},        sfsDefault,  &R::OutlineW,  nullptr, kStroke},
      {"OutlineA",  sfValue,      M<float>{&S::OutlineA, 1.0f},   sfsDefault,  &R::OutlineA},
      {"OutlineN",  sfColorSet,   {},                             sfsDefault,  {},            &S::Outline},
      {"Shadow",    sfColor,      M<TColor>{&S::Shadow, grey},    sfsDefault,  &R::Shadow},
      {"ShadowW",   sfValue,      M<int>{&S::ShadowW, 0},         sfsDefault,  &R::ShadowW,   nullptr, kStroke},
      {"ShadowA",   sfValue,      M<float>{&S::ShadowA, 0.5f},    sfsDefault,  &R::ShadowA},
      {"ShadowN",   sfColorSet,   {},                             sfsDefault,  {},            &S::Shadow},
      {"Family",    sfValue,      M<QString>{&S::Family, tahoma}, sfsItem,     &R::Family},
      {"Size",      sfValue,      M<int>{&S::Size, 16},           sfsItem,     &R::Size,      nullptr, {1, 16384}},
      {"Style",     sfValue,      M<TGPFontStyle>{&S::Style, 0},  sfsPrevious, &R::Style},
  };
  return kFields;
}

} // namespace tessella
