/*
 * Builds the main window from separate panels placed into the designer's boxes and the stacked
 * editor, wires their signals mostly to Redraw, then loads the settings and fills the controls.
 * Layout that depends on the style (editor width, splitter sizes) waits for the first show.
 * ShutDown writes the controls back to the settings and saves them, once, whether it is reached
 * from closing, from main or from the destructor. Dropped files and files handed over by a later
 * start both go through the file panel's DropPaths.
 */
#include "app/main_form.h"

#include "app/batch/batch_runner.h"
#include "app/chains/chain_page.h"
#include "app/desktop/file_manager_registration.h"
#include "app/dialogs/window_dialog_host.h"
#include "app/editor/color_button.h"
#include "app/editor/hints.h"
#include "app/editor/image_page.h"
#include "app/editor/macro_menu.h"
#include "app/editor/output_page.h"
#include "app/editor/placement_panel.h"
#include "app/editor/text_page.h"
#include "app/files/file_list_panel.h"
#include "app/preview/preview_panel.h"
#include "app/preview/preview_renderer.h"
#include "app/preview/sample_view.h"
#include "app/saved/watermark_bar.h"
#include "app/shell/app_icons.h"
#include "app/shell/prepare_form.h"
#include "app/shell/user_questions.h"
#include "core/base/errors.h"
#include "core/base/translate.h"
#include "core/config/command_line_files.h"
#include "core/config/folders.h"
#include "core/config/settings_startup.h"
#include "core/io/image_load.h"
#include "core/raster/sample_bitmap.h"
#include "processing/chain_file.h"
#include "ui_main_form.h"
#include "watermark/compose.h"
#include "watermark/wmt_file.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSlider>

