#pragma once
// The value cell of one parameter row: a line edit, or a drop-down (read-only for Boolean
// rows), with an edit button beside it. It tells when its text changes, when an edited row is
// left (focus leaves it, or Enter), when its button is pressed and when Escape is released.
#include "processing/dialog_host.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QToolButton;

namespace tessella::app {

class TParamRowEdit : public QWidget {
  Q_OBJECT
public:
  TParamRowEdit(const QString &key, const QString &value, const TParamRowEditor &editor,
                QWidget *parent = nullptr);

  QString Text() const;
  // Shows a text without counting it as the user's edit.
  void SetText(const QString &text);
  // The line edit of the row (also of an editable drop-down); null for a read-only drop-down.
  QLineEdit *LineEdit() const;
  QComboBox *ComboBox() const { return FCombo; }
  QToolButton *EditButton() const { return FButton; }
  // The control that takes the focus: the line edit or the drop-down.
  QWidget *FocusTarget() const;

signals:
  void TextChanged();
  // The user leaves the row after changing its text.
  void Left();
  void EditClicked();
  void Entered();
  void EscapeReleased();

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void keyReleaseEvent(QKeyEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void Edited();
  void Finished();
  QLineEdit *FEdit = nullptr;
  QComboBox *FCombo = nullptr;
  QToolButton *FButton = nullptr;
  bool FFilling = false;
  bool FDirty = false;
};

} // namespace tessella::app
