#pragma once
// The main window. It composes the pages and panels (file list, saved-watermark row, tabs,
// placement panel, editor pages, chain pages, output page, preview, status bar) and wires them:
// start-up and shut-down with the settings file, the tabs, the element and saved-watermark
// operations. The pages hold their own controls; EditorToWatermark and WatermarkToEditor live
// in the editor binding.
#include "app/editor/editor_binding.h"
#include "app/editor/multi_page.h"
#include "app/preview/placed_element.h"
#include "core/config/settings.h"
#include "watermark/watermark_item.h"

#include <QMainWindow>
#include <QPointF>
#include <array>
#include <memory>
#include <vector>

class QComboBox;
class QUndoStack;
class QLabel;
class QProgressBar;

namespace Ui {
class TMainForm;
}

namespace tessella::app {

class IUserQuestions;
class TChainPage;
class TFileListPanel;
class TFileManagerRegistration;
class THintFilter;
class TImagePage;
class TMacroMenu;
class TOutputPage;
class TPlacementPanel;
class TPreviewPanel;
class TPreviewRenderer;
class TBatchRunner;
struct TWindowBatchResult;
struct TPreviewResult;
class TTextPage;
class TWatermarkBar;
class TWindowDialogHost;

enum TOptionTab { otPreProcess = 0, otEffects = 1, otPostProcess = 2, otOutput = 3, otAbout = 4 };

class TMainForm : public QMainWindow {
  Q_OBJECT
public:
  // Starts up with the settings file and the image files named by the arguments.
  TMainForm(IUserQuestions &questions, const QStringList &arguments, QWidget *parent = nullptr);
  ~TMainForm() override;

  // Stores the settings and, on a first run, the default watermark. Runs once, at close.
  void ShutDown();

  TWaterMarkItem &Watermark() { return FWatermark; }
  TSavedWatermarkList &SavedWatermarks() { return FSaved; }
  TEditorBinding &Binding() { return *FBinding; }
  int TextIndex() const { return FTextIndex; }
  int ImageIndex() const { return FImageIndex; }
  TFileListPanel &Files() { return *FFiles; }
  TPreviewPanel &Preview() { return *FPreview; }
  TPreviewRenderer &Renderer() { return *FRenderer; }
  TBatchRunner &Batch() { return *FBatch; }
  // The whole list, or the selected photo only.
  void RunWholeList();
  void RunSelected();
  // True while a requested preview has not arrived.
  bool PreviewBusy() const { return FAwaitedPreview != 0; }

  // The saved-watermark operations of the top row.
  void RefreshSavedWatermarks();
  void SelectSavedWatermark();
  void SaveWatermark();
  void SaveWatermarkAs();
  void RenameWatermark();
  void RemoveWatermark();
  void ReloadWatermark();

  // Copies the editor into the current watermark with the current element indices.
  void EditorToCurrentWatermark();
  // Copies the editor into a job: see main_form_snapshot.h.
  template <typename TJob> void TakeEditorSnapshot(TJob &job);
  // Repaints the drawn lists and the preview, unless the controls are being filled.
  void Redraw();

  // Shows an item's preview picture in the sample view and the time it took in the status bar.
  void ShowItemPreview(const QImage &picture, double seconds);
  // Offers to save every chain with unsaved changes, before a watermark naming them is saved.
  void CheckImageProcessListState();
  // The items' dialogs.
  TWindowDialogHost &Dialogs() { return *FDialogHost; }
  // Files and folders a second start of the program handed over: added as a drop adds them,
  // and the window comes to the front.
  void AcceptHandOff(const QStringList &paths);

protected:
  void closeEvent(QCloseEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void dragEnterEvent(QDragEnterEvent *event) override;
  void dropEvent(QDropEvent *event) override;

private:
  void ComposePanels();
  void ConnectEditor();
  void StartUp(const QStringList &arguments);
  void PlaceWindow();
  void UISetting(const QStringList &arguments);
  void ApplyOutputSettings();
  void SettingsFromControls();
  void ShowMessage(const QString &message);
  void ReportFileError(const QString &what, const QString &path, const QString &reason);

  // Tabs (main_form_tabs.cpp).
  void ModeTabChosen(int index);
  void OptionTabChosen(int index);
  bool OptionTabMayChange(int index);
  void ShowModePage();
  void ShowCurrentElements();
  void KeepEditsAndShowElements();

  // Elements (main_form_elements.cpp).
  void TextAdd();
  void TextRemove();
  void TextConfirm();
  void TextSelected(int index);
  void ImageAdd();
  void ImageRemove();
  void ImageConfirm();
  void ImageSelected(int index);
  void ImagePick();
  // The steps both kinds share, on a kind's elements, its list and its current index.
  template <class T>
  void ListAddedElement(const std::vector<std::unique_ptr<T>> &elements, QComboBox *list, int &index,
                        QString T::*name);
  template <class T> void RemoveElement(std::vector<std::unique_ptr<T>> &elements, QComboBox *list, int &index);
  void SelectElement(int &current, int index);

  void LoadWatermarkChains();
  // The preview (main_form_preview.cpp).
  void RedrawPreview();
  void PreviewRendered(const TPreviewResult &result);
  void UpdateStatus();
  void ShowStatus(int panel, const QString &text);
  void ShowElapsed(double seconds); // the status bar's "Time:" panel
  // Placing elements with the mouse (main_form_drag.cpp).
  void ConnectPlacing();
  const TWaterMarkPlacement *PlacementOf(bool text, int index);
  TPlacedElement HeldElement(bool text, int index) const;
  void SelectPlacedElement(bool text, int index);
  void DropElement(bool text, int index, QPointF moved);
  // The batch (main_form_batch.cpp).
  void RunBatch(const QStringList &files);
  void BatchFinished(const TWindowBatchResult &result);

  Ui::TMainForm *ui;
  IUserQuestions &FQuestions;
  TSettings FSettings;
  TWaterMarkItem FWatermark;
  TSavedWatermarkList FSaved;
  int FTextIndex = -1, FImageIndex = -1;
  bool FShutDown = false;
  bool FArranged = false; // the splitters have their first sizes

  TMacroMenu *FMacros = nullptr;
  THintFilter *FHints = nullptr;
  TFileListPanel *FFiles = nullptr;
  TWatermarkBar *FBar = nullptr;
  TPlacementPanel *FPlacement = nullptr;
  TTextPage *FText = nullptr;
  TImagePage *FImage = nullptr;
  TMultiPage *FMulti = nullptr;
  std::array<TChainPage *, 3> FChains{};
  TOutputPage *FOutput = nullptr;
  TPreviewPanel *FPreview = nullptr;
  std::array<QLabel *, 6> FStatusPanels{};
  QProgressBar *FProgress = nullptr;
  std::unique_ptr<TEditorBinding> FBinding;
  std::unique_ptr<TWindowDialogHost> FDialogHost;
  std::unique_ptr<TPreviewRenderer> FRenderer;
  std::unique_ptr<TBatchRunner> FBatch;
  std::unique_ptr<TFileManagerRegistration> FRegistration;
  QUndoStack *FUndo = nullptr;
  uint64_t FAwaitedPreview = 0; // the generation of the preview being rendered, 0 for none
};

} // namespace tessella::app