namespace tessella::app {

namespace {

// The chain pages: page name and the stem of their controls' names.
constexpr const char *kChainPages[][2] = {{"tbcImagePreProcess", "ImagePreProcess"},
                                          {"tbcImageProcess", "ImageProcess"},
                                          {"tbcImagePostProcess", "ImagePostProcess"}};

// The box must already have a layout from the designer form.
void AddTo(QWidget *box, QWidget *panel) { box->layout()->addWidget(panel); }

// The splitters' sizes as the settings file keeps them: "a,b;c,d".
QString SplittersText(const QList<QList<int>> &splitters) {
  // Example: sizes {{900, 300}, {400, 200}} give "900,300;400,200".
  QStringList parts;
  for (const QList<int> &sizes : splitters) {
    QStringList numbers;
    for (const int size : sizes)
      numbers << QString::number(size);
    parts << numbers.join(QLatin1Char(','));
  }
  return parts.join(QLatin1Char(';'));
}

// One splitter's sizes from that text; empty when they are missing or not all positive.
QList<int> SplitterSizes(const QString &text, int splitter) {
  QList<int> sizes;
  // Takes the splitter-th part between semicolons: from "900,300;400,200", splitter 1 gives {400,
  // 200}. A missing part or a number that does not parse or is not positive gives an empty list.
  for (const QString &number : text.section(QLatin1Char(';'), splitter, splitter).split(QLatin1Char(','))) {
    bool ok = false;
    const int size = number.toInt(&ok);
    if (!ok || size <= 0)
      return {};
    sizes << size;
  }
  return sizes;
}

} // namespace

// Panels are created first because the connect steps and StartUp use them.
TMainForm::TMainForm(IUserQuestions &questions, const QStringList &arguments, QWidget *parent)
    : QMainWindow(parent), ui(new Ui::TMainForm), FQuestions(questions) {
  ui->setupUi(this);
  ComposePanels();
  ConnectEditor();
  ConnectPlacing();
  StartUp(arguments);
}

// After main has already called ShutDown, this call returns at once.
TMainForm::~TMainForm() {
  ShutDown();
  delete ui;
}

void TMainForm::ComposePanels() {
  setWindowIcon(ProgramIcon());
  FMacros = new TMacroMenu(this);
  FFiles = new TFileListPanel(FQuestions, this);
  setAcceptDrops(true);
  AddTo(ui->boxFiles, FFiles);
  FBar = new TWatermarkBar(this);
  AddTo(ui->boxWatermarkBar, FBar);
  FPlacement = new TPlacementPanel(this);
  AddTo(ui->boxPlacement, FPlacement);
  FText = new TTextPage(FQuestions, this);
  FImage = new TImagePage(FQuestions, this);
  FMulti = new TMultiPage(FSaved, this);
  // Each chain page gets its page name and control stem from kChainPages, in the same order as the
  // option tabs' chain captions.
  for (int i = 0; i < 3; ++i)
    FChains[size_t(i)] = new TChainPage(QLatin1String(kChainPages[i][0]),
                                        QLatin1String(kChainPages[i][1]), this);
  FOutput = new TOutputPage(*FMacros, this);
  FRegistration = std::make_unique<TFileManagerRegistration>(FQuestions);
  connect(FOutput, &TOutputPage::RegisterInFileManagersClicked, this,
          [this](bool on) { FRegistration->Apply(on); });
  for (QWidget *page : {static_cast<QWidget *>(FText), static_cast<QWidget *>(FImage),
                        static_cast<QWidget *>(FMulti), static_cast<QWidget *>(FChains[0]),
                        static_cast<QWidget *>(FChains[1]), static_cast<QWidget *>(FChains[2]),
                        static_cast<QWidget *>(FOutput)})
    ui->pcPages->addWidget(page);
  FPreview = new TPreviewPanel(this);
  AddTo(ui->boxPreview, FPreview);

  ui->tsWatermarkMode->SetTabs({QLatin1String(TrNoop("Text")), QLatin1String(TrNoop("Image")),
                                QLatin1String(TrNoop("Multi"))});
  ui->tsWatermarkOption->SetTabs(
      {QLatin1String(TrNoop("Pre-Process")), QLatin1String(TrNoop("Effects")),
       QLatin1String(TrNoop("Post-Process")), QLatin1String(TrNoop("Output")),
       QLatin1String(TrNoop("About"))});
  // Status panel 0 holds the progress bar; the others show texts.
  FProgress = new QProgressBar(this);
  FProgress->setObjectName(QStringLiteral("pbarLoad"));
  FProgress->setAccessibleName(QLatin1String(TrNoop("Progress")));
  // A range of 0 to 1 at 0 shows an empty bar; a range of 0 to 0 would show Qt's busy indicator.
  FProgress->setRange(0, 1); // empty until work runs
  FProgress->setValue(0);
  FProgress->setTextVisible(false);
  ui->statusbar->addWidget(FProgress);
  // Panels 1 to 5: the photo's, the element picture's and the sample's sizes, the number of
  // files, the time of the last preview or batch.
  constexpr int kPanelWidths[] = {100, 180, 180, 180, 80, 90};
  // Width 98, two pixels under the designed 100.
  FProgress->setFixedWidth(kPanelWidths[0] - 2);
  // Slot 0 stays unused: the progress bar is the first widget of the status bar.
  for (size_t i = 1; i < FStatusPanels.size(); ++i) {
    FStatusPanels[i] = new QLabel(this);
    FStatusPanels[i]->setObjectName(QStringLiteral("statusPanel%1").arg(i));
    // The designed widths are the least the panels take; a longer text (another language)
    // widens its panel rather than being cut off.
    FStatusPanels[i]->setMinimumWidth(kPanelWidths[i] / 2);
    FStatusPanels[i]->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    // Panel 5, the elapsed time, is right-aligned; the size and count panels are centred.
    FStatusPanels[i]->setAlignment(i == 5 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
    FStatusPanels[i]->setFrameShape(QFrame::StyledPanel);
    FStatusPanels[i]->setContentsMargins(6, 0, 6, 0);
    ui->statusbar->addWidget(FStatusPanels[i]);
  }
  FRenderer = std::make_unique<TPreviewRenderer>();
  FBatch = std::make_unique<TBatchRunner>(FQuestions, this);
  connect(FBatch.get(), &TBatchRunner::Finished, this, &TMainForm::BatchFinished);
  connect(FRenderer.get(), &TPreviewRenderer::Rendered, this, &TMainForm::PreviewRendered);
  FBinding = std::make_unique<TEditorBinding>(TEditorParts{
      FBar, ui->tsWatermarkMode, FPlacement, FText, FImage, FOutput, FChains});

  FDialogHost = std::make_unique<TWindowDialogHost>(FQuestions, this);
  FDialogHost->Install();
  TChainPageHost chainHost;
  chainHost.Questions = &FQuestions;
  // Chain pages reach the file list, the preview and Redraw only through these callbacks.
  chainHost.SelectedFile = [this] { return FFiles->SelectedFile(); };
  chainHost.PreviewReceiver = [this](const IGPImage &picture, uint32_t tick) {
    QImage sample;
    // A null picture leaves the sample null, so the preview is emptied.
    if (picture)
      ImageToSampleBitmap(picture, sample, 1);
    // A tick of zero shows no time; otherwise the TickCount difference over 1000 is shown, so 2500
    // shows as 2.5.
    ShowItemPreview(sample, tick ? (TickCount() - tick) / 1000.0 : 0.0);
  };
  chainHost.Redraw = [this] { Redraw(); };
  for (TChainPage *chain : FChains)
    chain->SetHost(chainHost);
}

void TMainForm::ConnectEditor() {
  connect(FPlacement, &TPlacementPanel::Changed, this, &TMainForm::Redraw);
  connect(FPlacement, &TPlacementPanel::RedrawClicked, this, &TMainForm::Redraw);
  connect(FText, &TTextPage::Changed, this, &TMainForm::Redraw);
  connect(FText, &TTextPage::FontChosen, this, &TMainForm::Redraw);
  connect(FImage, &TImagePage::Changed, this, &TMainForm::Redraw);
  connect(FMulti, &TMultiPage::Changed, this, &TMainForm::Redraw);
  connect(FOutput, &TOutputPage::ResizeChanged, this, &TMainForm::Redraw);
  for (TChainPage *chain : FChains)
    connect(chain, &TChainPage::Changed, this, &TMainForm::Redraw);
  connect(FFiles, &TFileListPanel::SelectionChanged, this, &TMainForm::Redraw);
  // A new or emptied list leaves no photo selected: the preview shows none.
  connect(FFiles, &TFileListPanel::ListChanged, this, &TMainForm::Redraw);
  // Qt calls slots in the order they were connected, so the preview is redrawn before the status
  // is updated.
  connect(FFiles, &TFileListPanel::ListChanged, this, &TMainForm::UpdateStatus);
  connect(FFiles, &TFileListPanel::SingleClicked, this, &TMainForm::RunSelected);
  connect(FFiles, &TFileListPanel::BatchClicked, this, &TMainForm::RunWholeList);

  connect(FText, &TTextPage::AddClicked, this, &TMainForm::TextAdd);
  connect(FText, &TTextPage::RemoveClicked, this, &TMainForm::TextRemove);
  connect(FText, &TTextPage::ConfirmClicked, this, &TMainForm::TextConfirm);
  connect(FText, &TTextPage::Selected, this, &TMainForm::TextSelected);
  connect(FImage, &TImagePage::AddClicked, this, &TMainForm::ImageAdd);
  connect(FImage, &TImagePage::RemoveClicked, this, &TMainForm::ImageRemove);
  connect(FImage, &TImagePage::ConfirmClicked, this, &TMainForm::ImageConfirm);
  connect(FImage, &TImagePage::Selected, this, &TMainForm::ImageSelected);
  connect(FImage, &TImagePage::PickClicked, this, &TMainForm::ImagePick);
  // The text list's context menu offers macros that insert into its line edit.
  connect(FText->TextList(), &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
    FMacros->PopupFor(FText->TextList()->lineEdit(), true, FText->TextList()->mapToGlobal(at));
  });

  connect(FBar, &TWatermarkBar::Selected, this, &TMainForm::SelectSavedWatermark);
  connect(FBar, &TWatermarkBar::SaveClicked, this, &TMainForm::SaveWatermark);
  connect(FBar, &TWatermarkBar::SaveAsClicked, this, &TMainForm::SaveWatermarkAs);
  connect(FBar, &TWatermarkBar::RenameClicked, this, &TMainForm::RenameWatermark);
  connect(FBar, &TWatermarkBar::RemoveClicked, this, &TMainForm::RemoveWatermark);
  connect(FBar, &TWatermarkBar::ReloadClicked, this, &TMainForm::ReloadWatermark);
  connect(FBar, &TWatermarkBar::RefreshClicked, this, &TMainForm::RefreshSavedWatermarks);

  connect(ui->tsWatermarkMode, &TTabSet::TabChosen, this, &TMainForm::ModeTabChosen);
  connect(ui->tsWatermarkOption, &TTabSet::TabChosen, this, &TMainForm::OptionTabChosen);
  // OptionTabMayChange can refuse a switch before the tab changes.
  ui->tsWatermarkOption->CanChange = [this](int index) { return OptionTabMayChange(index); };

  // Sliders and colour pickers show their current value in their hints.
  FHints = new THintFilter(this);
  // Only controls created by this point get the hint filter, which is why this runs after
  // ComposePanels.
  for (QWidget *control : findChildren<QWidget *>())
    if (qobject_cast<TColorButton *>(control) || qobject_cast<QSlider *>(control))
      control->installEventFilter(FHints);
}

// The settings file first, then the controls (the settings' output options win over the
// loaded watermark's).
void TMainForm::StartUp(const QStringList &arguments) {
  // Unless LoadSettings sets the position, the zero size makes PlaceWindow treat this as a first
  // start.
  FSettings.PoxX = FSettings.PoxY = FSettings.PoxW = FSettings.PoxH = 0;
  FSettings.LoadSettings();
  ApplyStartupSettings(FSettings);
  PrepareForm(this, {QStringLiteral("imgSample"), QStringLiteral("imgWatermark")});
  PlaceWindow();
  UISetting(arguments);
}

// The size the window had when it was closed, within the screen; on a first start about 80 % of
// the screen, centred, so the preview is large on any screen.
void TMainForm::PlaceWindow() {
  const QScreen *screen = QGuiApplication::primaryScreen();
  // Without a primary screen a 1366×768 area is assumed.
  const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1366, 768);
  QRect placed(FSettings.PoxX, FSettings.PoxY, FSettings.PoxW, FSettings.PoxH);
  if (placed.width() <= 0 || placed.height() <= 0) {
    // On a 1920×1080 area the window starts at 1536×864, centred.
    placed.setSize(QSize(room.width() * 4 / 5, room.height() * 4 / 5));
    placed.moveCenter(room.center());
  }
  placed.setWidth(std::min(placed.width(), room.width()));
  placed.setHeight(std::min(placed.height(), room.height()));
  // A stored position wholly outside the area is moved back to its centre; the clamped size is
  // kept.
  if (!room.intersects(placed))
    placed.moveCenter(room.center());
  resize(placed.size());
  move(placed.topLeft());
}

