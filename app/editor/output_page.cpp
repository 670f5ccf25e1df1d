#include "app/editor/output_page.h"

#include "app/editor/macro_menu.h"
#include "app/shell/app_icons.h"
#include "core/base/translate.h"
#include "core/config/settings.h"
#include "ui_output_page.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFormLayout>
#include <QSignalBlocker>
#include <algorithm>

namespace tessella::app {

TOutputPage::TOutputPage(TMacroMenu &macros, QWidget *parent)
    : QWidget(parent), ui(new Ui::TOutputPage), FMacros(macros) {
  ui->setupUi(this);
  // The format list is the encoder table's; formats this machine cannot write stay out of it.
  for (IGPImageFormat format : kOutputFormats)
    if (CanWriteFormat(format))
      ui->cbbOutputFormat->addItem(Tr(format->Caption), QVariant::fromValue(static_cast<const void *>(format)));
  // The data-mining choices: none, then the standard's codes with readable captions.
  ui->cbbRightsDataMining->addItem(Tr("Not stated"), QString());
  for (const TDataMiningChoice &choice : DataMiningChoices())
    ui->cbbRightsDataMining->addItem(Tr(choice.Caption), QString::fromLatin1(choice.Code));
  // The long captions would widen the editor column and shrink the preview: the closed list
  // takes the width the column has, the open one shows them whole.
  ui->cbbRightsDataMining->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  ui->cbbRightsDataMining->setMinimumContentsLength(12);
  ui->cbbRightsDataMining->view()->setMinimumWidth(ui->cbbRightsDataMining->view()->sizeHintForColumn(0) + 8);
  // In a narrow column a field goes under its caption instead of widening the column.
  ui->layoutRights->setRowWrapPolicy(QFormLayout::WrapLongRows);
  ui->btnOutputRenameMask->setIcon(AppIcon(TGlyph::Macro));
  ui->btnOutputRenameMask->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  connect(ui->chkRegToWLPG, &QCheckBox::clicked, this, &TOutputPage::RegisterInFileManagersClicked);
  // Copyright is kept only from camera data that is being removed.
  ui->chkKeepCopyright->setEnabled(ui->chkOutputExif->isChecked());
  connect(ui->chkOutputExif, &QCheckBox::toggled, ui->chkKeepCopyright, &QWidget::setEnabled);
  connect(ui->trackbarJPEGQ, &QSlider::valueChanged, ui->lblJPEGQValue,
          [this](int value) { ui->lblJPEGQValue->setNum(value); });
  // The entries of the size list are the rule's kinds in order.
  connect(ui->cbbResizeKind, &QComboBox::currentIndexChanged, this, [this] {
    ShowResizeKind();
    emit ResizeChanged();
  });
  connect(ui->edResizeWidth, &QSpinBox::valueChanged, this, &TOutputPage::ResizeChanged);
  connect(ui->edResizeHeight, &QSpinBox::valueChanged, this, &TOutputPage::ResizeChanged);
  connect(ui->chkResizeEnlarge, &QCheckBox::toggled, this, &TOutputPage::ResizeChanged);
  ShowResizeKind();
  // The Macro button opens the menu from its face, its arrow or its context menu; so does the
  // rule's own context menu.
  macros.SetDefaultEdit(ui->edOutputRenameRule);
  ui->btnOutputRenameMask->setMenu(&macros);
  connect(ui->btnOutputRenameMask, &QToolButton::clicked, ui->btnOutputRenameMask,
          &QToolButton::showMenu);
  ui->btnOutputRenameMask->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ui->btnOutputRenameMask, &QWidget::customContextMenuRequested, ui->btnOutputRenameMask,
          &QToolButton::showMenu);
  ui->edOutputRenameRule->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ui->edOutputRenameRule, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &at) { OpenMacros(ui->edOutputRenameRule->mapToGlobal(at)); });
}

TOutputPage::~TOutputPage() { delete ui; }

std::vector<std::pair<QString TRights::*, QLineEdit *>> TOutputPage::RightsEdits() const {
  return {{&TRights::Creator, ui->edRightsCreator},           {&TRights::CopyrightNotice, ui->edRightsCopyrightNotice},
          {&TRights::CreditLine, ui->edRightsCreditLine},     {&TRights::WebStatement, ui->edRightsWebStatement},
          {&TRights::LicensorUrl, ui->edRightsLicensorUrl},   {&TRights::UsageTerms, ui->edRightsUsageTerms}};
}

