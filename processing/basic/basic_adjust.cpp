// The adjustment items: a copy of the source with one adjustment effect applied to the whole
// bitmap, its parameter record filled from the item's parameters in order. Values go to the
// effect unchanged; the effect refuses values outside its own range.
#include "core/effects/adjust_effects.h"
#include "processing/basic/basic_items.h"
#include "processing/basic/basic_redraw.h"
#include "processing/param_keys.h"

namespace tessella {

// Without a source the item leaves FDest as it was; otherwise the subclass's Adjust edits the
// pixels of a BasicCopy of the source, and FDest is set only once that edit returns, so an
// exception from the effect leaves FDest unchanged.
void TImageProcessAdjustBase::Execute() {
  if (!FSource)
    return;
  IGPImage dest = BasicCopy(*FSource);
  dest->EditPixels([this](QImage &pixels) { Adjust(pixels); });
  FDest = dest;
}

namespace {
namespace blur {
// Blur's own key; pRadius comes from the included parameter keys and is shared with other items.
constexpr TParamKey pExpandEdge{TrNoop("Expand Edge")};
}
} // namespace

TImageProcessBlur::TImageProcessBlur(QObject *AOwner) : TImageProcessAdjustBase(AOwner) {
  using namespace blur;
  // Radius 0..255 (default 3) and edge flag (default false), declared in the order Adjust reads
  // them into the effect record.
  DeclareItem(kName, {FloatParam(pRadius, 3, 0, 255), BoolParam(pExpandEdge, false)});
}

void TImageProcessBlur::Adjust(QImage &image) const {
  using namespace blur;
  ApplyBlur(image, {ParamFloat(pRadius), ParamBool(pExpandEdge)});
}

TImageProcessSharpen::TImageProcessSharpen(QObject *AOwner) : TImageProcessAdjustBase(AOwner) {
  // Sharpen's radius allows 0..100, narrower than blur's 0..255; amount defaults to 75.
  DeclareItem(kName, {FloatParam(pRadius, 3, 0, 100), FloatParam(pAmount, 75, 0, 100)});
}

void TImageProcessSharpen::Adjust(QImage &image) const {
  ApplySharpen(image, {ParamFloat(pRadius), ParamFloat(pAmount)});
}

namespace {
namespace brightness_contrast {
constexpr TParamKey pBrightness{TrNoop("Brightness")}, pContrast{TrNoop("Contrast")};
}
} // namespace

TImageProcessBrightnessContrast::TImageProcessBrightnessContrast(QObject *AOwner)
    : TImageProcessAdjustBase(AOwner) {
  using namespace brightness_contrast;
  // Brightness spans -255..255 and contrast -100..100, both defaulting to 0.
  DeclareItem(kName, {IntParam(pBrightness, 0, -255, 255), IntParam(pContrast, 0, -100, 100)});
}

void TImageProcessBrightnessContrast::Adjust(QImage &image) const {
  using namespace brightness_contrast;
  ApplyBrightnessContrast(image, {ParamInt(pBrightness), ParamInt(pContrast)});
}

namespace {
namespace levels {
constexpr TParamKey pHighlight{TrNoop("Highlight")}, pMidtone{TrNoop("Midtone")},
    pShadow{TrNoop("Shadow")};
}
} // namespace

TImageProcessLevels::TImageProcessLevels(QObject *AOwner) : TImageProcessAdjustBase(AOwner) {
  using namespace levels;
  // Highlight and shadow run 0..100, midtone -100..100; the defaults 90, -20 and 10 go to the
  // effect as they stand.
  DeclareItem(kName, {IntParam(pHighlight, 90, 0, 100), IntParam(pMidtone, -20, -100, 100),
                      IntParam(pShadow, 10, 0, 100)});
}

void TImageProcessLevels::Adjust(QImage &image) const {
  using namespace levels;
  ApplyLevels(image, {ParamInt(pHighlight), ParamInt(pMidtone), ParamInt(pShadow)});
}

namespace {
namespace hsl {
// HSL and tint each declare a Hue key in their own namespace, and the using directive in each
// method picks that item's one.
constexpr TParamKey pHue{TrNoop("Hue")}, pSaturation{TrNoop("Saturation")},
    pLightness{TrNoop("Lightness")};
}
} // namespace

TImageProcessHSL::TImageProcessHSL(QObject *AOwner) : TImageProcessAdjustBase(AOwner) {
  using namespace hsl;
  DeclareItem(kName, {IntParam(pHue, 0, -180, 180), IntParam(pSaturation, 0, -100, 100),
                      IntParam(pLightness, 0, -100, 100)});
}

void TImageProcessHSL::Adjust(QImage &image) const {
  using namespace hsl;
  ApplyHueSaturationLightness(image, {ParamInt(pHue), ParamInt(pSaturation), ParamInt(pLightness)});
}

namespace {
namespace tint {
constexpr TParamKey pHue{TrNoop("Hue")};
}
} // namespace

TImageProcessTint::TImageProcessTint(QObject *AOwner) : TImageProcessAdjustBase(AOwner) {
  using namespace tint;
  // Tint's hue declares a full turn each way; the amount key is shared and defaults to 100.
  DeclareItem(kName, {IntParam(pHue, 0, -360, 360), IntParam(pAmount, 100, -100, 100)});
}

// Example: 270 gives (450 % 360 + 360) % 360 - 180 = -90, and -360 gives 180 - 180 = 0; the extra
// + 360 keeps the negative remainder of C++ from going below -180.
void TImageProcessTint::Adjust(QImage &image) const {
  using namespace tint;
  // Hues are angles: the declared -360..360 wraps onto the effect's -180..180.
  const int hue = ((ParamInt(pHue) + 180) % 360 + 360) % 360 - 180;
  ApplyTint(image, {hue, ParamInt(pAmount)});
}

namespace {
namespace color_balance {
constexpr TParamKey pCyanRed{TrNoop("Cyan/Red")}, pMagentaGreen{TrNoop("Magenta/Green")},
    pYellowBlue{TrNoop("Yellow/Blue")};
}
} // namespace

TImageProcessColorBalance::TImageProcessColorBalance(QObject *AOwner)
    : TImageProcessAdjustBase(AOwner) {
  using namespace color_balance;
  // All three colour axes span -100..100 with a default of 0.
  DeclareItem(kName, {IntParam(pCyanRed, 0, -100, 100), IntParam(pMagentaGreen, 0, -100, 100),
                      IntParam(pYellowBlue, 0, -100, 100)});
}

void TImageProcessColorBalance::Adjust(QImage &image) const {
  using namespace color_balance;
  ApplyColorBalance(image, {ParamInt(pCyanRed), ParamInt(pMagentaGreen), ParamInt(pYellowBlue)});
}

} // namespace tessella
