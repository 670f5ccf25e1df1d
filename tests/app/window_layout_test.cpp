// The main window's layout: a first size of about 80 % of the screen, the preview taking most
// of it, the splitters and the size remembered; in English and in German no caption, label or
// drop-down entry is cut off, on a small screen too, and every text the catalogue translates
// shows translated, screen-reader names and spin-box words included.
#include "app_fixture.h"

#include "app/dialogs/param_dialog.h"
#include "app/shell/tab_set.h"
#include "core/base/translate.h"
#include "processing/item_catalogue.h"
#include "support/environment_scope.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <QStyleOptionComboBox>
#include <QTest>

using namespace tessella;
using namespace tessella::apptest;

namespace {

// Width is converted to double before multiplying, so the area ratio taken below is a
// floating-point division.
double Area(const QWidget *widget) { return double(widget->width()) * widget->height(); }

// The controls whose text does not fit: a label or button narrower than its text needs, a
// drop-down whose field is narrower than its current entry.
QStringList CutOff(QWidget &root) {
  // Only visible widgets are measured. Labels that wrap, that show a pixmap or that have no text
  // are skipped, because their width does not have to match one line of text.
  QStringList cut;
  for (QWidget *widget : root.findChildren<QWidget *>()) {
    if (!widget->isVisible())
      continue;
    // The object name and class name identify each offending widget in the failure message.
    const QString name = widget->objectName() + QLatin1Char('/') + QLatin1String(widget->metaObject()->className());
    if (auto *label = qobject_cast<QLabel *>(widget); label && !label->wordWrap() && !label->text().isEmpty() &&
                                                     label->pixmap().isNull()) {
      // A label is cut off when it is narrower than its minimumSizeHint. A button is cut off when
      // it is narrower than its full sizeHint.
      if (label->width() < label->minimumSizeHint().width())
        cut << name + QStringLiteral(" \"") + label->text() + QLatin1Char('"');
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget); button && !button->text().isEmpty()) {
      if (button->width() < button->sizeHint().width())
        cut << name + QStringLiteral(" \"") + button->text() + QLatin1Char('"');
    } else if (auto *combo = qobject_cast<QComboBox *>(widget); combo && !combo->currentText().isEmpty()) {
      QStyleOptionComboBox option;
      option.initFrom(combo);
      option.editable = combo->isEditable();
      // The style supplies the edit-field rectangle, so the combo's frame and arrow are excluded
      // from the width the text must fit into.
      const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, combo);
      // When the current item has an icon, its width plus 4 pixels is added to the width the text
      // needs.
      const int icon = combo->itemIcon(combo->currentIndex()).isNull() ? 0 : combo->iconSize().width() + 4;
      // Editable combos are skipped because their text is typed by the user.
      if (!combo->isEditable() && field.width() < combo->fontMetrics().horizontalAdvance(combo->currentText()) + icon)
        cut << name + QStringLiteral(" \"") + combo->currentText() + QLatin1Char('"');
    } else if (auto *group = qobject_cast<QGroupBox *>(widget); group && !group->title().isEmpty()) {
      // A group box only needs to be as wide as its title text; frame insets are not counted.
      if (group->width() < group->fontMetrics().horizontalAdvance(group->title()))
        cut << name + QStringLiteral(" \"") + group->title() + QLatin1Char('"');
    }
  }
  return cut;
}

// English texts left in a translated window: any text the catalogue has a translation for.
QStringList Untranslated(QWidget &root) {
  QStringList left;
  // A text is reported when Tr changes it, that is, when the catalogue has a translation yet the
  // widget still shows the source text. Tr receives the raw text; the copy with '&' removed and
  // trimmed is used only in the report.
  const auto check = [&left](QWidget *widget, const char *what, const QString &text) {
    const QString plain = QString(text).remove(QLatin1Char('&')).trimmed();
    if (!text.isEmpty() && Tr(text) != text)
      left << widget->objectName() + QLatin1Char('.') + QLatin1String(what) + QStringLiteral(" \"") + plain + QLatin1Char('"');
  };
  QList<QWidget *> widgets = root.findChildren<QWidget *>();
  // The root widget is added to the list, so its own screen-reader name and tooltip are checked
  // too.
  widgets << &root;
  for (QWidget *widget : widgets) {
    check(widget, "accessibleName", widget->accessibleName());
    check(widget, "toolTip", widget->toolTip());
    if (auto *label = qobject_cast<QLabel *>(widget))
      check(widget, "text", label->text());
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
      check(widget, "text", button->text());
    if (auto *group = qobject_cast<QGroupBox *>(widget))
      check(widget, "title", group->title());
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
      check(widget, "specialValueText", spin->specialValueText());
    // Items of editable combos are left out, as in CutOff.
    if (auto *combo = qobject_cast<QComboBox *>(widget); combo && !combo->isEditable())
      for (int i = 0; i < combo->count(); ++i)
        check(widget, "item", combo->itemText(i));
  }
  return left;
}

