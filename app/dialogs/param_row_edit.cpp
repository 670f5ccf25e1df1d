/*
 * Builds the value cell of one parameter row and turns its control's signals into the row's own.
 * Edited marks the text dirty and emits TextChanged, except while SetText is filling it. Finished
 * emits Left only after such an edit, then clears the mark; it is reached from the line edit's
 * editingFinished, from Enter, and, for a read-only drop-down, from losing the focus. Escape
 * presses are swallowed, and a release is reported as EscapeReleased whether it reaches the widget
 * itself or one of its filtered children.
 */
#include "app/dialogs/param_row_edit.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace tessella::app {

TParamRowEdit::TParamRowEdit(const QString &key, const QString &value,
                             const TParamRowEditor &editor, QWidget *parent)
    : QWidget(parent) {
  auto *layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  if (editor.DropDown) {
    FCombo = new QComboBox(this);
    // A read-only drop-down only picks from its items; an editable one also takes free text.
    FCombo->setEditable(!editor.ReadOnly);
    FCombo->setInsertPolicy(QComboBox::NoInsert);
    // What is typed stays as typed: no completion to the case of an entry.
    if (FCombo->isEditable())
      FCombo->setCompleter(nullptr);
    FCombo->addItems(editor.Items);
    FCombo->setAccessibleName(key);
    layout->addWidget(FCombo, 1);
    connect(FCombo, &QComboBox::currentTextChanged, this, &TParamRowEdit::Edited);
    FCombo->installEventFilter(this);
  } else {
    FEdit = new QLineEdit(this);
    layout->addWidget(FEdit, 1);
    connect(FEdit, &QLineEdit::textChanged, this, &TParamRowEdit::Edited);
  }
  // For an editable drop-down this is the combo's own line edit, so it gets the accessible name,
  // the finish signal and the Escape filter too.
  if (QLineEdit *line = LineEdit()) {
    line->setAccessibleName(key);
    connect(line, &QLineEdit::editingFinished, this, &TParamRowEdit::Finished);
    line->installEventFilter(this); // a line edit keeps the release of Escape to itself
  }
  if (editor.EditButton) {
    FButton = new QToolButton(this);
    FButton->setText(QStringLiteral("…"));
    FButton->setAccessibleName(key);
    // The button never takes the focus, so Tab skips it and a click leaves the focus in the
    // editor.
    FButton->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(FButton);
    connect(FButton, &QToolButton::clicked, this, &TParamRowEdit::EditClicked);
  }
  // Runs after the items are added, so a read-only drop-down can find the value among them.
  SetText(value);
}

QLineEdit *TParamRowEdit::LineEdit() const {
  return FCombo ? FCombo->lineEdit() : FEdit;
}

QWidget *TParamRowEdit::FocusTarget() const {
  return FCombo ? static_cast<QWidget *>(FCombo) : FEdit;
}

QString TParamRowEdit::Text() const { return FCombo ? FCombo->currentText() : FEdit->text(); }

void TParamRowEdit::SetText(const QString &text) {
  FFilling = true;
  if (FEdit) {
    FEdit->setText(text);
  } else if (FCombo->isEditable()) {
    FCombo->setCurrentText(text);
  } else {
    // Fixed-string matching ignores case here; a text not in the list gives index -1, which leaves
    // no entry selected.
    FCombo->setCurrentIndex(FCombo->findText(text, Qt::MatchFixedString));
  }
  FFilling = false;
  // This also discards a user edit that has not been left yet, so the next leave emits no Left
  // unless the user edits again.
  FDirty = false;
  emit TextChanged();
}

void TParamRowEdit::Edited() {
  if (FFilling)
    return;
  FDirty = true;
  emit TextChanged();
}

void TParamRowEdit::Finished() {
  // Only an edit since the last SetText or Left counts, so a repeated finish without a new edit
  // emits nothing.
  if (!FDirty)
    return;
  FDirty = false;
  emit Left();
}

// Enter ends the edit of the row instead of pressing the dialog's default button; Escape is
// kept from closing the dialog.
void TParamRowEdit::keyPressEvent(QKeyEvent *event) {
  switch (event->key()) {
  case Qt::Key_Return:
  case Qt::Key_Enter:
    // Finished comes before Entered, so Left and its handlers run before anything that reacts to
    // Enter.
    Finished();
    emit Entered();
    event->accept();
    return;
  case Qt::Key_Escape:
    event->accept();
    return;
  default:
    QWidget::keyPressEvent(event);
  }
}

void TParamRowEdit::keyReleaseEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape) {
    emit EscapeReleased();
    event->accept();
    return;
  }
  QWidget::keyReleaseEvent(event);
}

bool TParamRowEdit::eventFilter(QObject *watched, QEvent *event) {
  // A read-only drop-down has no line edit: leaving it counts as leaving the row.
  if (watched == FCombo && event->type() == QEvent::FocusOut && !FCombo->isEditable())
    Finished();
  // This is checked for every watched child; returning true stops the release there, so it does
  // not reach the dialog.
  if (event->type() == QEvent::KeyRelease &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    emit EscapeReleased();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

} // namespace tessella::app
