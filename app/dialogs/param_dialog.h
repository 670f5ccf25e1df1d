#pragma once
// The parameter dialog of an item: one key/value row per parameter in a grid under the column
// heads, each value edited as its
// kind asks (free text, a drop-down of the pick list, True/False, a colour chooser behind the
// edit button), a Preview box, Ok and Cancel. The item fills the rows and applies them on Ok;
// the dialog checks a row when it is left and, with Preview ticked, shows the item's result on
// the selected photo after every change. The preview runs in the background on a copy of the
// item, so a large photo never freezes the dialog; a newer change supersedes an older run.
#include "processing/dialog_host.h"
#include "processing/process_item.h"

#include <QDialog>
#include <vector>

class QLabel;
class QLineEdit;

namespace Ui {
class TFormBaseConfigDlg;
}

namespace tessella::app {

class IUserQuestions;
class TParamRowEdit;
class TItemLivePreview;

class TFormBaseConfigDlg : public QDialog, public IParamDialog {
  Q_OBJECT
public:
  TFormBaseConfigDlg(TImageProcessItem &item, IUserQuestions &questions, QWidget *parent);
  ~TFormBaseConfigDlg() override;

  // IParamDialog
  bool ShowModal() override;
  void SetCaption(const QString &caption) override;
  bool PreviewChecked() const override;
  void AddRow(const QString &key, const QString &value, const TParamRowEditor &editor) override;
  QString RowText(int row) const override;
  void SetRowText(int row, const QString &text) override;
  QString ValueOf(const QString &key) const override;
  int CurrentRow() const override;
  std::optional<TColor> ChooseColor(TColor initial) override;
  void ShowError(const QString &message) override;

  int RowCount() const;
  // The editor of row (1-based), for tests and screen readers.
  TParamRowEdit *RowEditor(int row) const;
  // The scrolled grid of the rows.
  QWidget *Grid() const;
  // True while a preview is being computed or waits to be.
  bool PreviewBusy() const;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void RowChanged();
  void RowLeft(int row);
  void RowEditClick(int row);
  void lstParamsKeyUp();
  void ShowCurrentRow();
  TIPAParams PreviewValues() const;

  Ui::TFormBaseConfigDlg *ui;
  TImageProcessItem &FItem;
  IUserQuestions &FQuestions;
  TItemLivePreview *FPreview;
  std::vector<QLabel *> FKeys;
  std::vector<TParamRowEdit *> FRows;
  int FCurrentRow = 0;
  QString FLastError;
};

} // namespace tessella::app