// Once the window is shown, its pages have the sizes of the style they are drawn in.
void TMainForm::showEvent(QShowEvent *event) {
  QMainWindow::showEvent(event);
  // exchange returns the old flag, so only the first show arranges the layout.
  if (std::exchange(FArranged, true))
    return;
  // Pending layout requests are handled now, so the size hints and splitter sizes read below are
  // final.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  // The editor is never narrower than its pages, which scroll up and down only.
  const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  ui->scrEditor->setMinimumWidth(ui->scrEditor->widget()->minimumSizeHint().width() + scrollBar);
  // The side column starts as narrow as its controls allow, the editor as tall as its pages:
  // the rest is the preview's and the photo list's.
  const QString splitters = FSettings[siSplitters].ItemValue.toString();
  const QList<int> stored = SplitterSizes(splitters, 0);
  const int side = ui->boxSide->minimumSizeHint().width();
  const int across = ui->splMain->width() - ui->splMain->handleWidth();
  // Without two stored sizes: a splitter 1200 wide with a 5-pixel handle and a side column needing
  // 300 gets {895, 300}.
  ui->splMain->setSizes(stored.size() == 2 ? stored : QList<int>{across - side, side});
  const QList<int> column = SplitterSizes(splitters, 1);
  const int down = ui->splSide->height() - ui->splSide->handleWidth();
  // The editor gets at most two thirds: of 900 pixels, at most 600, and the rest goes to the photo
  // list.
  const int editor = std::min(ui->scrEditor->widget()->sizeHint().height(), down * 2 / 3);
  ui->splSide->setSizes(column.size() == 2 ? column : QList<int>{editor, down - editor});
}

