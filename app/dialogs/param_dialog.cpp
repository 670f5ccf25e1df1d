#include "app/dialogs/param_dialog.h"

#include "app/dialogs/param_row_edit.h"
#include "app/dialogs/item_live_preview.h"
#include "app/shell/prepare_form.h"
#include "app/shell/user_questions.h"
#include "app/shell/wheel_guard.h"
#include "core/base/translate.h"
#include "processing/process_item.h"
#include "ui_param_dialog.h"
#include "core/base/color_text.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>

namespace tessella::app {

TFormBaseConfigDlg::TFormBaseConfigDlg(TImageProcessItem &item, IUserQuestions &questions,
                                       QWidget *parent)
    : QDialog(parent), ui(new Ui::TFormBaseConfigDlg), FItem(item), FQuestions(questions),
      FPreview(nullptr) {
  ui->setupUi(this);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  // The column heads look like a table's.
  for (QLabel *head : {ui->lblKey, ui->lblValue}) {
    head->setFrameShape(QFrame::StyledPanel);
    head->setAutoFillBackground(true);
    head->setBackgroundRole(QPalette::Button);
    head->setMargin(2);
  }
  ui->lstParams->installEventFilter(this);
  PrepareForm(this);
  // While the user types, the same error is told once, not at every key.
  FPreview = new TItemLivePreview(
      item, *ui->chkPreview, [this] { return PreviewValues(); },
      [this](const QString &message) {
        if (message != FLastError)
          ShowError(message);
        FLastError = message;
      },
      this);
  connect(ui->btnOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TFormBaseConfigDlg::~TFormBaseConfigDlg() { delete ui; }

bool TFormBaseConfigDlg::ShowModal() {
  FQuestions.ShowModal(*this);
  FPreview->Cancel();
  return result() == QDialog::Accepted;
}

void TFormBaseConfigDlg::SetCaption(const QString &caption) { setWindowTitle(caption); }

bool TFormBaseConfigDlg::PreviewChecked() const { return ui->chkPreview->isChecked(); }

// A row is a key label and its value's editor in the grid below the column heads. The editors
// are ordinary controls of the dialog: Tab goes from one row to the next (leaving a row checks
// it), and screen readers meet each editor under its key's name.
void TFormBaseConfigDlg::AddRow(const QString &key, const QString &value,
                                const TParamRowEditor &editor) {
  const int row = RowCount() + 1;
  auto *keyLabel = new QLabel(key, ui->pnlParams);
  keyLabel->setObjectName(QStringLiteral("lblParam%1").arg(row));
  keyLabel->setMinimumWidth(107);
  keyLabel->setMargin(3);
  keyLabel->setAutoFillBackground(true);
  auto *edit = new TParamRowEdit(key, value, editor, ui->pnlParams);
  edit->setObjectName(QStringLiteral("edParam%1").arg(row));
  keyLabel->setBuddy(edit->FocusTarget());
  auto *grid = static_cast<QGridLayout *>(ui->pnlParams->layout());
  grid->setRowStretch(row - 1, 0);
  grid->addWidget(keyLabel, row, 0);
  grid->addWidget(edit, row, 1);
  grid->setRowStretch(row + 1, 1); // the rows stay at the top
  // The rows come first in the Tab order, then Preview, Ok and Cancel.
  QWidget::setTabOrder(edit->FocusTarget(), ui->chkPreview);
  QWidget::setTabOrder(ui->chkPreview, ui->btnOk);
  QWidget::setTabOrder(ui->btnOk, ui->btnCancel);
  FKeys.push_back(keyLabel);
  FRows.push_back(edit);
  ShowCurrentRow();
  connect(edit, &TParamRowEdit::TextChanged, this, &TFormBaseConfigDlg::RowChanged);
  connect(edit, &TParamRowEdit::Left, this, [this, row] { RowLeft(row); });
  connect(edit, &TParamRowEdit::EditClicked, this, [this, row] { RowEditClick(row); });
  connect(edit, &TParamRowEdit::EscapeReleased, this, &TFormBaseConfigDlg::lstParamsKeyUp);
  // The row whose editor has the focus is the grid's current row. The wheel scrolls the rows
  // and changes a value only in the editor being used.
  for (QWidget *child : edit->findChildren<QWidget *>()) {
    child->installEventFilter(this);
    if (qobject_cast<QComboBox *>(child) || qobject_cast<QAbstractSpinBox *>(child))
      TakeWheelOnlyWhenFocused(child);
  }
  edit->setProperty("paramRow", row);
}

int TFormBaseConfigDlg::RowCount() const { return int(FRows.size()); }

TParamRowEdit *TFormBaseConfigDlg::RowEditor(int row) const {
  return row >= 1 && row <= RowCount() ? FRows[size_t(row - 1)] : nullptr;
}

QWidget *TFormBaseConfigDlg::Grid() const { return ui->lstParams; }

// The current row's key shows highlighted, as a selected table row would.
void TFormBaseConfigDlg::ShowCurrentRow() {
  for (size_t i = 0; i < FKeys.size(); ++i) {
    const bool current = int(i) + 1 == FCurrentRow;
    FKeys[i]->setBackgroundRole(current ? QPalette::Highlight : QPalette::Base);
    FKeys[i]->setForegroundRole(current ? QPalette::HighlightedText : QPalette::Text);
  }
}

QString TFormBaseConfigDlg::RowText(int row) const {
  const TParamRowEdit *edit = RowEditor(row);
  return edit ? edit->Text() : QString();
}

void TFormBaseConfigDlg::SetRowText(int row, const QString &text) {
  if (TParamRowEdit *edit = RowEditor(row))
    edit->SetText(text);
}

QString TFormBaseConfigDlg::ValueOf(const QString &key) const {
  for (size_t i = 0; i < FKeys.size(); ++i)
    if (FKeys[i]->text() == key)
      return RowText(int(i) + 1);
  return {};
}

int TFormBaseConfigDlg::CurrentRow() const { return FCurrentRow; }

std::optional<TColor> TFormBaseConfigDlg::ChooseColor(TColor initial) {
  const QColor start = initial == kColorNone ? QColor(Qt::white) : OpaqueQColor(initial);
  const std::optional<QColor> chosen = FQuestions.PickColor(start);
  if (!chosen)
    return std::nullopt;
  return RGBToColor(uint8_t(chosen->red()), uint8_t(chosen->green()), uint8_t(chosen->blue()));
}

void TFormBaseConfigDlg::ShowError(const QString &message) {
  FQuestions.ShowError(Tr("Error"), message);
}

bool TFormBaseConfigDlg::PreviewBusy() const { return FPreview->Busy(); }

void TFormBaseConfigDlg::RowChanged() { FPreview->Update(); }

void TFormBaseConfigDlg::RowLeft(int row) {
  FItem.OnValidate(row, FKeys[size_t(row - 1)]->text(), RowText(row));
}

void TFormBaseConfigDlg::RowEditClick(int row) {
  FCurrentRow = row;
  ShowCurrentRow();
  FItem.EditButtonClick();
}

void TFormBaseConfigDlg::lstParamsKeyUp() { ui->btnCancel->setFocus(Qt::ShortcutFocusReason); }

// The row texts applied to a copy of the parameters, as the item's own preview does; a text
// that cannot be applied leaves its parameter as it was.
TIPAParams TFormBaseConfigDlg::PreviewValues() const {
  TIPAParams params = FItem.Params();
  for (TIPAParamItem &param : params) {
    try {
      ApplyParamText(param, ValueOf(ParamCaption(param)));
    } catch (...) {
      // The parameter keeps its value.
    }
  }
  return params;
}

bool TFormBaseConfigDlg::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::FocusIn) {
    for (QObject *o = watched; o; o = o->parent())
      if (const QVariant row = o->property("paramRow"); row.isValid()) {
        FCurrentRow = row.toInt();
        ShowCurrentRow();
        ui->lstParams->ensureWidgetVisible(FRows[size_t(FCurrentRow - 1)]);
        break;
      }
  } else if (watched == ui->lstParams && event->type() == QEvent::KeyPress &&
             static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    return true; // Escape in the grid does not close the dialog
  } else if (watched == ui->lstParams && event->type() == QEvent::KeyRelease &&
             static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    lstParamsKeyUp();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

} // namespace tessella::app
