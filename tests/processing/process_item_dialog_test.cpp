// The parameter dialog as the engine drives it: texts applied on OK, rows checked when left,
// Cancel and the live preview leaving the values as they were.
#include "core/base/errors.h"
#include "core/base/translate.h"
#include "core/config/folders.h"
#include "core/config/ini_file.h"
#include "processing/basic/basic_items.h"
#include "processing/chain_file.h"
#include "processing/dialog_host.h"
#include "processing/widgets/widget_items.h"
#include "support/environment_scope.h"

#include <QFile>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

using namespace tessella;

namespace {

constexpr TParamKey kF{"F"}, kI{"I"}, kFlip{"Flip"}, kFree{"Free"}, kB{"B"}, kC{"C"};

// The pick list for the text cases; it is also what the Flip item's drop-down is expected to
// offer.
const QStringList kFlipList = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("XY")};

TEST(ApplyParamText, LimitsConvertsOrKeeps) {
  struct Case {
    TParamDecl Decl;
    QString Text;
    QVariant Expected;
  };
  // Numbers clamp to their limits: 1e6 becomes 256, 1000 becomes 500 and -7 becomes 0. Text that
  // is not a number of the parameter's kind keeps the old value: "abc", "12.5" for an integer, ""
  // and "-". A pick-list entry is kept as typed when it matches in another case ("xy"), otherwise
  // the old value stays. Booleans become "True"/"False" text from "1" or any case of "false",
  // while "yes" and "2" leave the old bool untouched.
  const Case cases[] = {
      {FloatParam(kF, 3, 0, 256), "abc", 3.0},
      {FloatParam(kF, 3, 0, 256), "2.5", 2.5},
      {FloatParam(kF, 3, 0, 256), "1e6", 256.0},
      {IntParam(kI, 10, 0, 500), "1000", 500},
      {IntParam(kI, 10, 0, 500), "-7", 0},
      {IntParam(kI, 10, 0, 500), "12.5", 10},
      {IntParam(kI, 10, 0, 500), "", 10},
      {IntParam(kI, 10, 0, 500), "-", 10},
      {TextParam(kFlip, "X", kFlipList), "xy", QStringLiteral("xy")},
      {TextParam(kFlip, "X", kFlipList), "Z", QStringLiteral("X")},
      {TextParam(kFree, "a"), "anything", QStringLiteral("anything")},
      {BoolParam(kB, true), "False", QStringLiteral("False")},
      {BoolParam(kB, false), "1", QStringLiteral("True")},
      {BoolParam(kB, true), "FALSE", QStringLiteral("False")},
      {BoolParam(kB, true), "yes", true},
      {BoolParam(kB, true), "2", true},
      {ColorParam(kC, 0), "clRed", QStringLiteral("clRed")},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    TIPAParamItem param = DeclaredParam(cases[i].Decl, 0);
    ApplyParamText(param, cases[i].Text);
    EXPECT_EQ(param.Value, cases[i].Expected) << param.Value.toString().toStdString();
  }
}