void TMainForm::UISetting(const QStringList &arguments) {
  ui->tsWatermarkMode->SetCurrentIndex(mtbImage);
  // Index -1 leaves no option tab chosen.
  ui->tsWatermarkOption->SetCurrentIndex(-1);
  FFiles->SetFolder(FSettings[siLastFolder].ItemValue.toString());
  // The folder is read back from the panel after SetFolder rather than copied from the settings.
  FBinding->ImageFolder = FFiles->Folder();
  FBinding->SourceFile.clear();
  for (TChainPage *chain : FChains)
    chain->ShowChain();
  RefreshSavedWatermarks();
  const QString last = FSettings[siLastWatermark].ItemValue.toString();
  QComboBox *names = FBar->Names();
  const int stored = names->findText(last, Qt::MatchFixedString); // without regard to case
  // A stored name not found falls back to the first saved watermark, or to none when there are
  // none.
  names->setCurrentIndex(stored >= 0 ? stored : (names->count() > 0 ? 0 : -1));
  // Both element indexes are reset before SelectSavedWatermark loads the watermark.
  FTextIndex = FImageIndex = -1;
  SelectSavedWatermark();
  // This runs after SelectSavedWatermark, so the settings' output values replace those the
  // watermark loaded.
  ApplyOutputSettings();
  FRegistration->Apply(FOutput->RegisterInFileManagers());
  QStringList files;
  CollectCommandLineFiles(arguments, kImageFilter, files);
  // The list starts empty, so only the command line's files are listed.
  FFiles->ClearList();
  // Photos handed over on the command line: the first one shows in the preview.
  if (FFiles->AddPaths(files) > 0)
    FFiles->SelectFirst();
  UpdateStatus();
}

