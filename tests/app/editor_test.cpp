// The watermark editor: what its controls copy into the model and back, through a saved file
// and a restart; the drawn lists, colour pickers, anchors, tabs, hints and element lists.
#include "app_fixture.h"

#include "app/editor/color_button.h"
#include "app/editor/hints.h"
#include "app/editor/text_page.h"
#include "core/config/folders.h"
#include "core/config/ini_file.h"
#include "core/config/locate_resource.h"
#include "support/test_support.h"
#include "watermark/wmt_file.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QSlider>
#include <QSpinBox>
#include <functional>

using namespace tessella;
using namespace tessella::apptest;

namespace {

// Each case starts with the base fixture set up, a program folder made and the editor window open,
// so Find can reach every control by its object name.
class EditorFixture : public AppFixture {
protected:
  void SetUp() override {
    AppFixture::SetUp();
    MakeProgramFolder(true);
    Open();
  }
  // QAbstractButton::click emits the same signals as a user's click and toggles a checkable
  // button, so the editor's own handlers run.
  void Click(const char *button) { Find<QAbstractButton>(button)->click(); }
  // Tab buttons are named "<set>_<index>": ChooseTab("tsWatermarkMode", 1) clicks
  // "tsWatermarkMode_1". The temporary QByteArray from toLatin1 lives to the end of the full
  // expression, so the pointer passed to Click stays valid for the call.
  void ChooseTab(const char *tabSet, int index) {
    Click(QStringLiteral("%1_%2").arg(QLatin1String(tabSet)).arg(index).toLatin1().constData());
  }
  app::TColorButton *Color(const char *name) { return Find<app::TColorButton>(name); }
};

// One control of the editor: how a test sets it (as a user would) and reads it back.
struct TControlCase {
  // The object name Find looks up, also printed when a comparison fails.
  const char *Name;
  // Changes the widget through its public setter or by input, so the editor's signal handlers copy
  // the value into the model.
  std::function<void(QWidget *)> Set;
  // Gives every kind of control a QString, so text, numbers, flags and colours fit in one
  // QStringList and compare alike.
  std::function<QString(QWidget *)> Read;
};

// setValue emits valueChanged only when the value differs, which the distinct values in the case
// lists make sure of.
TControlCase Slider(const char *name, int value) {
  return {name, [value](QWidget *w) { static_cast<QSlider *>(w)->setValue(value); },
          [](QWidget *w) { return QString::number(static_cast<QSlider *>(w)->value()); }};
}
// Clicking toggles from whatever the editor loaded rather than forcing a state, so expected values
// are read back after Set, never fixed in advance; Read gives "1" or "0".
TControlCase Check(const char *name) {
  return {name, [](QWidget *w) { static_cast<QAbstractButton *>(w)->click(); },
          [](QWidget *w) { return QString::number(static_cast<QAbstractButton *>(w)->isChecked()); }};
}
// Replaces what the edit holds by typing, as a user does: select all, then the keys.
void TypeInto(QLineEdit *edit, const char *text) {
  // Focus first so the key events reach the edit as they would from a user.
  edit->setFocus();
  // Without the selection the keys would be inserted at the cursor and add to the old text instead
  // of replacing it.
  edit->selectAll();
  // Key events, unlike setText, go through the edit's validator and the signals fired by typing.
  QTest::keyClicks(edit, QLatin1String(text));
}

// The text is kept as a const char*, which is only safe because every caller passes a string
// literal with static storage.
TControlCase Edit(const char *name, const char *text) {
  return {name,
          [text](QWidget *w) { TypeInto(static_cast<QLineEdit *>(w), text); },
          [](QWidget *w) { return static_cast<QLineEdit *>(w)->text(); }};
}
TControlCase Spin(const char *name, int value) {
  return {name, [value](QWidget *w) { static_cast<QSpinBox *>(w)->setValue(value); },
          [](QWidget *w) { return QString::number(static_cast<QSpinBox *>(w)->value()); }};
}
// Read reports currentIndex, so a combo that shows no entry reads as "-1".
TControlCase Entry(const char *name, int index) {
  return {name,
          [index](QWidget *w) {
            ChooseEntry(static_cast<QComboBox *>(w), index);
          },
          [](QWidget *w) { return QString::number(static_cast<QComboBox *>(w)->currentIndex()); }};
}
// Read prints the TColor as a number, so kColorNone round-trips as its stored value rather than as
// a displayed name.
TControlCase Colour(const char *name, TColor color) {
  return {name, [color](QWidget *w) { static_cast<app::TColorButton *>(w)->ChooseColor(color); },
          [](QWidget *w) { return QString::number(static_cast<app::TColorButton *>(w)->Color()); }};
}

// Controls shared by both element kinds, then those of one kind.
std::vector<TControlCase> PlacementCases(int shift) {
  return {Slider("trackbarOpaque", 40 + shift), Slider("trackbarRotate", -30 - shift),
          Slider("trackbarScale", 150 + shift), Check("chkTiled"),
          Check("chkProcessed"),               Check("btnPosTopRight"),
          Edit("edPosHMargin", "12"),          Edit("edPosVMargin", "34"),
          Edit("edPosHOffset", "56"),          Edit("edPosVOffset", "78")};
}

std::vector<TControlCase> TextCases() {
  // The placement cases come first; save and restart compare by position, so Read must run over
  // the cases in the same order as Set.
  auto cases = PlacementCases(0);
  // Besides the text style, the list covers output options (metadata, size, quality, rename rule,
  // format, resize), so these must also be saved and restored.
  const std::vector<TControlCase> style = {
      Colour("btnWatermarkTextFG", RGBToColor(0x12, 0x34, 0x56)),
      Colour("btnWatermarkTextBG", RGBToColor(0xaa, 0xbb, 0xcc)),
      Check("chkWatermarkTextGlow"),
      Check("chkWatermarkTextWarp"),
      Colour("btnWatermarkTextGradient", RGBToColor(1, 2, 3)),
      Entry("cbbWatermarkTextGradientMode", 5),
      Slider("trackbarWatermarkTextGradientA", 61),
      Colour("btnWatermarkTextOutline", RGBToColor(4, 5, 6)),
      Entry("cbbWatermarkTextOutlineW", 7),
      Slider("trackbarWatermarkTextOutlineA", 62),
      Colour("btnWatermarkTextShadow", RGBToColor(7, 8, 9)),
      Entry("cbbWatermarkTextShadowW", 3),
      Slider("trackbarWatermarkTextShadowA", 63),
      Edit("edWatermarkCaption", "Round trip"),
      Check("chkOutputExif"),
      Check("chkStripGps"),
      Check("chkKeepCopyright"),
      Check("chkConvertSrgb"),
      Spin("edMaxSize", 250),
      Slider("trackbarJPEGQ", 42),
      Edit("edOutputRenameRule", "<name/>-rt<ext/>"),
      Entry("cbbOutputFormat", 1),
      Entry("cbbResizeKind", 1),
      Spin("edResizeWidth", 1600),
      Spin("edResizeHeight", 900),
      Check("chkResizeEnlarge"),
  };
  // Appended after the placement cases, keeping one fixed order for Set, Read and the checks after
  // the restart.
  cases.insert(cases.end(), style.begin(), style.end());
  return cases;
}

std::vector<TControlCase> ImageCases() {
  auto cases = PlacementCases(7);
  cases.push_back(Colour("btnWatermarkImageFG", RGBToColor(0x10, 0x20, 0x30)));
  // The image background is set to kColorNone, so the "no colour" value must also survive a save.
  cases.push_back(Colour("btnWatermarkImageBG", kColorNone));
  // The image is sized in percent: the margin edits then hold percentages.
  cases.push_back(Entry("cbbSizeUnit", 2));
  // Typed after the unit switch, so it holds a percentage.
  cases.push_back(Edit("edPosRelSize", "12.5"));
  // edPosVOffset is set a second time; every Read runs after every Set, so both entries record the
  // final "-3.25", and so does any placement edit the unit switch rewrote.
  cases.push_back(Edit("edPosVOffset", "-3.25"));
  return cases;
}

TEST_F(EditorFixture, EveryEditorFieldSurvivesSaveAndRestart) {
  // The case starts from the bundled default in text mode; the text cases below act on its current
  // text element.
  ASSERT_EQ(Form->Binding().WatermarkDrawMode, wmtText);
  ASSERT_GE(Form->TextIndex(), 0) << "the bundled default watermark has a text";
  const auto textCases = TextCases();
  for (const TControlCase &c : textCases)
    c.Set(Find<QWidget>(c.Name));
  // The font answer is queued before the font button is clicked; after the restart the text page
  // must report the same family, size, weight and slant.
  Questions.Fonts.push_back(QFont(QStringLiteral("DejaVu Serif"), 17, QFont::Bold, true));
  Click("btnWatermarkTextFont");
  QStringList textValues;
  for (const TControlCase &c : textCases)
    textValues << c.Read(Find<QWidget>(c.Name));
  // Saves the text element before switching mode, since the image steps below change the same
  // shared placement controls.
  Click("btnWatermarkSave");

  ChooseTab("tsWatermarkMode", 1);
  ASSERT_EQ(Form->Binding().WatermarkDrawMode, wmtImage);
  // An image element is added and named before its controls are set, so the image cases act on
  // that element.
  Click("btnWatermarkImageAdd");
  Find<QComboBox>("cbbWatermarkImage")->setEditText("logo.png");
  Click("btnWatermarkImageOk");
  const auto imageCases = ImageCases();
  for (const TControlCase &c : imageCases)
    c.Set(Find<QWidget>(c.Name));
  QStringList imageValues;
  for (const TControlCase &c : imageCases)
    imageValues << c.Read(Find<QWidget>(c.Name));
  ChooseTab("tsWatermarkMode", 0); // the catalogue follows the mode tab
  Click("btnWatermarkSave");

  // The values are checked against the file as read again, not against the widgets that were
  // edited.
  Open(); // a restart reads the file again
  Form->SelectSavedWatermark(); // the watermark's own output values, not the settings file's
  // Compared position by position with the values recorded before saving; a failure prints the
  // control's name.
  for (int i = 0; i < int(textCases.size()); ++i)
    EXPECT_EQ(textCases[i].Read(Find<QWidget>(textCases[i].Name)), textValues[i]) << textCases[i].Name;
  const QFont font = Form->findChild<app::TTextPage *>()->Font();
  EXPECT_EQ(font.family(), "DejaVu Serif");
  EXPECT_EQ(font.pointSize(), 17);
  EXPECT_TRUE(font.bold() && font.italic());

  // The image element is checked only after switching back to image mode, where its controls are
  // shown.
  ChooseTab("tsWatermarkMode", 1);
  EXPECT_EQ(Find<QComboBox>("cbbWatermarkImage")->currentText(), "logo.png");
  for (int i = 0; i < int(imageCases.size()); ++i)
    EXPECT_EQ(imageCases[i].Read(Find<QWidget>(imageCases[i].Name)), imageValues[i]) << imageCases[i].Name;
}

// Item-level fields are set on the model directly and have no control in the editor; copying the
// editor back must leave them, and the effects file, as they were.
TEST_F(EditorFixture, ItemLevelStyleFieldsAndTheEffectsChainStayAsTheyWere) {
  TWaterMarkItem &w = Form->Watermark();
  w.Glow = true;
  w.GradientM = 135;
  w.OutlineW = 9;
  w.FGA = 0.25f;
  w.AA = false;
  w.Process = QStringLiteral("effects.ipa");
  // Toggles only the current text element's glow; w.Glow was already true, so a copy that wrote
  // through to the item would not be caught here, but the other fields would.
  Click("chkWatermarkTextGlow"); // the element's glow changes, not the item's
  Form->EditorToCurrentWatermark();
  EXPECT_TRUE(w.Glow);
  EXPECT_EQ(w.GradientM, 135);
  EXPECT_EQ(w.OutlineW, 9);
  EXPECT_EQ(w.FGA, 0.25f);
  EXPECT_FALSE(w.AA);
  EXPECT_EQ(w.Process, "effects.ipa");
  EXPECT_TRUE(w.Texts[0]->Glow);
}

TEST_F(EditorFixture, AGradientAngleOutsideTheTableShowsNoEntryAndSavesAs90) {
  // The saved file is edited on disk and read back, which is how a value no combo entry holds gets
  // into the editor.
  TIniFile ini(WmtPath("default"));
  ini.WriteString("Text_0", "GradientM", "60");
  ASSERT_TRUE(ini.UpdateFile());
  Form->SelectSavedWatermark();
  // 60 has no entry in the angle combo, so it shows none, and the save then writes 90 in its
  // place.
  EXPECT_EQ(Find<QComboBox>("cbbWatermarkTextGradientMode")->currentIndex(), -1);
  Click("btnWatermarkSave");
  EXPECT_EQ(TIniFile(WmtPath("default")).ReadString("Text_0", "GradientM", {}), "90");
}

TEST_F(EditorFixture, DefaultColorIsStoredWithoutAlpha) {
  // Choosing no colour must store an alpha of 0.0, both in the file and in the model in memory.
  Color("btnWatermarkTextFG")->ChooseColor(kColorNone);
  Click("btnWatermarkSave");
  TWaterMarkItem saved;
  // Reads the file as saved, apart from the form's model.
  LoadWatermarkItem("default", &saved);
  ASSERT_EQ(saved.Texts.size(), 1u);
  EXPECT_EQ(saved.Texts[0]->FGA, 0.0f);
  EXPECT_EQ(Form->Watermark().Texts[0]->FGA, 0.0f);
}

TEST_F(EditorFixture, RemovingTheLastTextMakesThePreviousOneCurrent) {
  // A newly added text becomes current, index 1 after the bundled one.
  Click("btnWatermarkTextAdd");
  Find<QComboBox>("cbbWatermarkText")->setEditText("second");
  Click("btnWatermarkTextOk");
  ASSERT_EQ(Form->TextIndex(), 1);
  EXPECT_EQ(Form->Watermark().Texts[1]->Text, "second");
  Click("btnWatermarkTextRemove");
  EXPECT_EQ(Form->TextIndex(), 0);
  EXPECT_EQ(Form->Watermark().Texts.size(), 1u);
  // The default text "Tessella" becomes current again after the later one goes.
  EXPECT_EQ(Find<QComboBox>("cbbWatermarkText")->currentText(), "Tessella");
  Click("btnWatermarkTextRemove");
  // With no texts left the index is -1, not 0.
  EXPECT_EQ(Form->TextIndex(), -1);
  Click("btnWatermarkTextRemove"); // an empty list only clears the edit
  EXPECT_TRUE(Find<QComboBox>("cbbWatermarkText")->currentText().isEmpty());
}

TEST_F(EditorFixture, TheAboutTabOpensTheBoxAndKeepsThePreviousTab) {
  // Tab 4 opens the about box as a modal and turns back to the tab chosen before, here 3.
  ChooseTab("tsWatermarkOption", 3);
  ChooseTab("tsWatermarkOption", 4);
  EXPECT_EQ(Questions.Modals.size(), 1);
  EXPECT_TRUE(Find<QAbstractButton>("tsWatermarkOption_3")->isChecked());
  EXPECT_FALSE(Find<QAbstractButton>("tsWatermarkOption_4")->isChecked());
}

TEST_F(EditorFixture, AnchorButtonsActAsOneGroupWithRandomApart) {
  // Copies the editor into the model first, since the model's Location is only updated by
  // EditorToCurrentWatermark.
  auto location = [this] {
    Form->EditorToCurrentWatermark();
    return Form->Watermark().Texts[0]->Location;
  };
  Click("btnPosTopLeft");
  EXPECT_EQ(location(), ptTopLeft);
  // Random is not one of the ten grouped anchors: choosing it unchecks whichever anchor was down.
  Click("btnPosRandom");
  EXPECT_EQ(location(), ptRandom);
  EXPECT_FALSE(Find<QAbstractButton>("btnPosTopLeft")->isChecked());
  Click("btnPosRandom"); // none of the ten down: the centre
  EXPECT_EQ(location(), ptCenter);
  EXPECT_TRUE(Find<QAbstractButton>("btnPosCenter")->isChecked());
  EXPECT_TRUE(Find<QAbstractButton>("btnPosCenter")->icon().isNull()) << "the chosen one has no arrow";
  EXPECT_FALSE(Find<QAbstractButton>("btnPosTopLeft")->icon().isNull());
}

TEST_F(EditorFixture, HintsShowTheCurrentValues) {
  // Each hint begins with a "Current ..." line holding the value the control has now, a percent
  // for opacity and a plain number for the angle.
  Find<QSlider>("trackbarOpaque")->setValue(37);
  EXPECT_TRUE(app::HintFor(Find<QSlider>("trackbarOpaque")).startsWith("Current Opaque: 37%\n"));
  Find<QSlider>("trackbarRotate")->setValue(-15);
  EXPECT_TRUE(app::HintFor(Find<QSlider>("trackbarRotate")).startsWith("Current Angle: -15\n"));
  Color("btnWatermarkTextFG")->ChooseColor(RGBToColor(0xAB, 0x0C, 0xDE));
  // A colour's hint shows it as lowercase #rrggbb, or "Default Color" for kColorNone.
  EXPECT_TRUE(app::HintFor(Color("btnWatermarkTextFG")).startsWith("Current Color: #ab0cde\n"));
  Color("btnWatermarkTextFG")->ChooseColor(kColorNone);
  EXPECT_TRUE(app::HintFor(Color("btnWatermarkTextFG")).startsWith("Current Color: Default Color\n"));
  // Every format field takes the same value and %% becomes a percent sign: "%d%% of %s" with "5"
  // gives "5% of 5".
  EXPECT_EQ(app::FillHintFormat("%d%% of %s", "5"), "5% of 5");
}

TEST_F(EditorFixture, EveryControlHasAnAccessibleName) {
  for (QWidget *w : Form->findChildren<QWidget *>()) {
    // Buttons, sliders, combos and free line edits count as controls; a combo's own line edit is
    // left out, since it is the combo's child.
    const bool control = qobject_cast<QAbstractButton *>(w) || qobject_cast<QSlider *>(w) ||
                         qobject_cast<QComboBox *>(w) ||
                         (qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w->parentWidget()));
    // Children named with Qt's "qt_" prefix are skipped, so only the editor's own widgets are
    // checked.
    if (control && !w->objectName().startsWith("qt_")) {
      EXPECT_FALSE(w->accessibleName().isEmpty()) << qPrintable(w->objectName());
    }
  }
}

