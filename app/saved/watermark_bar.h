#pragma once
// The saved-watermark row: the list of saved names, the current watermark's title, and the
// buttons that delete, save as, rename, save, reload and refresh.
#include <QWidget>

class QComboBox;
class QLineEdit;

namespace Ui {
class TWatermarkBar;
}

namespace tessella::app {

class TWatermarkBar : public QWidget {
  Q_OBJECT
public:
  explicit TWatermarkBar(QWidget *parent = nullptr);
  ~TWatermarkBar() override;

  QComboBox *Names() const;
  QLineEdit *CaptionEdit() const;
  // Replaces the names and selects one (-1 for none) without emitting Selected.
  void ShowNames(const QStringList &names, int selected);
  QString SelectedName() const;
  int SelectedIndex() const;

signals:
  void Selected(); // a name chosen by the user
  void RemoveClicked();
  void SaveAsClicked();
  void RenameClicked();
  void SaveClicked();
  void ReloadClicked();
  void RefreshClicked();

private:
  Ui::TWatermarkBar *ui;
};

} // namespace tessella::app
