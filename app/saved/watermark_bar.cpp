/*
 * Wires up the saved-watermark row built from the designer form. Each tool button gets its theme
 * or drawn icon and passes its click on as one of the bar's own signals, and a user's pick in the
 * names list becomes Selected. The accessors give callers the list and the caption field.
 * ShowNames refills the list through ShowListEntries, which blocks signals so that only the user's
 * choices emit Selected.
 */
#include "app/saved/watermark_bar.h"

#include "app/shell/app_icons.h"
#include "app/shell/list_entries.h"
#include "ui_watermark_bar.h"

namespace tessella::app {

TWatermarkBar::TWatermarkBar(QWidget *parent) : QWidget(parent), ui(new Ui::TWatermarkBar) {
  ui->setupUi(this);
  // Each row pairs a button with its glyph and the bar's signal, so the loop below gives every
  // button its icon and connection the same way.
  const struct {
    QToolButton *Button;
    TGlyph Glyph;
    void (TWatermarkBar::*Signal)();
  } buttons[] = {{ui->btnWatermarkRemove, TGlyph::Delete, &TWatermarkBar::RemoveClicked},
                 {ui->btnWatermarkSaveAs, TGlyph::SaveAs, &TWatermarkBar::SaveAsClicked},
                 {ui->btnWatermarkRename, TGlyph::Rename, &TWatermarkBar::RenameClicked},
                 {ui->btnWatermarkSave, TGlyph::Save, &TWatermarkBar::SaveClicked},
                 {ui->btnWatermarkReload, TGlyph::Reload, &TWatermarkBar::ReloadClicked},
                 {ui->btnWatermarksRefresh, TGlyph::Refresh, &TWatermarkBar::RefreshClicked}};
  for (const auto &entry : buttons) {
    entry.Button->setIcon(AppIcon(entry.Glyph));
    connect(entry.Button, &QAbstractButton::clicked, this, entry.Signal);
  }
  // QComboBox::activated fires only on a choice made by the user and not on setCurrentIndex, so
  // filling or selecting from code never emits Selected.
  connect(ui->cbbWatermark, &QComboBox::activated, this, &TWatermarkBar::Selected);
}

// ui is created in the constructor and owned by the bar alone.
TWatermarkBar::~TWatermarkBar() { delete ui; }

QComboBox *TWatermarkBar::Names() const { return ui->cbbWatermark; }

QLineEdit *TWatermarkBar::CaptionEdit() const { return ui->edWatermarkCaption; }

void TWatermarkBar::ShowNames(const QStringList &names, int selected) {
  ShowListEntries(ui->cbbWatermark, names, selected);
}

QString TWatermarkBar::SelectedName() const { return ui->cbbWatermark->currentText(); }

int TWatermarkBar::SelectedIndex() const { return ui->cbbWatermark->currentIndex(); }

} // namespace tessella::app
