/*
 * Sets the new-element and item defaults, copies items together with their elements, and converts
 * font style sets to and from comma lists of bit numbers. Copy assignment copies the item's values
 * and then gives it fresh copies of each element, so two items never share one. AddText and
 * AddImage append an element the item owns and return a reference to it.
 */
#include "watermark/watermark_item.h"

#include <QStringList>
#include <array>

namespace tessella {

namespace {
// Only these bit numbers are written or read; other set bits are dropped. Bits 0, 2 and 31 give
// 0,2,31.
constexpr std::array kStyleBits = {0, 1, 2, 3, 31};

template <typename T>
std::vector<std::unique_ptr<T>> DeepCopy(const std::vector<std::unique_ptr<T>> &list) {
  std::vector<std::unique_ptr<T>> copy;
  copy.reserve(list.size());
  for (const auto &element : list)
    copy.push_back(std::make_unique<T>(*element));
  return copy;
}
} // namespace

// A new element draws with the renderer's defaults but for these.
TWaterMarkTextStyle::TWaterMarkTextStyle()
    : TTextStyle{.Family = QStringLiteral("Tahoma"), .GradientA = 0, .OutlineW = 1, .ShadowW = 1} {}

// Zero wherever a new element's default is not.
TWaterMarkItemValues::TWaterMarkItemValues() {
  Quality = 0;
  KeepExif = false;
  // Replaces the whole text style base with a TTextStyle built from these values and its own
  // member defaults. This includes the family set by the TWaterMarkTextStyle constructor.
  static_cast<TTextStyle &>(*this) = {.Size = 0, .BG = 0, .Gradient = 0, .GradientA = 0, .Outline = 0,
                                      .OutlineA = 0, .Shadow = 0, .ShadowA = 0};
  FGA = 0;
  Location = ptTopLeft;
  Opaque = 0;
  Scale = 0;
}

TWaterMarkItem &TWaterMarkItem::operator=(const TWaterMarkItem &other) {
  // The self-assignment check keeps the element lists from being replaced by copies of themselves.
  if (this != &other) {
    static_cast<TWaterMarkItemValues &>(*this) = other;
    Images = DeepCopy(other.Images);
    Texts = DeepCopy(other.Texts);
  }
  return *this;
}

TWaterMarkText &TWaterMarkItem::AddText() {
  Texts.push_back(std::make_unique<TWaterMarkText>());
  // The reference stays valid while the element stays in the list, because growing the vector
  // moves the pointers, not the elements.
  return *Texts.back();
}

TWaterMarkImage &TWaterMarkItem::AddImage() {
  Images.push_back(std::make_unique<TWaterMarkImage>());
  return *Images.back();
}

QString StyleToText(TGPFontStyle style) {
  QStringList parts;
  for (int bit : kStyleBits)
    if (style & (1u << bit))
      parts << QString::number(bit);
  return parts.join(QLatin1Char(','));
}

TGPFontStyle TextToStyle(const QString &text) {
  TGPFontStyle style = 0;
  for (const QString &part : text.split(QLatin1Char(','))) {
    bool ok = false;
    // Parts that are not numbers, or numbers outside kStyleBits, are skipped. An empty text splits
    // into one empty part and gives 0.
    const int n = part.trimmed().toInt(&ok);
    if (ok && std::find(kStyleBits.begin(), kStyleBits.end(), n) != kStyleBits.end())
      style |= 1u << n;
  }
  return style;
}

} // namespace tessella
