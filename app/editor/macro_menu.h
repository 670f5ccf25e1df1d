#pragma once
// The macro menu: inserts macro tags into a watermark text or the rename rule at the caret
// (replacing the selection), or turns a watermark text into barcode markup. Entries that make
// no sense for the edited text are disabled: EXIF values and widgets belong to texts, presets
// and counters to rename rules.
#include <QMenu>

class QLineEdit;

namespace tessella::app {

class TMacroMenu : public QMenu {
  Q_OBJECT
public:
  explicit TMacroMenu(QWidget *parent = nullptr);

  // The menu now works on this edit: a watermark text (forText) or the rename rule.
  void PrepareFor(QLineEdit *edit, bool forText);
  // The edit the menu works on when it opens by itself (from a button holding it): the rename
  // rule.
  void SetDefaultEdit(QLineEdit *edit) { FDefaultEdit = edit; }
  // Shows the menu for the edit at a global position.
  void PopupFor(QLineEdit *edit, bool forText, const QPoint &globalPosition);

  // What choosing an entry does to the edit, by the entry's object name.
  void Choose(const QString &entryName);

private:
  void AddTagEntries();
  void AddBarcodeEntries(QMenu *widgets);
  QMenu *Group(const char *objectName, const char *caption, QMenu *parent = nullptr);
  void InsertTag(int tag);
  void MakeBarcode(const QString &symbology);
  QLineEdit *FEdit = nullptr;
  QLineEdit *FDefaultEdit = nullptr;
  bool FPrepared = false; // set by PopupFor until the menu closes
};

// The barcode markup a text becomes: a text that already is widget markup keeps its data,
// size, label and frame; any other text becomes the data of a 300 × 150 barcode.
QString BarcodeMarkup(const QString &symbology, const QString &text);

} // namespace tessella::app
