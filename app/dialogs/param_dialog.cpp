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
#include <QLineEdit>
#include <QToolButton>

namespace tessella::app {

TFormBaseConfigDlg::TFormBaseConfigDlg(TImageProcessItem &item, IUserQuestions &questions,
                                       QWidget *parent)
    : QDialog(parent), ui(new Ui::TFormBaseConfigDlg), FItem(item), FQuestions(questions),
      FPreview(nullptr) {
  ui->setupUi(this);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  ui->lstParams->setColumnWidth(0, 107);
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

void TFormBaseConfigDlg::AddRow(const QString &key, const QString &value,
                                const TParamRowEditor &editor) {
  const int index = ui->lstParams->rowCount();
  const int row = index + 1;
  ui->lstParams->insertRow(index);
  auto *keyCell = new QTableWidgetItem(key);
  keyCell->setFlags(Qt::ItemIsEnabled);
  ui->lstParams->setItem(index, 0, keyCell);
  auto *edit = new TParamRowEdit(key, value, editor, ui->lstParams);
  ui->lstParams->setCellWidget(index, 1, edit);
  FRows.push_back(edit);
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

QTableWidget *TFormBaseConfigDlg::Grid() const { return ui->lstParams; }

QString TFormBaseConfigDlg::RowText(int row) const {
  const TParamRowEdit *edit = RowEditor(row);
  return edit ? edit->Text() : QString();
}

void TFormBaseConfigDlg::SetRowText(int row, const QString &text) {
  if (TParamRowEdit *edit = RowEditor(row))
    edit->SetText(text);
}

QString TFormBaseConfigDlg::ValueOf(const QString &key) const {
  for (int i = 0; i < ui->lstParams->rowCount(); ++i)
    if (ui->lstParams->item(i, 0)->text() == key)
      return RowText(i + 1);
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
  FItem.OnValidate(row, ui->lstParams->item(row - 1, 0)->text(), RowText(row));
}

void TFormBaseConfigDlg::RowEditClick(int row) {
  FCurrentRow = row;
  ui->lstParams->selectRow(row - 1);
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
        ui->lstParams->selectRow(FCurrentRow - 1);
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
