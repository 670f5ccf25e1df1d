// The macro menu inserts tags at the caret, offers what suits the edited text, and turns a
// text into barcode markup.
#include "app/editor/macro_menu.h"
#include "watermark/widget_markup.h"

#include <QAction>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace tessella;
using namespace tessella::app;

namespace {

// Finds the submenu by object name and reads its menu action's enabled state. An unknown group
// name gives a null pointer.
bool GroupEnabled(TMacroMenu &menu, const char *group) {
  return menu.findChild<QMenu *>(QLatin1String(group))->menuAction()->isEnabled();
}

// The selection covers "XX" at offsets 6 and 7. Replacing it with the 7-character "<name/>" puts
// the caret at 6 + 7 = 13.
TEST(MacroMenu, InsertsTheTagOverTheSelectionAndMovesTheCaretAfterIt) {
  TMacroMenu menu;
  QLineEdit edit(QStringLiteral("photo-XX.jpg"));
  edit.setSelection(6, 2);
  menu.PrepareFor(&edit, false);
  menu.Choose(QStringLiteral("miMacroTag2"));
  EXPECT_EQ(edit.text(), "photo-<name/>.jpg");
  EXPECT_EQ(edit.cursorPosition(), 13);
}

// Each entry is found by its caption within its group and then chosen by its object name. The edit
// is cleared every time, so its text must equal the tag alone.
TEST(MacroMenu, EveryTagEntryInsertsItsTag) {
  TMacroMenu menu;
  QLineEdit edit;
  menu.PrepareFor(&edit, true);
  const struct {
    const char *Caption;
    const char *Group;
    const char *Tag;
  } cases[] = {{"Full Path", "miMacroFolder", "<path/>"},
               {"Ext.", "miMacroFile", "<ext/>"},
               {"YYYY-MM-DD", "miMacroFileDate", "<YYYY-MM-DD/>"},
               {"HHMM", "miMacroExifTime", "<HHMM/>"},
               {"35mm Equivalent", "miMacroExif", "<focal35/>"},
               {"4 Digitals", "miMacroIncrement", "<0000/>"}};
  for (const auto &c : cases) {
    QAction *entry = nullptr;
    for (QAction *action : menu.findChild<QMenu *>(QLatin1String(c.Group))->actions())
      if (action->text() == QLatin1String(c.Caption))
        entry = action;
    ASSERT_NE(entry, nullptr) << c.Caption;
    edit.clear();
    menu.Choose(entry->objectName());
    EXPECT_EQ(edit.text(), QLatin1String(c.Tag)) << c.Caption;
  }
}

// PrepareFor's flag switches groups in opposite directions. True enables Exif and Widget and
// disables Presets and Increment, and false does the reverse. Under false, the calendar widget
// entry is disabled on its own as well.
TEST(MacroMenu, OffersWhatSuitsTheEditedText) {
  TMacroMenu menu;
  QLineEdit edit;
  menu.PrepareFor(&edit, true);
  EXPECT_TRUE(GroupEnabled(menu, "miMacroExif"));
  EXPECT_TRUE(GroupEnabled(menu, "miMacroWidget"));
  EXPECT_FALSE(GroupEnabled(menu, "miMacroPresets"));
  EXPECT_FALSE(GroupEnabled(menu, "miMacroIncrement"));
  menu.PrepareFor(&edit, false);
  EXPECT_FALSE(GroupEnabled(menu, "miMacroExif"));
  EXPECT_FALSE(GroupEnabled(menu, "miMacroWidget"));
  EXPECT_TRUE(GroupEnabled(menu, "miMacroPresets"));
  EXPECT_TRUE(GroupEnabled(menu, "miMacroIncrement"));
  EXPECT_FALSE(menu.findChild<QAction *>(QStringLiteral("miMacroWidgetCalendar"))->isEnabled());
}

// Plain text with & and < becomes a CODE128 widget whose data parses back unchanged, with width
// 300, height 150 and no label.
TEST(MacroMenu, BarcodeEntriesMakeMarkupThatReadsBack) {
  TMacroMenu menu;
  QLineEdit edit(QStringLiteral("A&B <1>"));
  menu.PrepareFor(&edit, true);
  menu.Choose(QStringLiteral("miMacroWidgetBarCodeCODE128"));
  TWidget widget;
  ASSERT_TRUE(ParseWidget(edit.text(), widget)) << edit.text().toStdString();
  EXPECT_EQ(widget.Encode, "CODE128");
  EXPECT_EQ(widget.Data, "A&B <1>");
  EXPECT_EQ(widget.Width, 300);
  EXPECT_EQ(widget.Height, 150);
  EXPECT_FALSE(widget.Labeled);

  // On existing widget markup, choosing EAN8 changes only the encoding. Data, size, label and
  // frame size are kept, and labeled="-1" reads back as true.
  edit.setText(QStringLiteral("<widget type=\"barcode\" encode=\"EAN13\" width=\"200\" height=\"80\" "
                              "labeled=\"-1\" framesize=\"4\">9501101530003</widget>"));
  menu.Choose(QStringLiteral("miMacroWidgetBarCodeEAN8"));
  ASSERT_TRUE(ParseWidget(edit.text(), widget));
  EXPECT_EQ(widget.Encode, "EAN8");
  EXPECT_EQ(widget.Data, "9501101530003");
  EXPECT_EQ(widget.Width, 200);
  EXPECT_EQ(widget.Height, 80);
  EXPECT_TRUE(widget.Labeled);
  EXPECT_EQ(widget.FrameSize, 4);
}

} // namespace