TOutputValues TOutputPage::Values() const {
  TOutputValues v;
  v.KeepExif = !ui->chkOutputExif->isChecked();
  v.StripGps = ui->chkStripGps->isChecked();
  v.KeepCopyright = ui->chkKeepCopyright->isChecked();
  v.ToSrgb = ui->chkConvertSrgb->isChecked();
  v.MaxKilobytes = ui->edMaxSize->value();
  v.Overwrite = ui->chkOverwrite->isChecked();
  v.StopAtFirstFailure = ui->chkStopAtFirstFailure->isChecked();
  v.Quality = ui->trackbarJPEGQ->value();
  v.RenameRule = ui->edOutputRenameRule->text();
  const auto *format = static_cast<IGPImageFormat>(ui->cbbOutputFormat->currentData().value<const void *>());
  v.Format = format ? format : &kJpegFormat;
  for (const auto &[member, edit] : RightsEdits())
    v.*member = edit->text();
  v.DataMining = ui->cbbRightsDataMining->currentData().toString();
  const auto kind = TResizeRule::TKind(std::max(0, ui->cbbResizeKind->currentIndex()));
  if (kind != TResizeRule::TKind::None)
    v.Resize = {kind, ui->edResizeWidth->value(), kind == TResizeRule::TKind::Fit ? ui->edResizeHeight->value() : 0,
                ui->chkResizeEnlarge->isChecked()};
  return v;
}

void TOutputPage::ShowValues(const TOutputValues &v) {
  ui->chkOutputExif->setChecked(!v.KeepExif);
  ui->chkStripGps->setChecked(v.StripGps);
  ui->chkKeepCopyright->setChecked(v.KeepCopyright);
  ui->chkConvertSrgb->setChecked(v.ToSrgb);
  ui->edMaxSize->setValue(v.MaxKilobytes);
  ui->chkOverwrite->setChecked(v.Overwrite);
  ui->chkStopAtFirstFailure->setChecked(v.StopAtFirstFailure);
  ui->trackbarJPEGQ->setValue(v.Quality);
  ui->edOutputRenameRule->setText(v.RenameRule.isEmpty() ? DefaultRenameMask() : v.RenameRule);
  const int entry = ui->cbbOutputFormat->findData(QVariant::fromValue(static_cast<const void *>(v.Format)));
  ui->cbbOutputFormat->setCurrentIndex(std::max(entry, 0));
  for (const auto &[member, edit] : RightsEdits())
    edit->setText(v.*member);
  // A code the list does not know (a hand-edited file) shows as "not stated".
  const int mining = ui->cbbRightsDataMining->findData(DataMiningCode(v.DataMining).value_or(QString()));
  ui->cbbRightsDataMining->setCurrentIndex(std::max(mining, 0));
  // Without a rule the numbers stay as they were, for when a size is chosen again.
  const QSignalBlocker kind(ui->cbbResizeKind), width(ui->edResizeWidth), height(ui->edResizeHeight),
      enlarge(ui->chkResizeEnlarge);
  ui->cbbResizeKind->setCurrentIndex(int(v.Resize.Kind));
  if (v.Resize.IsSet())
    ui->edResizeWidth->setValue(v.Resize.Width);
  if (v.Resize.Kind == TResizeRule::TKind::Fit)
    ui->edResizeHeight->setValue(v.Resize.Height);
  ui->chkResizeEnlarge->setChecked(v.Resize.Enlarge);
  ShowResizeKind();
}

void TOutputPage::ShowResizeKind() {
  const auto kind = TResizeRule::TKind(std::max(0, ui->cbbResizeKind->currentIndex()));
  const bool fit = kind == TResizeRule::TKind::Fit;
  ui->edResizeWidth->setEnabled(kind != TResizeRule::TKind::None);
  ui->chkResizeEnlarge->setEnabled(kind != TResizeRule::TKind::None);
  ui->lblResizeBy->setVisible(fit);
  ui->edResizeHeight->setVisible(fit);
}

bool TOutputPage::RegisterInFileManagers() const { return ui->chkRegToWLPG->isChecked(); }

void TOutputPage::SetRegisterInFileManagers(bool on) { ui->chkRegToWLPG->setChecked(on); }

QLineEdit *TOutputPage::RenameEdit() const { return ui->edOutputRenameRule; }

void TOutputPage::OpenMacros(const QPoint &globalPosition) {
  FMacros.PopupFor(ui->edOutputRenameRule, false, globalPosition);
}

} // namespace tessella::app