// Every layout test runs on a prepared program folder. Show resizes the window before showing it
// and fails the test unless the window is exposed, so the geometry has settled before anything is
// measured.
class LayoutFixture : public AppFixture {
protected:
  void SetUp() override {
    AppFixture::SetUp();
    MakeProgramFolder(true);
  }
  void Show(QSize size) {
    Form->resize(size);
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  }
  QSplitter *Splitter(const char *name) { return Find<QSplitter>(name); }
};

// Removing the settings file in each pass forces a first start in both languages. The expected
// size uses integer arithmetic: an available area of 1920 × 1040, for example, gives 1536 × 832.
TEST_F(LayoutFixture, AFirstStartFillsMostOfTheScreenAndThePreviewMostOfTheWindow) {
  for (const bool german : {false, true}) {
    SCOPED_TRACE(german ? "German" : "English");
    testsupport::TLocaleScope locale(german ? testsupport::kGermanLocale
                                            : testsupport::TLocaleScope::TEnvironment{{"LANGUAGE", "en"}});
    QFile::remove(SettingsFile()); // a first start
    Open();
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(Form->size(), QSize(room.width() * 4 / 5, room.height() * 4 / 5));
    // At the first size on a 1920 × 1080 screen.
    Show(QSize(1536, 864));
    // The preview box must cover at least 60 % of the window's area.
    EXPECT_GE(Area(Find<QWidget>("boxPreview")) / Area(Form.get()), 0.6);
    Close();
  }
}

TEST_F(LayoutFixture, TheSizeAndTheSplittersAreRemembered) {
  Open();
  // The splitter is given 620 pixels in its second pane. The sizes are read back after setSizes,
  // because the splitter may adjust them.
  Show(QSize(760, 560)); // within the test screen, above the window's least width
  const int total = Splitter("splMain")->sizes()[0] + Splitter("splMain")->sizes()[1];
  Splitter("splMain")->setSizes({total - 620, 620});
  const QList<int> main = Splitter("splMain")->sizes(), side = Splitter("splSide")->sizes();
  Close();
  // After Close and a fresh Open, the window size and both splitters must come back exactly as
  // they were.
  Open();
  EXPECT_EQ(Form->size(), QSize(760, 560));
  Show(Form->size());
  EXPECT_EQ(Splitter("splMain")->sizes(), main);
  EXPECT_EQ(Splitter("splSide")->sizes(), side);
}

TEST_F(LayoutFixture, NoTextIsCutOffInEnglishOrGermanOnASmallScreen) {
  for (const bool german : {false, true}) {
    SCOPED_TRACE(german ? "German" : "English");
    testsupport::TLocaleScope locale(german ? testsupport::kGermanLocale
                                            : testsupport::TLocaleScope::TEnvironment{{"LANGUAGE", "en"}});
    Open();
    // The loop visits every page of the editor in turn.
    Show(QSize(1093, 614)); // 80 % of a 1366 × 768 screen
    // Every page of the editor in turn.
    for (const char *tabs : {"tsWatermarkMode", "tsWatermarkOption"})
      for (int i = 0; i < (tabs[2] == 'W' && tabs[11] == 'M' ? 3 : 4); ++i) {
        Find<QAbstractButton>((QString::fromLatin1(tabs) + "_" + QString::number(i)).toLatin1().constData())->click();
        // Events are processed after each click so the new page is laid out before it is measured.
        QCoreApplication::processEvents();
        const QStringList cut = CutOff(*Form);
        EXPECT_TRUE(cut.isEmpty()) << tabs << " " << i << ": " << cut.join(", ").toStdString();
      }
  }
}

TEST_F(LayoutFixture, TheWindowAndTheParameterDialogSpeakGerman) {
  const testsupport::TLocaleScope german(testsupport::kGermanLocale);
  Open();
  const QStringList left = Untranslated(*Form);
  EXPECT_TRUE(left.isEmpty()) << left.join(", ").toStdString();
  EXPECT_EQ(Find<QAbstractSpinBox>("edMaxSize")->specialValueText().toStdString(), "Keine Größengrenze");
  bool shown = false;
  // The script is run with the modal dialog when it opens. The shown flag proves it actually ran,
  // since checks inside a script that never ran would pass silently.
  Questions.ModalScripts.push_back([&shown](QWidget &dialog) {
    shown = true;
    EXPECT_EQ(dialog.findChild<QLabel *>("lblKey")->text().toStdString(), "Schlüssel");
    EXPECT_EQ(dialog.findChild<QLabel *>("lblValue")->text().toStdString(), "Wert");
    const QStringList dialogLeft = Untranslated(dialog);
    EXPECT_TRUE(dialogLeft.isEmpty()) << dialogLeft.join(", ").toStdString();
    const QStringList cut = CutOff(dialog);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(", ").toStdString();
  });
  // Opening the configuration dialog of the catalogue item "Rounded Image" brings up the parameter
  // dialog whose texts are checked.
  CreateCatalogueItem("Rounded Image")->ConfigDialog();
  EXPECT_TRUE(shown);
}

} // namespace
