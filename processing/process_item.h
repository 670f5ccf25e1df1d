#pragma once
// Processing items: one image operation that a chain can run, with a name, a category, typed
// parameters with limits, an enabled flag, a source and a destination image.
//
// Writing an item:
//  - derive from one of the category bases (TImageProcessBasicBase, TImageProcessEffectBase,
//    TImageProcessFrameBase, TImageProcessWidgetBase);
//  - give the class `static constexpr const char *kName = TrNoop("...")` (the untranslated item
//    name);
//  - name each parameter once, as a TParamKey constant beside the constructor:
//    `constexpr TParamKey pAngle{TrNoop("Angle")};` (the untranslated name; in a file of several
//    items, each item's keys in a namespace of their own; names that several items share are
//    declared once in param_keys.h);
//  - in the constructor call DeclareItem(kName, { ...parameter declarations... }), each made
//    with its key: IntParam(pAngle, ...), FloatParam, BoolParam, TextParam, ColorParam,
//    DateParam. The declarations are the only place a parameter is described: the dialog, the
//    chain file and the CLI help read them;
//  - override Execute(): read Source() (never change it), compute a new image, assign it to
//    FDest; do nothing when the source is empty. Read values with ParamInt/ParamFloat/ParamBool/
//    ParamText/ParamColor by key, ParamFloat(pAngle), never by position: inserting or moving a
//    declaration changes no read, and a key the item did not declare raises ETessellaError.
//    tests/processing/item_catalogue_test.cpp runs every item and checks that it reads each
//    parameter it declares (a parameter kept but never read is listed there as stored only);
//  - items that draw random numbers take them from Random(), never from a generator of their own;
//  - add the class to the factory table in item_catalogue.cpp.
// Items with a dialog of their own (the frame picker) override ConfigDialog and IsPreview and
// keep the open dialog in FDialog (any IItemDialog), so that DoPreview knows it is open.
#include "core/base/color_text.h"
#include "core/base/random_source.h"
#include "core/base/translate.h"
#include "core/raster/gp_image.h"
#include "processing/item_metadata.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

namespace tessella {

// Value kinds of a parameter (the tags of a variant's type).
enum TParamKind : uint32_t {
  pkInteger = 3,
  pkFloat = 5,
  pkDate = 7,
  pkText = 8,
  pkBoolean = 11,
};

inline const QString kColorTypeName = QStringLiteral("TColor");
inline const QString kDateTypeName = QStringLiteral("TDate");

// One parameter of an item. Name is the untranslated name: the key in the chain file and on the
// command line; the dialog shows it translated (ParamCaption). Min and Max limit integer and
// floating-point values; an empty PickList means free entry.
struct TIPAParamItem {
  int32_t Id = 0;
  QString Name;
  uint32_t Data = pkText;
  QString TypeName;
  QVariant Value;
  QVariant Min;
  QVariant Max;
  QStringList PickList;