// One set of margin edits shows pixels or percentages by the unit; switching keeps both.
TEST_F(EditorFixture, SizeUnitSwitchesTheMarginEditsBetweenPixelsAndPercent) {
  auto *unit = Find<QComboBox>("cbbSizeUnit");
  auto *margin = Find<QLineEdit>("edPosHMargin");
  auto *width = Find<QLineEdit>("edPosRelSize");
  const auto choose = [unit](int index) { ChooseEntry(unit, index); };
  const auto type = [](QLineEdit *edit, const char *text) { TypeInto(edit, text); };
  // Copies the editor into the model before each read, so every check sees the values as they are
  // now.
  const auto element = [this]() -> const TWaterMarkText & {
    Form->EditorToCurrentWatermark();
    return *Form->Watermark().Texts[0];
  };
  // Typed while the unit is pixels, so 12 goes to the pixel margin.
  type(margin, "12");
  EXPECT_FALSE(width->isEnabled());
  // Entry 3 is the long-edge percent unit (checked below as suLongEdge); the margin edit then
  // shows the relative margin, still 0.
  choose(3);
  EXPECT_TRUE(width->isEnabled());
  EXPECT_EQ(margin->text(), "0");
  type(width, "20");
  type(margin, "2.5");
  EXPECT_EQ(element().SizeUnit, suLongEdge);
  EXPECT_EQ(element().RelSize, 20.0f);
  EXPECT_EQ(element().RelHMargin, 2.5f);
  // The pixel margin stays 12 while the relative one is edited; the two are kept apart.
  EXPECT_EQ(element().HMargin, 12);
  choose(0);
  // Back in pixels the same edit shows the kept pixel margin again.
  EXPECT_EQ(margin->text(), "12");
  EXPECT_FALSE(width->isEnabled());
  EXPECT_EQ(element().SizeUnit, suPixels);
  EXPECT_EQ(element().RelHMargin, 2.5f) << "kept for a switch back";
  // Entry 1 is another percent unit: it shows the same relative margin and width, which all
  // percent units share.
  choose(1);
  EXPECT_EQ(margin->text(), "2.5");
  EXPECT_EQ(width->text(), "20");
}