void TMainForm::ApplyOutputSettings() {
  TOutputValues output = FOutput->Values();
  output.Quality = FSettings.AppliedQuality();
  output.KeepExif = FSettings[siKeepExif].ItemValue.toBool();
  output.Overwrite = FSettings[siOverwrite].ItemValue.toBool();
  output.StopAtFirstFailure = FSettings[siStopAtFirstFailure].ItemValue.toBool();
  output.RenameRule = FSettings[siRenameMask].ItemValue.toString();
  FOutput->ShowValues(output);
  FOutput->SetRegisterInFileManagers(FSettings[siRegToWLPG].ItemValue.toBool());
}

void TMainForm::SettingsFromControls() {
  // Only a normal window stores its geometry, so a maximised or minimised one keeps the last
  // normal size for the next start.
  if (windowState() == Qt::WindowNoState) {
    FSettings.PoxX = geometry().x();
    FSettings.PoxY = geometry().y();
    FSettings.PoxW = geometry().width();
    FSettings.PoxH = geometry().height();
  }
  if (FArranged) // a window never shown keeps the stored layout
    FSettings[siSplitters].ItemValue = SplittersText({ui->splMain->sizes(), ui->splSide->sizes()});
  const TOutputValues output = FOutput->Values();
  FSettings[siLastFolder].ItemValue = FFiles->Folder();
  FSettings[siLastWatermark].ItemValue = FWatermark.Name;
  FSettings[siQuality].ItemValue = QString::number(output.Quality);
  FSettings[siKeepExif].ItemValue = output.KeepExif;
  FSettings[siOverwrite].ItemValue = output.Overwrite;
  FSettings[siStopAtFirstFailure].ItemValue = output.StopAtFirstFailure;
  FSettings[siRenameMask].ItemValue = output.RenameRule;
  FSettings[siRegToWLPG].ItemValue = FOutput->RegisterInFileManagers();
}

