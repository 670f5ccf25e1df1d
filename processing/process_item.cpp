/*
 * Builds parameter declarations, records them on an item and reads values back by key, converting
 * each value and raising ETessellaError when that fails. DeclareItem must run before any read: it
 * numbers the parameters in declaration order and keeps each key's name. ParamIndex later finds a
 * key by comparing name texts and tells the read hook. Param then checks that position against the
 * current parameter array. The category constructors fill the category texts through SetCategory.
 */
#include "processing/process_item.h"

#include "processing/item_metadata.h"

#include "core/base/bool_text.h"
#include "core/base/errors.h"
#include "core/base/translate.h"
#include "processing/dialog_host.h"
#include "macros/exif_capture.h"
#include "macros/exif_store.h"
#include "macros/macro_expand.h"

#include <QDateTime>

#include <chrono>
#include <cstring>
#include <utility>

namespace tessella {

QString ItemCaption(const IImageProcessItem &item) { return Tr(item.GetName()); }

QString ParamCaption(const TIPAParamItem &param) { return Tr(param.Name); }

TParamDecl IntParam(TParamKey key, int def, int min, int max) {
  return {key, pkInteger, {}, def, min, max, {}};
}

TParamDecl FloatParam(TParamKey key, double def, double min, double max) {
  return {key, pkFloat, {}, def, min, max, {}};
}

TParamDecl BoolParam(TParamKey key, bool def) {
  return {key, pkBoolean, {}, def, false, true, {}};
}

TParamDecl TextParam(TParamKey key, const QString &def, const QStringList &pickList) {
  // A text parameter's limits are the first and last pick-list entries, so {"Low", "Mid", "High"}
  // gives Low and High; without a list both stay null.
  const QVariant min = pickList.isEmpty() ? QVariant() : QVariant(pickList.first());
  const QVariant max = pickList.isEmpty() ? QVariant() : QVariant(pickList.last());
  return {key, pkText, {}, def, min, max, pickList};
}

TParamDecl ColorParam(TParamKey key, TColor def) {
  // A colour is held as text, so its default and its limits (black to white) are colour texts.
  return {key, pkText, kColorTypeName, ColorToText(def), QStringLiteral("#000000"),
          QStringLiteral("#FFFFFF"), {}};
}

TParamDecl DateParam(TParamKey key, const QString &def, const QString &min,
                     const QString &max) {
  return {key, pkDate, kDateTypeName, def, min, max, {}};
}

TIPAParamItem DeclaredParam(const TParamDecl &decl, int32_t id) {
  return {id, QString::fromUtf8(decl.Key.Name), decl.Kind, decl.TypeName, decl.Default, decl.Min, decl.Max,
          decl.PickList};
}

uint32_t TickCount() {
  using namespace std::chrono;
  // The millisecond count is cut to 32 bits, so it wraps every 2^32 ms, about 49.7 days.
  return static_cast<uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

TImageProcessItem::TImageProcessItem(QObject *AOwner) : FParent(AOwner) {}

TImageProcessItem::~TImageProcessItem() = default;

void TImageProcessItem::DeclareItem(const char *name, std::span<const TParamDecl> params) {
  FName = QString::fromUtf8(name);
  FDescription = FName;
  FParams.clear();
  FParamKeys.clear();
  for (const TParamDecl &decl : params) {
    // Names are compared as text, not as pointers, so two separate literals with the same spelling
    // still count as a duplicate.
    for (const char *declared : FParamKeys)
      if (std::strcmp(declared, decl.Key.Name) == 0)
        throw ETessellaError(std::string(name) + " declares \"" + decl.Key.Name + "\" twice");
    FParamKeys.push_back(decl.Key.Name);
    // The Id is the parameter's position at declaration: the first gets 0, the second 1.
    FParams.push_back(DeclaredParam(decl, static_cast<int32_t>(FParams.size())));
  }
  FParamsCount = static_cast<int>(FParams.size());
}

void TImageProcessItem::SetCategory(const char *category) {
  FCatagory = QString::fromUtf8(category);
  FSubCatagory = QString::fromUtf8(TrNoop("Base"));
  FAuthor = QStringLiteral("Brevant");
  FPublisher = QStringLiteral("Brevant");
}

void TImageProcessItem::SetParams(const TIPAParams &value) {
  // A shorter array drops the trailing parameters, and reading their keys then fails in At. A
  // longer array adds entries of kind pkText with no limits.
  FParams.resize(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    FParams[i].Id = value[i].Id;
    FParams[i].Name = value[i].Name;
    FParams[i].Value = value[i].Value;
  }
}

namespace {

const TIPAParamItem &At(const TIPAParams &params, int index) {
  if (index < 0 || index >= static_cast<int>(params.size()))
    throw ETessellaError("List index out of bounds (" + std::to_string(index) + ")");
  return params[static_cast<size_t>(index)];
}

} // namespace

int TImageProcessItem::ParamIndex(TParamKey key) const {
  for (size_t i = 0; i < FParamKeys.size(); ++i)
    if (std::strcmp(FParamKeys[i], key.Name) == 0) {
      // The hook fires before At checks the position, so a key reported as read can still raise
      // ETessellaError afterwards.
      if (FOnParamRead)
        FOnParamRead(key, static_cast<int>(i));
      return static_cast<int>(i);
    }
  throw ETessellaError(FName.toStdString() + " declares no parameter \"" + key.Name + "\"");
}

TIPAParamItem &TImageProcessItem::Param(TParamKey key) {
  return const_cast<TIPAParamItem &>(std::as_const(*this).Param(key));
}

const TIPAParamItem &TImageProcessItem::Param(TParamKey key) const {
  return At(FParams, ParamIndex(key));
}

int TImageProcessItem::ParamInt(TParamKey key) const {
  const QVariant &v = Param(key).Value;
  bool ok = false;
  const int value = v.toInt(&ok);
  if (!ok)
    throw ETessellaError(Tr("Could not convert \"%1\" to Integer").arg(v.toString()).toStdString());
  return value;
}

float TImageProcessItem::ParamFloat(TParamKey key) const {
  const QVariant &v = Param(key).Value;
  bool ok = false;
  const double value = v.toDouble(&ok);
  if (!ok)
    throw ETessellaError(Tr("Could not convert \"%1\" to Double").arg(v.toString()).toStdString());
  // The value is narrowed to float and keeps about seven significant digits.
  return static_cast<float>(value);
}

bool TImageProcessItem::ParamBool(TParamKey key) const {
  const QVariant &v = Param(key).Value;
  // Only text values go through TextToBool. Unknown text raises here, while BoolParamValue reads
  // it as false.
  if (v.typeId() != QMetaType::QString)
    return v.toBool();
  const std::optional<bool> value = TextToBool(v.toString());
  if (!value)
    throw ETessellaError(Tr("Could not convert \"%1\" to Boolean").arg(v.toString()).toStdString());
  return *value;
}

bool BoolParamValue(const QVariant &value) {
  return value.typeId() == QMetaType::QString ? TextToBool(value.toString()).value_or(false) : value.toBool();
}

QString TImageProcessItem::ParamText(TParamKey key) const { return Param(key).Value.toString(); }

TColor TImageProcessItem::ParamColor(TParamKey key) const { return TextToColor(ParamText(key)); }

QString TImageProcessItem::ExpandedMacros(const QString &text) const {
  // Text with no '<' cannot hold a macro, so the EXIF capture is skipped.
  if (!text.contains(QLatin1Char('<')))
    return text;
  TExifStore exif;
  CaptureExif(FSource, &exif);
  const TExifValues values = exif.ExifValues();
  // Outside a chain run there are no facts, so the path is empty and the counter is 0.
  return ExpandTextMacros(text, &values, FMacroFacts ? FMacroFacts->SourcePath : QString(), QDateTime::currentDateTime(),
                          FMacroFacts ? FMacroFacts->Counter : 0);
}

void TImageProcessItem::CopyPropertyItems(TGPImage &target) const {
  // Without a source the target keeps its own metadata.
  if (FSource)
    CopyItemMetadata(*FSource, target);
}


TImageProcessBasicBase::TImageProcessBasicBase(QObject *AOwner) : TImageProcessItem(AOwner) {
  // Each category base passes its own category; the sub-category, author and publisher are the
  // same for all four.
  SetCategory(TrNoop("Basic"));
}

TImageProcessEffectBase::TImageProcessEffectBase(QObject *AOwner) : TImageProcessItem(AOwner) {
  SetCategory(TrNoop("Effects"));
}

TImageProcessFrameBase::TImageProcessFrameBase(QObject *AOwner) : TImageProcessItem(AOwner) {
  SetCategory(TrNoop("Framed"));
}

TImageProcessWidgetBase::TImageProcessWidgetBase(QObject *AOwner) : TImageProcessItem(AOwner) {
  SetCategory(TrNoop("Widgets"));
}

} // namespace tessella