TEST_F(EditorFixture, SwitchingElementsKeepsTheEditsOfEach) {
  ChooseTab("tsWatermarkMode", 1);
  auto *list = Find<QComboBox>("cbbWatermarkImage");
  // Each added image becomes current, so after the loop the second one, index 1, is selected.
  for (const char *file : {"one.png", "two.png"}) {
    Click("btnWatermarkImageAdd");
    list->setEditText(QLatin1String(file));
    Click("btnWatermarkImageOk");
  }
  // These edits go to the second image, the current one.
  Find<QSlider>("trackbarOpaque")->setValue(21);
  Find<QLineEdit>("edWatermarkCaption")->setText("Caption kept");
  ASSERT_EQ(list->currentIndex(), 1);
  // Moving from the keyboard stores the edits into the second image before the first is loaded:
  // its opacity is 0.21 afterwards.
  QTest::keyClick(list, Qt::Key_Up); // back to the first picture, from the keyboard
  ASSERT_EQ(Form->ImageIndex(), 0);
  EXPECT_EQ(Form->Watermark().Images[0]->Image, "one.png");
  EXPECT_EQ(Form->Watermark().Images[1]->Image, "two.png");
  EXPECT_FLOAT_EQ(Form->Watermark().Images[1]->Opaque, 0.21f);
  // The caption edit keeps its text when the element changes.
  EXPECT_EQ(Find<QLineEdit>("edWatermarkCaption")->text(), "Caption kept");
  // Removing the current first image leaves the second as the only one, and the caption is still
  // shown.
  Click("btnWatermarkImageRemove");
  EXPECT_EQ(Form->Watermark().Images.size(), 1u);
  EXPECT_EQ(Form->Watermark().Images[0]->Image, "two.png");
  EXPECT_EQ(Find<QLineEdit>("edWatermarkCaption")->text(), "Caption kept");
}

} // namespace