void TMainForm::ShutDown() {
  // The flag makes every later call return, so settings are saved once.
  if (FShutDown)
    return;
  FShutDown = true;
  SettingsFromControls();
  // A failed save is reported and the shutdown goes on.
  if (!FSettings.SaveSettings())
    ReportFileError(Tr("The settings could not be saved."), AppFolders().SettingsFile,
                    Tr("the folder is not writable"));
  // A first run leaves a watermark behind, so the next start has one to select.
  if (FBar->Names()->count() == 0) {
    // Indexes 0 and 0 take the editor's first text and image element into the default watermark.
    FBinding->EditorToWatermark(FWatermark, 0, 0);
    try {
      SaveWatermarkItem(QStringLiteral("default"), &FWatermark);
    } catch (const ETessellaError &error) {
      ReportFileError(Tr("The watermark could not be saved."),
                      WatermarkFileName(QStringLiteral("default")), QString::fromUtf8(error.what()));
    }
  }
}

// Files and folders dragged from a file manager.
void TMainForm::dragEnterEvent(QDragEnterEvent *event) {
  // A drag without URLs is not accepted, so no drop follows.
  if (!event->mimeData()->hasUrls())
    return;
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

void TMainForm::dropEvent(QDropEvent *event) {
  QStringList paths;
  // URLs that are not local files are skipped.
  for (const QUrl &url : event->mimeData()->urls())
    if (url.isLocalFile())
      paths << url.toLocalFile();
  FFiles->DropPaths(paths);
  event->acceptProposedAction();
}

// A later start's files arrive here and take the same path as a drop, and the window is brought to
// the front.
void TMainForm::AcceptHandOff(const QStringList &paths) {
  FFiles->DropPaths(paths);
  UpdateStatus();
  if (isMinimized())
    showNormal();
  raise();
  activateWindow();
}

void TMainForm::closeEvent(QCloseEvent *event) {
  // Answering no keeps the window open and the batch running; yes stops the batch, then shuts
  // down.
  if (FBatch->Running()) {
    if (!FQuestions.AskYesNo(Tr("Warning!"), Tr("A batch is running. Stop it after the photo in progress?"))) {
      event->ignore();
      return;
    }
    FBatch->Stop();
  }
  ShutDown();
  event->accept();
}

void TMainForm::ReportFileError(const QString &what, const QString &path, const QString &reason) {
  // The message has three lines: what failed, the path, the reason.
  FQuestions.ShowError(Tr("Error"), what + QStringLiteral("\n") + path + QStringLiteral("\n") + reason);
}

void TMainForm::EditorToCurrentWatermark() {
  FBinding->EditorToWatermark(FWatermark, FTextIndex, FImageIndex);
}

void TMainForm::Redraw() {
  // Nothing is redrawn while NotWatermarkUISetting is false.
  if (!FBinding->NotWatermarkUISetting)
    return;
  // Opacity becomes a rounded percentage: 0.25 gives 25, 0.996 gives 100.
  FText->RepaintLists(int(FPlacement->Placement().Opaque * 100 + 0.5f));
  RedrawPreview();
}

void TMainForm::ShowItemPreview(const QImage &picture, double seconds) {
  // The item's picture replaces whatever preview is on its way.
  FRenderer->Cancel();
  // No rendered preview is awaited any more.
  FAwaitedPreview = 0;
  FPreview->View().SetElements({}); // the item's picture is not the watermarked photo
  // The bar is set half full before the picture is shown and full after it.
  FProgress->setRange(0, 20);
  FProgress->setValue(10);
  FPreview->ShowImage(picture);
  ShowElapsed(seconds);
  FProgress->setValue(20);
  UpdateStatus();
}

// The option tab captions name the chains in the question.
void TMainForm::CheckImageProcessListState() {
  static constexpr const char *kCaptions[] = {TrNoop("Pre-Process"), TrNoop("Effects"),
                                              TrNoop("Post-Process")};
  // Each chain is checked in order, and one question is asked per modified chain; OK saves that
  // chain, Cancel leaves it unsaved.
  for (size_t i = 0; i < FChains.size(); ++i)
    if (IsChainModified(&FChains[i]->Chain()) &&
        FQuestions.AskOkCancel(Tr("Confirm"), FillHintFormat(Tr("%s has be modified. Saving it?"),
                                                             Tr(kCaptions[i]))))
      FChains[i]->btnSaveClick();
}

} // namespace tessella::app
