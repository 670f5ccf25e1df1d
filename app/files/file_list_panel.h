#pragma once
// The left column: the image folder and the list of photos to watermark, the buttons and the
// menu that fill and empty the list, and the buttons that start the batch.
#include <QWidget>

class QMenu;
class QTreeView;

namespace Ui {
class TFileListPanel;
}

namespace tessella::app {

class IUserQuestions;
class TFileListModel;

class TFileListPanel : public QWidget {
  Q_OBJECT
public:
  explicit TFileListPanel(IUserQuestions &questions, QWidget *parent = nullptr);
  ~TFileListPanel() override;

  QString Folder() const;
  void SetFolder(const QString &folder);
  QStringList Files() const;
  // The first selected photo in list order, or empty.
  QString SelectedFile() const;
  void SelectFirst();
  QTreeView *List() const;
  TFileListModel &Model() const { return *FModel; }

  // The operations of the buttons and of the menu.
  void BrowseFolder();
  void AddAll();
  void AddFiles();
  void DeleteSelected();
  void ClearList();
  void ImportList();
  void ExportList();
  // Appends files not listed yet (the command line); returns how many.
  int AddPaths(const QStringList &paths);
  // Files and folders dropped from a file manager: folders are scanned with their sub-folders,
  // files count when the image filter takes their extension.
  void DropPaths(const QStringList &paths);
  // The list file of the image folder.
  QString ListFile() const;

signals:
  void SelectionChanged();
  void ListChanged();
  void SingleClicked();
  void BatchClicked();

private:
  void BuildMenu();
  bool eventFilter(QObject *watched, QEvent *event) override;
  Ui::TFileListPanel *ui;
  IUserQuestions &FQuestions;
  TFileListModel *FModel;
  QMenu *FMenu;
};

} // namespace tessella::app
