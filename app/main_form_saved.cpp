// The saved watermarks of the top row: refresh, select, save, save as, rename, remove, reload.
#include "app/main_form.h"

#include "app/chains/chain_page.h"
#include "app/saved/watermark_bar.h"
#include "app/shell/tab_set.h"
#include "app/shell/user_questions.h"
#include "core/base/errors.h"
#include "core/base/translate.h"
#include "processing/chain_file.h"
#include "ui_main_form.h"
#include "watermark/saved_watermarks.h"
#include "watermark/wmt_file.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>

namespace tessella::app {

namespace {

// The file part of a typed name; empty for a name that cannot name a watermark file.
QString WatermarkNameOf(const QString &answer) {
  const QString name = QFileInfo(answer.trimmed()).fileName();
  for (const QChar c : name)
    if (c.category() == QChar::Other_Control)
      return {};
  return name == QLatin1String(".") || name == QLatin1String("..") ? QString() : name;
}

} // namespace

void TMainForm::RefreshSavedWatermarks() {
  const QString remembered = FBar->SelectedName();
  const QStringList names = SavedWatermarkNames();
  const int kept = names.indexOf(remembered);
  FBar->ShowNames(names, kept >= 0 ? kept : (names.isEmpty() ? -1 : 0));
  FSaved.clear();
  for (const QString &name : names) {
    auto saved = std::make_unique<TWaterMarkItem>();
    LoadWatermarkItem(name, saved.get());
    saved->Enabled = false; // every saved watermark starts out of the multi-watermark set
    FSaved.push_back(std::move(saved));
  }
  FMulti->ShowList();
}

// A chain named by the watermark is found as the command line finds it; without its file every
// item of the chain is off.
void TMainForm::LoadWatermarkChains() {
  const struct {
    TChainPage *Page;
    QString Name;
  } chains[] = {{FChains[0], FWatermark.PreProcess}, {FChains[2], FWatermark.PostProcess}};
  for (const auto &chain : chains) {
    const QString file = ResolveChainFile(chain.Name);
    if (!file.isEmpty() && QFileInfo(file).isFile()) {
      LoadChainFile(file, &chain.Page->Chain());
    } else {
      for (const auto &item : chain.Page->Chain())
        item->SetEnabled(false);
    }
    chain.Page->ShowChain();
    chain.Page->SetChainName(chain.Name);
  }
}

void TMainForm::SelectSavedWatermark() {
  const QString name = FBar->SelectedName();
  FWatermark = TWaterMarkItem();
  LoadWatermarkItem(name.isEmpty() ? QStringLiteral("default") : name, &FWatermark);
  ui->tsWatermarkMode->SetCurrentIndex(-1);
  ui->tsWatermarkOption->SetCurrentIndex(-1);
  FTextIndex = FImageIndex = 0;
  ShowCurrentElements();
  LoadWatermarkChains();
  Redraw();
}

void TMainForm::SaveWatermark() {
  CheckImageProcessListState();
  EditorToCurrentWatermark();
  try {
    SaveWatermarkItem(FWatermark.Name, &FWatermark);
  } catch (const ETessellaError &error) {
    ReportFileError(Tr("The watermark could not be saved."), WatermarkFileName(FWatermark.Name),
                    QString::fromUtf8(error.what()));
  }
}

void TMainForm::SaveWatermarkAs() {
  const auto answer = FQuestions.AskText(Tr("Rename"), Tr("Input new watermark setting name:"),
                                         Tr("Untitled"));
  const QString name = answer ? WatermarkNameOf(*answer) : QString();
  if (name.isEmpty())
    return; // cancelled, or no usable name: nothing is written
  const QString path = WatermarkFileName(name);
  if (QFileInfo::exists(path) &&
      !FQuestions.AskYesNo(Tr("Warning!"), Tr("Replace the saved watermark \"%1\"?").arg(name)))
    return;
  CheckImageProcessListState();
  EditorToCurrentWatermark();
  TWaterMarkItem copy = FWatermark;
  try {
    SaveWatermarkItem(name, &copy);
  } catch (const ETessellaError &error) {
    ReportFileError(Tr("The watermark could not be saved."), path, QString::fromUtf8(error.what()));
    return;
  }
  // The copy becomes the current watermark, so the next Save writes it and not the one it was
  // made from. The editor keeps showing what the user made.
  FWatermark.Name = copy.Name;
  QComboBox *names = FBar->Names();
  {
    const QSignalBlocker blocker(names);
    if (names->findText(name, Qt::MatchFixedString) < 0)
      names->addItem(name);
    names->setCurrentIndex(names->findText(name, Qt::MatchFixedString));
  }
  RefreshSavedWatermarks();
}

void TMainForm::RenameWatermark() {
  const QString current = FWatermark.Name;
  const auto answer =
      FQuestions.AskText(Tr("Rename"), Tr("Input new watermark setting name:"), current);
  const QString name = answer ? WatermarkNameOf(*answer) : QString();
  if (name.isEmpty() || name.compare(current, Qt::CaseInsensitive) == 0)
    return;
  const QString oldPath = WatermarkFileName(current), newPath = WatermarkFileName(name);
  if (QFileInfo::exists(newPath) &&
      !FQuestions.AskYesNo(Tr("Warning!"), Tr("Replace the saved watermark \"%1\"?").arg(name)))
    return;
  CheckImageProcessListState();
  EditorToCurrentWatermark();
  try {
    SaveWatermarkItem(name, &FWatermark); // the new file first: a failure loses nothing
  } catch (const ETessellaError &error) {
    FWatermark.Name = current;
    ReportFileError(Tr("The watermark could not be renamed."), newPath, QString::fromUtf8(error.what()));
    return;
  }
  QFile old(oldPath);
  if (old.exists() && !old.remove())
    ReportFileError(Tr("The watermark's old file could not be removed."), oldPath, old.errorString());
  QComboBox *names = FBar->Names();
  const int replaced = names->findText(name, Qt::MatchFixedString);
  if (replaced >= 0 && replaced != names->currentIndex())
    names->removeItem(replaced); // the overwritten watermark's entry
  const int entry = names->findText(current);
  if (entry >= 0)
    names->setItemText(entry, name);
  else
    names->addItem(name);
  names->setCurrentIndex(names->findText(name));
}

void TMainForm::RemoveWatermark() {
  if (!FQuestions.AskYesNo(Tr("Warning!"), Tr("Delete the saved watermark \"%1\"?").arg(FWatermark.Name)))
    return;
  const QString path = WatermarkFileName(FWatermark.Name);
  QFile file(path);
  if (file.exists() && !file.remove()) {
    ReportFileError(Tr("The watermark could not be deleted."), path, file.errorString());
    return;
  }
  QComboBox *names = FBar->Names();
  const int entry = names->findText(FWatermark.Name);
  if (entry < 0)
    return;
  {
    const QSignalBlocker blocker(names);
    names->removeItem(entry);
    names->setCurrentIndex(std::min(entry, names->count() - 1));
  }
  // The editor shows the watermark the list moved to; with none left it keeps the deleted one,
  // which Save writes again.
  if (names->currentIndex() >= 0)
    SelectSavedWatermark();
  RefreshSavedWatermarks();
}

void TMainForm::ReloadWatermark() {
  const QString name = FWatermark.Name;
  FWatermark = TWaterMarkItem();
  LoadWatermarkItem(name, &FWatermark);
  FTextIndex = FImageIndex = 0;
  ShowCurrentElements();
  Redraw();
}

} // namespace tessella::app