  bool IsColor() const { return TypeName == kColorTypeName; }
};
using TIPAParams = std::vector<TIPAParamItem>;

// The name by which an item declares a parameter and reads its value: the untranslated name
// ("FlipDirection"), marked for the message catalogue. Each item names its parameters once, as
// constants beside its DeclareItem call, and uses the same constant in the declaration and in
// every read. The name must outlive the item (a string literal does).
struct TParamKey {
  constexpr explicit TParamKey(const char *name) : Name(name) {}
  const char *Name;
};

// A parameter as an item declares it; the key becomes the parameter's Name.
struct TParamDecl {
  TParamKey Key;
  TParamKind Kind;
  QString TypeName;
  QVariant Default;
  QVariant Min;
  QVariant Max;
  QStringList PickList;
};
TParamDecl IntParam(TParamKey key, int def, int min, int max);
TParamDecl FloatParam(TParamKey key, double def, double min, double max);
TParamDecl BoolParam(TParamKey key, bool def);
TParamDecl TextParam(TParamKey key, const QString &def, const QStringList &pickList = {});
TParamDecl ColorParam(TParamKey key, TColor def);
TParamDecl DateParam(TParamKey key, const QString &def, const QString &min, const QString &max);

// The parameter a declaration makes, numbered id, its value the declared default.
TIPAParamItem DeclaredParam(const TParamDecl &decl, int32_t id);

// The texts a window shows for an item and a parameter: their names translated. Files, the
// command line and lookups use the untranslated names themselves.
class IImageProcessItem;
QString ItemCaption(const IImageProcessItem &item);
QString ParamCaption(const TIPAParamItem &param);

// Receives a preview picture: the image and the tick count taken when the preview computation
// started, or 0 for the unprocessed source.
using TOnPreview = std::function<void(const IGPImage &ASource, uint32_t Tick)>;

// Called with the key and the position of every parameter a reader looks up; tests use it to
// see which parameters an item reads.
using TOnParamRead = std::function<void(TParamKey Key, int Index)>;

// Millisecond tick count of the system, as a 32-bit value.
uint32_t TickCount();

class IItemDialog;

// What the rest of the program uses of an item. Name, description and the category texts are
// untranslated (the name is the chain file's section); windows show them through Tr.
class IImageProcessItem {
public:
  virtual ~IImageProcessItem() = default;
  virtual bool GetEnabled() const = 0;
  virtual void SetEnabled(bool value) = 0;
  virtual QString GetName() const = 0;
  virtual QString GetDesccription() const = 0;
  virtual QString GetCatagory() const = 0;
  virtual QString GetSubCatagory() const = 0;
  virtual QString GetAuthor() const = 0;
  virtual QString GetPublisher() const = 0;
  virtual IGPImage GetIcon() const = 0;
  virtual void SetIcon(const IGPImage &value) = 0;
  virtual IGPImage GetGlyph() const = 0;
  virtual void SetGlyph(const IGPImage &value) = 0;
  virtual IGPImage GetSource() const = 0;
  virtual void SetSource(const IGPImage &value) = 0;
  virtual IGPImage GetDest() const = 0;
  virtual void SetDest(const IGPImage &value) = 0;
  virtual IGPImage GetOriginal() const = 0;
  virtual void SetOriginal(const IGPImage &value) = 0;
  virtual bool GetInteractive() const = 0;
  virtual void SetInteractive(bool value) = 0;
  virtual TIPAParams &GetParams() = 0;
  virtual void SetParams(const TIPAParams &value) = 0;
  virtual int GetParamscount() const = 0;
  virtual bool GetParamsChanged() const = 0;
  virtual void SetParamsChanged(bool value) = 0;
  virtual bool GetPreview() const = 0;
  virtual void SetPreview(bool value) = 0;
  virtual TOnPreview GetOnPreview() const = 0;
  virtual void SetOnPreview(TOnPreview value) = 0;
  virtual void ConfigDialog() = 0;
  virtual void DoPreview() = 0;
  virtual void Execute() = 0;
};

// The common base of every built-in item.
// What the macros of an item's parameters refer to besides the picture's own EXIF: the photo's
// file and its number in the run (0 numbers nothing).
struct TChainMacroFacts {
  QString SourcePath;
  int Counter = 0;
};

class TImageProcessItem : public IImageProcessItem {
public:
  // AOwner is the owner window (may be null); the parameter dialog is its child.
  explicit TImageProcessItem(QObject *AOwner);
  ~TImageProcessItem() override;
  TImageProcessItem(const TImageProcessItem &) = delete;
  TImageProcessItem &operator=(const TImageProcessItem &) = delete;

  bool GetEnabled() const override { return FEnabled; }
  void SetEnabled(bool value) override { FEnabled = value; }
  QString GetName() const override { return FName; }
  QString GetDesccription() const override { return FDescription; }
  QString GetCatagory() const override { return FCatagory; }
  QString GetSubCatagory() const override { return FSubCatagory; }
  QString GetAuthor() const override { return FAuthor; }
  QString GetPublisher() const override { return FPublisher; }
  IGPImage GetIcon() const override { return FIcon; }
  void SetIcon(const IGPImage &value) override { FIcon = value; }
  IGPImage GetGlyph() const override { return FGlyph; }
  void SetGlyph(const IGPImage &value) override { FGlyph = value; }
  IGPImage GetSource() const override { return FSource; }
  void SetSource(const IGPImage &value) override { FSource = value; }
  IGPImage GetDest() const override { return FDest; }
  void SetDest(const IGPImage &value) override { FDest = value; }
  // The backup picture when the item is marked modified, otherwise the source.
  IGPImage GetOriginal() const override { return FModified ? FBackup : FSource; }
  void SetOriginal(const IGPImage &value) override { FBackup = value; }
  bool GetInteractive() const override { return FInteractive; }
  void SetInteractive(bool value) override { FInteractive = value; }
  // The array itself: callers may change values in place.
  TIPAParams &GetParams() override { return FParams; }
  const TIPAParams &Params() const { return FParams; }
  // Copies Id, Name and Value of each entry; kinds, limits and pick lists stay.
  void SetParams(const TIPAParams &value) override;
  int GetParamscount() const override { return FParamsCount; }
  bool GetParamsChanged() const override { return FParamsChanged; }
  void SetParamsChanged(bool value) override { FParamsChanged = value; }
  bool GetPreview() const override { return FIsPreview; }
  void SetPreview(bool value) override { FIsPreview = value; }
  TOnPreview GetOnPreview() const override { return FOnPreview; }
  void SetOnPreview(TOnPreview value) override { FOnPreview = std::move(value); }
  bool Modified() const { return FModified; }
  void SetModified(bool value) { FModified = value; }
  QObject *Parent() const { return FParent; }