namespace {

// A picture picked inside the program folder is named relative to it, so a portable copy that
// is moved keeps its logos; one picked elsewhere keeps its full path. Both are found for drawing.
TEST_F(EditorFixture, APicturePickedInsideTheProgramFolderIsStoredRelativeToIt) {
  // One 8x8 picture is saved twice: under Home and in a separate temporary folder.
  QImage logo(8, 8, QImage::Format_ARGB32);
  logo.fill(Qt::red);
  testsupport::TempDir elsewhere;
  const QString inside = QDir(Home.path()).filePath("pictures/logo.png");
  QDir().mkpath(QFileInfo(inside).path());
  ASSERT_TRUE(logo.save(inside));
  ASSERT_TRUE(logo.save(elsewhere.file("logo.png")));
  const struct {
    QString Picked, Stored;
  } cases[] = {{inside, "pictures/logo.png"}, {elsewhere.file("logo.png"), elsewhere.file("logo.png")}};
  ChooseTab("tsWatermarkMode", 1);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Picked.toStdString());
    Click("btnWatermarkImageAdd");
    // The file answer is queued before the pick button is clicked, which takes it in place of a
    // dialog.
    Questions.Files.push_back(c.Picked);
    Click("btnWatermarkImagePick");
    // Copies the editor into the model, since the stored name is read from the model.
    Form->EditorToCurrentWatermark();
    EXPECT_EQ(Form->Watermark().Images.back()->Image, c.Stored);
    // Canonical paths make a link in either path compare equal, and the stored name must resolve
    // back through the search folders to the file picked.
    EXPECT_EQ(QFileInfo(LocateResourceFile(c.Stored, AppFolders().SearchFolders)).canonicalFilePath(),
              QFileInfo(c.Picked).canonicalFilePath());
  }
}

} // namespace
