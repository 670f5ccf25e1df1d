// The adjustment items: a copy of the source with one adjustment effect applied to the whole
// bitmap, its parameter record filled from the item's parameters in order. Values go to the
// effect unchanged; the effect refuses values outside its own range.
#include "core/effects/adjust_effects.h"
#include "processing/basic/basic_items.h"
#include "processing/basic/basic_redraw.h"

namespace tessella {

void TImageProcessAdjustBase::Execute() {
  if (!FSource)
    return;
  IGPImage dest = BasicCopy(*FSource);
  Adjust(dest->Pixels);
  FDest = dest;
}

TImageProcessBlur::TImageProcessBlur(QObject *AOwner) : TImageProcessAdjustBase(AOwner) {
  DeclareItem(kName, {FloatParam("Radius", 3, 0, 256), BoolParam("Expand Edge", false)});
}

void TImageProcessBlur::Adjust(QImage &image) const {
  ApplyBlur(image, {ParamFloat(0), ParamBool(1)});
}

TImageProcessSharpen::TImageProcessSharpen(QObject *AOwner) : TImageProcessAdjustBase(AOwner) {
  DeclareItem(kName, {FloatParam("Radius", 3, 0, 100), FloatParam("Amount", 75, 0, 500)});
}

void TImageProcessSharpen::Adjust(QImage &image) const {
  ApplySharpen(image, {ParamFloat(0), ParamFloat(1)});
}

TImageProcessBrightnessContrast::TImageProcessBrightnessContrast(QObject *AOwner)
    : TImageProcessAdjustBase(AOwner) {
  DeclareItem(kName, {IntParam("Brightness", 0, -255, 255), IntParam("Contrast", 0, -100, 100)});
}

void TImageProcessBrightnessContrast::Adjust(QImage &image) const {
  ApplyBrightnessContrast(image, {ParamInt(0), ParamInt(1)});
}

TImageProcessLevels::TImageProcessLevels(QObject *AOwner) : TImageProcessAdjustBase(AOwner) {
  DeclareItem(kName, {IntParam("Highlight", 90, 0, 100), IntParam("Midtone", -20, -100, 100),
                      IntParam("Shadow", 10, 0, 100)});
}

void TImageProcessLevels::Adjust(QImage &image) const {
  ApplyLevels(image, {ParamInt(0), ParamInt(1), ParamInt(2)});
}

TImageProcessHSL::TImageProcessHSL(QObject *AOwner) : TImageProcessAdjustBase(AOwner) {
  DeclareItem(kName, {IntParam("Hue", 0, -180, 180), IntParam("Saturation", 0, -100, 100),
                      IntParam("Lightness", 0, -100, 100)});
}

void TImageProcessHSL::Adjust(QImage &image) const {
  ApplyHueSaturationLightness(image, {ParamInt(0), ParamInt(1), ParamInt(2)});
}

TImageProcessTint::TImageProcessTint(QObject *AOwner) : TImageProcessAdjustBase(AOwner) {
  DeclareItem(kName, {IntParam("Hue", 0, -360, 360), IntParam("Amount", 100, -100, 100)});
}

void TImageProcessTint::Adjust(QImage &image) const {
  ApplyTint(image, {ParamInt(0), ParamInt(1)});
}

TImageProcessColorBalance::TImageProcessColorBalance(QObject *AOwner)
    : TImageProcessAdjustBase(AOwner) {
  DeclareItem(kName, {IntParam("Cyan/Red", 0, -100, 100), IntParam("Magenta/Green", 0, -100, 100),
                      IntParam("Yellow/Blue", 0, -100, 100)});
}

void TImageProcessColorBalance::Adjust(QImage &image) const {
  ApplyColorBalance(image, {ParamInt(0), ParamInt(1), ParamInt(2)});
}

} // namespace tessella
