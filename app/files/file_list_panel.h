#pragma once
// The left column: the image folder and the list of photos to watermark, with the buttons that
// fill the list and start the batch.
#include <QWidget>

class QTreeWidget;

namespace Ui {
class TFileListPanel;
}

namespace tessella::app {

class TFileListPanel : public QWidget {
  Q_OBJECT
public:
  explicit TFileListPanel(QWidget *parent = nullptr);
  ~TFileListPanel() override;

  QString Folder() const;
  void SetFolder(const QString &folder);
  // Appends the files that exist and are not listed yet (paths compared without regard to
  // case); returns how many were added.
  int AddFiles(const QStringList &paths);
  void Clear();
  QStringList Files() const;
  // The selected photo, or empty.
  QString SelectedFile() const;
  void SelectFirst();
  QTreeWidget *List() const;

signals:
  void SelectionChanged();
  void SingleClicked();
  void BatchClicked();

private:
  void AddAllOfFolder();
  Ui::TFileListPanel *ui;
};

} // namespace tessella::app