  // Shows the parameter dialog through the dialog host (nothing without a host or parameters).
  void ConfigDialog() override;
  // Handler of the dialog's Preview check box.
  virtual void IsPreview();
  // Handler of a row's edit button.
  virtual void EditButtonClick();
  // Handler of the dialog's row validation, for grid row ARow (parameter ARow - 1).
  void OnValidate(int ARow, const QString &KeyName, const QString &KeyValue);
  // Runs the item once on the source and hands the result to OnPreview; while the generic
  // dialog is open the row texts are tried and the parameters restored afterwards.
  void DoPreview() override;
  // Does nothing; items override it.
  void Execute() override {}
  // What the item needs that is not there (a file its parameters name), each with what the
  // item does instead; none by default.
  virtual QStringList ResourceProblems() const { return {}; }

  // Gives the target bitmap all of the source's metadata (CopyItemMetadata).
  void CopyPropertyItems(TGPImage &target) const;

  // The generator of random numbers (the caller's, or the thread's own when none is set).
  void SetRandomSource(TRandomSource *source) { FRandom = source; }
  TRandomSource &Random() const { return FRandom ? *FRandom : ThreadRandom(); }

  // The photo a chain runs for, which macros in parameters name; null outside a run.
  void SetMacroFacts(const TChainMacroFacts *facts) { FMacroFacts = facts; }
  // The text with the macros expanded as a watermark text expands them: the source's EXIF
  // values, and the photo's file and number when the chain runs for one.
  QString ExpandedMacros(const QString &text) const;

  // The open dialog, or null.
  IItemDialog *Dialog() const { return FDialog; }

  // The hook told of every parameter the readers look up (none by default).
  void SetOnParamRead(TOnParamRead value) { FOnParamRead = std::move(value); }

protected:
  // Sets name, description and the parameters from their declarations (all untranslated), and
  // keeps the keys the readers look up. Two declarations under one name raise ETessellaError.
  void DeclareItem(const char *name, std::initializer_list<TParamDecl> params) {
    DeclareItem(name, std::span<const TParamDecl>(params.begin(), params.size()));
  }
  void DeclareItem(const char *name, std::span<const TParamDecl> params);
  void SetCategory(const char *category);

  // The parameter declared under the key (ETessellaError when none is, or when the array has
  // become shorter than the declarations).
  TIPAParamItem &Param(TParamKey key);
  const TIPAParamItem &Param(TParamKey key) const;

  // Parameter values with the usual conversions. ParamBool accepts true/false values and the
  // texts "True"/"False"; another text raises ETessellaError.
  int ParamInt(TParamKey key) const;
  float ParamFloat(TParamKey key) const;
  bool ParamBool(TParamKey key) const;
  QString ParamText(TParamKey key) const;
  TColor ParamColor(TParamKey key) const;

  QString FName;
  QString FDescription;
  QString FCatagory;
  QString FSubCatagory;
  QString FAuthor;
  QString FPublisher;
  QObject *FParent = nullptr;
  bool FEnabled = false;
  bool FInteractive = false;
  IGPImage FGlyph;
  IGPImage FIcon;
  TIPAParams FParams;
  int FParamsCount = 0;
  bool FParamsChanged = false;
  IGPImage FSource;
  IGPImage FDest;
  bool FModified = false;
  IGPImage FBackup;
  IItemDialog *FDialog = nullptr;
  bool FIsPreview = true;
  TOnPreview FOnPreview;
  TRandomSource *FRandom = nullptr;
  const TChainMacroFacts *FMacroFacts = nullptr;

private:
  // The position of the parameter declared under the key.
  int ParamIndex(TParamKey key) const;

  std::vector<const char *> FParamKeys; // the declared names, in declaration order
  TOnParamRead FOnParamRead;
};

// The four category bases: each fills the category texts.
class TImageProcessBasicBase : public TImageProcessItem {
public:
  explicit TImageProcessBasicBase(QObject *AOwner);
};
class TImageProcessEffectBase : public TImageProcessItem {
public:
  explicit TImageProcessEffectBase(QObject *AOwner);
};
class TImageProcessFrameBase : public TImageProcessItem {
public:
  explicit TImageProcessFrameBase(QObject *AOwner);
};
class TImageProcessWidgetBase : public TImageProcessItem {
public:
  explicit TImageProcessWidgetBase(QObject *AOwner);
};

// The value of a Boolean parameter, held as a flag or as a text the dialog or the command line
// gave (1, 0, true, false in any case; another text is false).
bool BoolParamValue(const QVariant &value);

// Text of a parameter value as the dialog shows it.
QString ParamValueText(const TIPAParamItem &param);

// Applies a text to a parameter as the dialog does on OK: empty text and "-" are ignored;
// integers and floats take the converted value limited to Min..Max (text that does not convert
// is ignored); Booleans take "True" or "False" from the words TextToBool reads (other text is
// ignored); other kinds take the text, restricted to the pick list (ignoring case) when there
// is one.
void ApplyParamText(TIPAParamItem &param, const QString &text);

// The row check made when the user leaves an edited row.
struct TRowValidation {
  QString Text;           // the text the row shows afterwards
  QString ErrorMessage;   // a conversion error to report (the row keeps its text)
};
TRowValidation ValidateParamRow(const TIPAParamItem &param, const QString &text);

} // namespace tessella
