#include "core/base/color_text.h"

#include "core/base/translate.h"

#include <array>

namespace tessella {

namespace {

struct TColorName {
  const char *Name;
  TColor Value;
};

constexpr TColor SystemColor(int index) { return TColor(0xFF000000u | uint32_t(index)); }

// The toolkit's standard colour names.
constexpr std::array kColorNames = {
    TColorName{"clBlack", 0x000000},      TColorName{"clMaroon", 0x000080},
    TColorName{"clGreen", 0x008000},      TColorName{"clOlive", 0x008080},
    TColorName{"clNavy", 0x800000},       TColorName{"clPurple", 0x800080},
    TColorName{"clTeal", 0x808000},       TColorName{"clGray", 0x808080},
    TColorName{"clSilver", 0xC0C0C0},     TColorName{"clRed", 0x0000FF},
    TColorName{"clLime", 0x00FF00},       TColorName{"clYellow", 0x00FFFF},
    TColorName{"clBlue", 0xFF0000},       TColorName{"clFuchsia", 0xFF00FF},
    TColorName{"clAqua", 0xFFFF00},       TColorName{"clWhite", 0xFFFFFF},
    TColorName{"clMoneyGreen", 0xC0DCC0}, TColorName{"clSkyBlue", 0xF0CAA6},
    TColorName{"clCream", 0xF0FBFF},      TColorName{"clMedGray", 0xA4A0A0},
    TColorName{"clNone", kColorNone},     TColorName{"clDefault", kColorDefault},
    TColorName{"clScrollBar", SystemColor(0)},
    TColorName{"clBackground", SystemColor(1)},
    TColorName{"clActiveCaption", SystemColor(2)},
    TColorName{"clInactiveCaption", SystemColor(3)},
    TColorName{"clMenu", SystemColor(4)},
    TColorName{"clWindow", SystemColor(5)},
    TColorName{"clWindowFrame", SystemColor(6)},
    TColorName{"clMenuText", SystemColor(7)},
    TColorName{"clWindowText", SystemColor(8)},
    TColorName{"clCaptionText", SystemColor(9)},
    TColorName{"clActiveBorder", SystemColor(10)},
    TColorName{"clInactiveBorder", SystemColor(11)},
    TColorName{"clAppWorkSpace", SystemColor(12)},
    TColorName{"clHighlight", SystemColor(13)},
    TColorName{"clHighlightText", SystemColor(14)},
    TColorName{"clBtnFace", SystemColor(15)},
    TColorName{"clBtnShadow", SystemColor(16)},
    TColorName{"clGrayText", SystemColor(17)},
    TColorName{"clBtnText", SystemColor(18)},
    TColorName{"clInactiveCaptionText", SystemColor(19)},
    TColorName{"clBtnHighlight", SystemColor(20)},
    TColorName{"cl3DDkShadow", SystemColor(21)},
    TColorName{"cl3DLight", SystemColor(22)},
    TColorName{"clInfoText", SystemColor(23)},
    TColorName{"clInfoBk", SystemColor(24)},
    TColorName{"clHotLight", SystemColor(26)},
    TColorName{"clGradientActiveCaption", SystemColor(27)},
    TColorName{"clGradientInactiveCaption", SystemColor(28)},
    TColorName{"clMenuHighlight", SystemColor(29)},
    TColorName{"clMenuBar", SystemColor(30)},
};

// Default RGB values of the 31 system colours, as 0xRRGGBB, by index.
constexpr std::array<uint32_t, 31> kSystemColorsRGB = {
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x3399FF, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x434E54, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xFFFFE1, 0x000000, 0x0066CC, 0xB9D1EA, 0xD7E4F2, 0x3399FF, 0xF0F0F0};

bool ParseHexPair(const QString &text, int from, int &out) {
  if (from + 2 > text.size())
    return false;
  bool ok = false;
  out = text.mid(from, 2).toInt(&ok, 16);
  return ok;
}

} // namespace

TColor ColorToRGB(TColor color) {
  if (color < 0) {
    const uint32_t index = uint32_t(color) & 0xFF;
    const uint32_t rgb = index < kSystemColorsRGB.size() ? kSystemColorsRGB[index] : 0;
    return RGBToColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
  }
  return color;
}

TGPColor ColorToGP(TColor color, uint8_t alpha) {
  const uint32_t c = uint32_t(ColorToRGB(color));
  return MakeGPColor(alpha, c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QString ColorToText(TColor color) {
  if (color == kColorNone)
    return Tr("None");
  const uint32_t c = uint32_t(ColorToRGB(color));
  return QStringLiteral("#%1%2%3")
      .arg(c & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((c >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((c >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
      .toUpper();
}

TColor TextToColor(const QString &text) {
  const QString t = text.trimmed();
  if (t.compare(Tr("None"), Qt::CaseInsensitive) == 0 ||
      t.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0)
    return kColorNone;
  for (const TColorName &entry : kColorNames)
    if (t.compare(QLatin1String(entry.Name), Qt::CaseInsensitive) == 0)
      return entry.Value;
  int r = 0, g = 0, b = 0;
  if (!ParseHexPair(t, 1, r) || !ParseHexPair(t, 3, g) || !ParseHexPair(t, 5, b))
    return kColorNone;
  return RGBToColor(r, g, b);
}

QString ColorToIdent(TColor color) {
  for (const TColorName &entry : kColorNames)
    if (entry.Value == color)
      return QString::fromLatin1(entry.Name);
  return {};
}

} // namespace tessella
