#include "watermark/starter_watermark.h"

#include "core/raster/drawing.h"
#include "watermark/wmt_file.h"

#include <QFontDatabase>

namespace tessella {

namespace {

const QString kStarterFamily = QStringLiteral("DejaVu Sans");
constexpr TColor kWhite = RGBToColor(0xFF, 0xFF, 0xFF);
constexpr TColor kBlack = RGBToColor(0, 0, 0);
constexpr int kStarterSize = 32; // pixels: readable on a small photo
constexpr int kThinOutline = 1;

// A solid fill with a thin outline of the opposite brightness, so the text shows on light and
// dark photos alike.
void MakeVisible(TWaterMarkTextStyle &style) {
  style.FG = kWhite;
  style.FGA = 1.0f;
  style.Gradient = kColorNone;
  style.GradientA = 1.0f;
  style.Outline = kBlack;
  style.OutlineW = kThinOutline;
  style.OutlineA = 1.0f;
  style.Family = StarterFontFamily();
  style.Size = kStarterSize;
}

} // namespace

QString StarterFontFamily() {
  return FontFamilyExists(kStarterFamily) ? kStarterFamily : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

void MakeStarterWatermark(TWaterMarkItem &item, const QString &name, int texts, int images) {
  LoadWatermarkFile(QString(), name, &item); // the values of an empty file
  item.AA = true;
  MakeVisible(item); // the item's style is the default of elements added later
  for (int i = 0; i < texts; ++i) {
    TWaterMarkText &text = item.AddText();
    MakeVisible(text);
    text.Enabled = true;
    text.Text = item.Text;
  }
  for (int i = 0; i < images; ++i)
    item.AddImage().Enabled = true;
}

} // namespace tessella