TEST(ValidateParamRow, NormalisesColoursLimitsIntegersRevertsPickLists) {
  struct Case {
    TParamDecl Decl;
    QString Text;
    QString Shown;
    bool Error;
  };
  // Colours come back as upper-case #RRGGBB, and an unreadable hex code shows "None". Integers are
  // clamped in the shown text, while a non-number keeps its text and raises the one error. A
  // pick-list miss reverts to the default. A float above its limit ("999" against 256) is shown
  // unchanged and without error.
  const Case cases[] = {
      {ColorParam(kC, 0), "clRed", "#FF0000", false},
      {ColorParam(kC, 0), "#ghijkl", "None", false},
      {ColorParam(kC, 0), "#00ff80", "#00FF80", false},
      {IntParam(kI, 10, 0, 500), "1000", "500", false},
      {IntParam(kI, 10, 0, 500), "abc", "abc", true},
      {TextParam(kFlip, "X", kFlipList), "xz", "X", false},
      {TextParam(kFlip, "X", kFlipList), "xy", "xy", false},
      {FloatParam(kF, 3, 0, 256), "999", "999", false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const TRowValidation result = ValidateParamRow(DeclaredParam(cases[i].Decl, 0), cases[i].Text);
    EXPECT_EQ(result.Text, cases[i].Shown);
    EXPECT_EQ(result.ErrorMessage.isEmpty(), !cases[i].Error);
  }
}

// A dialog that plays the user: row edits and the OK/Cancel answer are given up front; the
// script runs while the dialog is "shown".
class TScriptedDialog : public IParamDialog {
public:
  // The script runs while the dialog counts as shown, then Accept stands in for the user's OK
  // (true) or Cancel (false).
  bool ShowModal() override {
    if (Script)
      Script(*this);
    return Accept;
  }
  void SetCaption(const QString &caption) override { Caption = caption; }
  bool PreviewChecked() const override { return Preview; }
  void AddRow(const QString &key, const QString &value, const TParamRowEditor &editor) override {
    Keys << key;
    Texts << value;
    Editors.push_back(editor);
  }
  // Rows are numbered from 1, as the engine passes them, so both row accessors shift by one into
  // Texts.
  QString RowText(int row) const override { return Texts.value(row - 1); }
  void SetRowText(int row, const QString &text) override { Texts[row - 1] = text; }
  // Rows are found by their shown key; an unknown key gives indexOf -1, and value turns that into
  // an empty string.
  QString ValueOf(const QString &key) const override { return Texts.value(Keys.indexOf(key)); }
  int CurrentRow() const override { return Current; }
  // The colour chooser always answers pure blue, whatever colour it starts from, which is why the
  // edit-button test expects "#0000FF".
  std::optional<TColor> ChooseColor(TColor) override { return RGBToColor(0, 0, 255); }
  void ShowError(const QString &message) override { Errors << message; }

  std::function<void(TScriptedDialog &)> Script;
  bool Accept = false;
  bool Preview = false;
  int Current = 1;
  QString Caption;
  QStringList Keys, Texts, Errors;
  std::vector<TParamRowEditor> Editors;
};

// The host installs itself as the global dialog host for its lifetime and removes itself on
// destruction. Each dialog gets copies of Script, Accept and Preview when it is created, so they
// must be set before ConfigDialog.
class TScriptedDialogHost : public IDialogHost {
public:
  TScriptedDialogHost() { SetDialogHost(this); }
  ~TScriptedDialogHost() override { SetDialogHost(nullptr); }
  std::unique_ptr<IParamDialog> CreateParamDialog(TImageProcessItem &, QObject *) override {
    auto dialog = std::make_unique<TScriptedDialog>();
    dialog->Script = Script;
    dialog->Accept = Accept;
    dialog->Preview = Preview;
    return dialog;
  }
  std::function<void(TScriptedDialog &)> Script;
  bool Accept = false;
  bool Preview = false;
};

struct DialogFixture : ::testing::Test {
  TScriptedDialogHost Host;
  TImageProcessCrop Crop{nullptr};
  std::vector<QSize> Previews;

  void SetUp() override {
    Crop.SetSource(CreateBitmap(400, 400));
    // A null preview image is recorded as an empty size, so a preview that produced nothing still
    // counts.
    Crop.SetOnPreview([this](const IGPImage &image, uint32_t) {
      Previews.push_back(image ? QSize(image->Width(), image->Height()) : QSize());
    });
  }
  int Value(int index) { return Crop.GetParams()[size_t(index)].Value.toInt(); }
};

TEST_F(DialogFixture, CancelAfterPreviewLeavesEveryValue) {
  Host.Preview = true;
  // The rows are x, y, width and height, and row 3 is parameter index 2. Previewing a width of 120
  // on the 400 x 400 source gives 120 x 300, yet the stored width must still read 300 afterwards.
  Host.Script = [this](TScriptedDialog &dialog) {
    EXPECT_EQ(dialog.Caption, QStringLiteral("Crop Image - Setting"));
    EXPECT_EQ(dialog.Texts, QStringList({"0", "0", "300", "300"}));
    dialog.SetRowText(3, QStringLiteral("120"));
    Crop.DoPreview(); // the grid's text change
    EXPECT_EQ(Value(2), 300) << "the preview must restore the values";
  };
  Crop.ConfigDialog();
  ASSERT_EQ(Previews.size(), 1u);
  EXPECT_EQ(Previews[0], QSize(120, 300));
  EXPECT_EQ(Value(2), 300);
  EXPECT_FALSE(Crop.GetParamsChanged());
  // The ticked preview box is remembered after Cancel, and the dialog is released once it has
  // closed.
  EXPECT_TRUE(Crop.GetPreview());
  EXPECT_EQ(Crop.Dialog(), nullptr);
}

TEST_F(DialogFixture, OkAppliesRowsAndMarksChangedEvenWithoutChanges) {
  Host.Accept = true;
  // With no script, OK alone marks the parameters changed; the flag is cleared so the second run
  // shows its own effect.
  Crop.ConfigDialog();
  EXPECT_TRUE(Crop.GetParamsChanged());
  Crop.SetParamsChanged(false);
  // Leaving each row validates it. 1000 is inside 1..8192 and stays; 9000 is clamped to 8192;
  // "abc" raises one error but keeps its text, so OK later leaves that value at 0.
  Host.Script = [this](TScriptedDialog &dialog) {
    dialog.SetRowText(3, QStringLiteral("1000"));
    Crop.OnValidate(3, dialog.Keys[2], dialog.Texts[2]);
    EXPECT_EQ(dialog.Texts[2], QStringLiteral("1000")) << "within 1..8192";
    dialog.SetRowText(1, QStringLiteral("9000"));
    Crop.OnValidate(1, dialog.Keys[0], dialog.Texts[0]);
    EXPECT_EQ(dialog.Texts[0], QStringLiteral("8192"));
    dialog.SetRowText(2, QStringLiteral("abc"));
    Crop.OnValidate(2, dialog.Keys[1], dialog.Texts[1]);
    EXPECT_EQ(dialog.Errors.size(), 1);
    EXPECT_EQ(dialog.Texts[1], QStringLiteral("abc"));
  };
  Crop.ConfigDialog();
  EXPECT_EQ(Value(0), 8192);
  EXPECT_EQ(Value(1), 0) << "text that does not convert keeps the value";
  EXPECT_EQ(Value(2), 1000);
  EXPECT_TRUE(Crop.GetParamsChanged());
}

TEST_F(DialogFixture, PreviewBoxAndEditButton) {
  TImageProcessExtend extend(nullptr);
  extend.SetSource(CreateBitmap(10, 10));
  // Tick 0 is recorded as height 0, so the first entry shows the unticked preview.
  extend.SetOnPreview([this](const IGPImage &image, uint32_t tick) {
    Previews.push_back(QSize(image->Width(), tick == 0 ? 0 : image->Height()));
  });
  Host.Script = [&](TScriptedDialog &dialog) {
    EXPECT_TRUE(dialog.Editors[0].EditButton);
    // Row 7 is CanvasColor, Texts index 6, and the edit button writes the chooser's blue into it.
    dialog.Current = 7; // "CanvasColor"
    extend.EditButtonClick();
    EXPECT_EQ(dialog.Texts[6], QStringLiteral("#0000FF"));
    dialog.Preview = false;
    extend.IsPreview(); // unticked: the unprocessed source, tick 0
    dialog.Preview = true;
    dialog.SetRowText(1, QStringLiteral("5"));
    // With the box ticked and a top width of 5, the 10 x 10 source previews as 10 x 15.
    extend.IsPreview();
  };
  extend.ConfigDialog();
  ASSERT_EQ(Previews.size(), 2u);
  EXPECT_EQ(Previews[0], QSize(10, 0));
  EXPECT_EQ(Previews[1], QSize(10, 15));
  // The dialog was cancelled, since Accept defaults to false, so the edited top width is not
  // applied.
  EXPECT_EQ(extend.GetParams()[0].Value.toInt(), 0);
}

TEST(ParamDialog, RowEditorsFollowKinds) {
  TScriptedDialogHost host;
  std::vector<TParamRowEditor> editors;
  // Each dialog replaces editors, so after Blur it holds Blur's two rows. The second row is
  // read-only with only True and False on offer.
  host.Script = [&](TScriptedDialog &dialog) { editors = dialog.Editors; };
  TImageProcessFlip flip(nullptr);
  flip.ConfigDialog();
  ASSERT_EQ(editors.size(), 1u);
  EXPECT_TRUE(editors[0].DropDown);
  EXPECT_FALSE(editors[0].ReadOnly);
  EXPECT_EQ(editors[0].Items, kFlipList);
  TImageProcessBlur blur(nullptr);
  blur.ConfigDialog();
  ASSERT_EQ(editors.size(), 2u);
  EXPECT_TRUE(editors[1].ReadOnly);
  EXPECT_EQ(editors[1].Items, QStringList({"True", "False"}));
}

// The dialog and the errors speak German, while the chain file keeps the English names that
// every language reads.
TEST(ParamDialog, ShowsTranslatedNamesWhileTheChainFileKeepsEnglishOnes) {
  const testsupport::TLocaleScope german(testsupport::kGermanLocale);
  TScriptedDialogHost host;
  host.Accept = true;
  host.Script = [](TScriptedDialog &dialog) {
    EXPECT_EQ(dialog.Caption.toStdString(), "Leinwand erweitern – Einstellungen");
    EXPECT_EQ(dialog.Keys.mid(0, 2).join('|').toStdString(), "Breite oben|Breite unten");
    dialog.SetRowText(1, QStringLiteral("7"));
  };
  TProcessChain chain;
  chain.push_back(std::make_unique<TImageProcessExtend>(nullptr));
  chain.push_back(std::make_unique<TImageProcessWidgetBarCode1D>(nullptr));
  // The scripted edit reaches TopWidth only because ConfigDialog matches rows by their translated
  // keys.
  chain[0]->ConfigDialog();
  EXPECT_EQ(chain[0]->GetParams()[0].Value.toInt(), 7) << "the row is found by its shown key";

  const QString name = QStringLiteral("unit-test-chain-german.ipa");
  SaveChain(name, &chain);
  const TIniFile ini(ChainFilePath(name));
  // Sections and keys are written under the English names even though the dialog was in German.
  EXPECT_EQ(ini.ReadSections(), QStringList({"Order", "Extend Canvas", "BarCode"}));
  EXPECT_EQ(ini.ReadInteger(QStringLiteral("Extend Canvas"), QStringLiteral("TopWidth"), -1), 7);
  QFile::remove(ChainFilePath(name));

  // Only the barcode runs. Its three-digit Data fails EAN-13's length check, and the error text
  // comes out translated.
  chain[0]->SetEnabled(false);
  chain[1]->SetEnabled(true);
  chain[1]->GetParams()[0].Value = QStringLiteral("123"); // Data
  IGPImage image = CreateBitmap(40, 40);
  try {
    RunChain(image, &chain);
    ADD_FAILURE() << "EAN-13 data of three digits must be refused";
  } catch (const ETessellaError &e) {
    EXPECT_EQ(std::string(e.what()),
              "Strichcode: EEAN13-1: Ungültige Datenlänge. (Die Länge muss 12 oder 13 sein)");
  }
}

// With no host installed, ConfigDialog does nothing; an item with no parameters opens no dialog
// even when the host would answer OK.
TEST(ParamDialog, NothingWithoutHostOrParameters) {
  TImageProcessCrop crop(nullptr);
  crop.ConfigDialog(); // no host installed
  EXPECT_FALSE(crop.GetParamsChanged());
  TScriptedDialogHost host;
  host.Accept = true;
  TImageProcessColorInvert invert(nullptr);
  invert.ConfigDialog();
  EXPECT_FALSE(invert.GetParamsChanged());
}

// SetParams copies only Id, Name and Value, so the declared Max 8192 and the integer kind survive.
TEST(ProcessItem, SetParamsCopiesOnlyIdNameAndValue) {
  TImageProcessCrop crop(nullptr);
  TIPAParams changed = crop.GetParams();
  changed[2].Value = 42;
  changed[2].Max = 50;
  changed[2].Data = pkText;
  crop.SetParams(changed);
  EXPECT_EQ(crop.GetParams()[2].Value.toInt(), 42);
  EXPECT_EQ(crop.GetParams()[2].Max.toInt(), 8192);
  EXPECT_EQ(crop.GetParams()[2].Data, uint32_t(pkInteger));
}

// GetOriginal gives the source until the item is marked modified, and only then the stored backup.
TEST(ProcessItem, OriginalIsBackupOnlyWhenModified) {
  TImageProcessCrop crop(nullptr);
  const IGPImage source = CreateBitmap(2, 2), backup = CreateBitmap(3, 3);
  crop.SetSource(source);
  crop.SetOriginal(backup);
  EXPECT_EQ(crop.GetOriginal(), source);
  crop.SetModified(true);
  EXPECT_EQ(crop.GetOriginal(), backup);
}

TEST(ProcessItem, CategoryTextsAndCompoundNames) {
  TImageProcessExtend extend(nullptr);
  EXPECT_EQ(extend.GetCatagory(), QStringLiteral("Basic"));
  EXPECT_EQ(extend.GetSubCatagory(), QStringLiteral("Base"));
  EXPECT_EQ(extend.GetAuthor(), QStringLiteral("Brevant"));
  EXPECT_EQ(extend.GetDesccription(), extend.GetName());
  QStringList names;
  for (const TIPAParamItem &p : extend.Params())
    names << p.Name;
  EXPECT_EQ(names, QStringList({"TopWidth", "BottomWidth", "LeftWidth", "RightWidth",
                                "InnerEdgeWidth", "OuterEdgeWidth", "CanvasColor",
                                "InnerEdgeColor", "OuterEdgeColor"}));
  // The canvas colour defaults to white, and each parameter's Id is its position in the
  // declaration.
  EXPECT_EQ(extend.Params()[6].Value.toString(), QStringLiteral("#FFFFFF"));
  EXPECT_EQ(extend.Params()[8].Id, 8);
}

} // namespace
