/*
 * Maps a watermark placement onto the panel's controls and back: ShowPlacement fills them, and
 * Placement reads them into a new TWaterMarkPlacement. FShown keeps the last shown or
 * switched-from values, so the edits hold only the current unit's margins while the other unit's
 * values wait in FShown. The nine anchor buttons and btnPosRandom form one exclusive group that
 * the code keeps by hand, and ShowArrows redraws their icons after each change.
 */
#include "app/editor/placement_panel.h"

#include "app/shell/app_icons.h"
#include "ui_placement_panel.h"

#include <QLocale>
#include <QRegularExpressionValidator>
#include <algorithm>
#include <cmath>

namespace tessella::app {

namespace {

// Empty or non-integer text reads as 0, e.g. "12a" gives 0.
int EditNumber(const QLineEdit *edit) {
  bool ok = false;
  const int value = edit->text().toInt(&ok);
  return ok ? value : 0;
}

// A percentage; the user's decimal separator or a point.
float EditPercent(const QLineEdit *edit) {
  // toFloat reads only a point, so in a locale with a comma "12,5" becomes "12.5" and reads as
  // 12.5.
  QString text = edit->text();
  text.replace(QLocale().decimalPoint(), QLatin1String("."));
  bool ok = false;
  const float value = text.toFloat(&ok);
  return ok ? value : 0;
}

// Group separators are removed so the text holds only what the validators and EditPercent accept.
QString PercentText(float value) {
  return QLocale().toString(double(value), 'g', 6).remove(QLocale().groupSeparator());
}

} // namespace

TPlacementPanel::TPlacementPanel(QWidget *parent)
    : QWidget(parent), ui(new Ui::TPlacementPanel) {
  ui->setupUi(this);
  // Index i is column i % 3 and row i / 3, and it is also the TPosType value of that anchor.
  FAnchors = {ui->btnPosTopLeft,    ui->btnPosTopMiddle, ui->btnPosTopRight,
              ui->btnPosMiddleLeft, ui->btnPosCenter,    ui->btnPosMiddleRight,
              ui->btnPosBottomLeft, ui->btnPosBottomMiddle, ui->btnPosBottomRight};
  for (int i = 0; i < 9; ++i) {
    FAnchors[i]->setCheckable(true);
    FAnchors[i]->setIconSize(QSize(16, 16));
    // A checkable button unticks itself on a second click; AnchorClicked re-ticks it by the index
    // captured here.
    connect(FAnchors[i], &QAbstractButton::clicked, this, [this, i] { AnchorClicked(i); });
  }
  ui->btnPosCenter->setChecked(true);
  ShowArrows();
  ui->btnPosRandom->setIcon(AppIcon(TGlyph::Random));
  ui->btnWatermarkRedraw->setIcon(AppIcon(TGlyph::Refresh));
  connect(ui->btnPosRandom, &QAbstractButton::clicked, this, &TPlacementPanel::RandomClicked);
  connect(ui->btnWatermarkRedraw, &QAbstractButton::clicked, this, &TPlacementPanel::RedrawClicked);

  for (QLineEdit *edit : {ui->edPosRelSize, ui->edPosHMargin, ui->edPosVMargin, ui->edPosHOffset, ui->edPosVOffset})
    connect(edit, &QLineEdit::textEdited, this, &TPlacementPanel::Changed);
  // Up to three digits and two decimals with either mark and no sign, e.g. "120,5".
  ui->edPosRelSize->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}([.,]\\d{0,2})?")), this));
  connect(ui->cbbSizeUnit, &QComboBox::activated, this, &TPlacementPanel::UnitChosen);
  ShowMargins();
  for (QCheckBox *box : {ui->chkWatermarkEnabled, ui->chkTiled, ui->chkProcessed})
    connect(box, &QCheckBox::clicked, this, &TPlacementPanel::Changed);
  for (QSlider *slider : {ui->trackbarOpaque, ui->trackbarRotate, ui->trackbarScale})
    connect(slider, &QSlider::valueChanged, this, &TPlacementPanel::Changed);
}

TPlacementPanel::~TPlacementPanel() { delete ui; }

TWaterMarkPlacement TPlacementPanel::Placement() const {
  TWaterMarkPlacement p;
  p.Enabled = ui->chkWatermarkEnabled->isChecked();
  p.Tiled = ui->chkTiled->isChecked();
  p.Processed = ui->chkProcessed->isChecked();
  p.Opaque = float(ui->trackbarOpaque->value()) / 100.0f;
  p.Scale = float(ui->trackbarScale->value()) / 100.0f;
  p.Angle = float(ui->trackbarRotate->value());
  p.Location = GetPosType();
  // Starts from FShown so the unit not in the edits keeps its last values; the branch below
  // overwrites only the current unit's fields, and in pixels RelSize stays as FShown holds it
  // because its edit is disabled.
  static_cast<TRelativeSize &>(p) = FShown;
  p.HMargin = FShown.HMargin, p.VMargin = FShown.VMargin;
  p.HOffset = FShown.HOffset, p.VOffset = FShown.VOffset;
  p.SizeUnit = TSizeUnit(std::max(0, ui->cbbSizeUnit->currentIndex()));
  if (p.SizeUnit == suPixels) {
    p.HMargin = EditNumber(ui->edPosHMargin);
    p.VMargin = EditNumber(ui->edPosVMargin);
    p.HOffset = EditNumber(ui->edPosHOffset);
    p.VOffset = EditNumber(ui->edPosVOffset);
  } else {
    p.RelSize = EditPercent(ui->edPosRelSize);
    p.RelHMargin = EditPercent(ui->edPosHMargin);
    p.RelVMargin = EditPercent(ui->edPosVMargin);
    p.RelHOffset = EditPercent(ui->edPosHOffset);
    p.RelVOffset = EditPercent(ui->edPosVOffset);
  }
  return p;
}

// The edits keep their values in the unit left; they then show those of the unit chosen.
void TPlacementPanel::UnitChosen() {
  const TSizeUnit unit = TSizeUnit(std::max(0, ui->cbbSizeUnit->currentIndex()));
  // The combo already shows the new unit, and setting it back lets Placement read the edits as the
  // old unit. Nothing is converted: a pixel margin of 20 waits in FShown and shows again on
  // switching back.
  ui->cbbSizeUnit->setCurrentIndex(FShown.SizeUnit);
  FShown = Placement();
  FShown.SizeUnit = unit;
  ui->cbbSizeUnit->setCurrentIndex(unit);
  ShowMargins();
  emit Changed();
}

// Pixels as whole numbers, percentages with decimals; the width only in percent.
void TPlacementPanel::ShowMargins() {
  // Each call gives the edits new validators parented to them; setText does not emit textEdited,
  // so no Changed is sent.
  const bool pixels = FShown.SizeUnit == suPixels;
  static const QRegularExpression wholeNumber(QStringLiteral("\\d{0,4}"));
  static const QRegularExpression percent(QStringLiteral("-?\\d{0,3}([.,]\\d{0,2})?"));
  const std::pair<QLineEdit *, std::pair<int, float>> edits[] = {
      {ui->edPosHMargin, {FShown.HMargin, FShown.RelHMargin}},
      {ui->edPosVMargin, {FShown.VMargin, FShown.RelVMargin}},
      {ui->edPosHOffset, {FShown.HOffset, FShown.RelHOffset}},
      {ui->edPosVOffset, {FShown.VOffset, FShown.RelVOffset}},
  };
  for (const auto &[edit, values] : edits) {
    edit->setValidator(new QRegularExpressionValidator(pixels ? wholeNumber : percent, edit));
    edit->setText(pixels ? QString::number(values.first) : PercentText(values.second));
  }
  ui->edPosRelSize->setText(PercentText(FShown.RelSize));
  ui->edPosRelSize->setEnabled(!pixels);
}

void TPlacementPanel::ShowPlacement(const TWaterMarkPlacement &p) {
  // valueChanged fires on setValue too, so the sliders stay blocked until return; the checkboxes
  // emit clicked and the combo emits activated only for the user.
  const QSignalBlocker blockers[] = {QSignalBlocker(ui->trackbarOpaque),
                                     QSignalBlocker(ui->trackbarRotate),
                                     QSignalBlocker(ui->trackbarScale)};
  ui->chkWatermarkEnabled->setChecked(p.Enabled);
  ui->chkTiled->setChecked(p.Tiled);
  ui->chkProcessed->setChecked(p.Processed);
  // Rounded to nearest: an opacity of 0.456 gives 46.
  ui->trackbarOpaque->setValue(int(std::lround(p.Opaque * 100)));
  ui->trackbarScale->setValue(int(std::lround(p.Scale * 100)));
  ui->trackbarRotate->setValue(int(std::lround(p.Angle)));
  if (p.Location != GetPosType())
    SetPosType(p.Location);
  // Set before ShowMargins, which draws from FShown, and before the unit combo that Placement
  // reads.
  FShown = p;
  ui->cbbSizeUnit->setCurrentIndex(p.SizeUnit);
  ShowMargins();
}

TPosType TPlacementPanel::GetPosType() const {
  if (ui->btnPosRandom->isChecked())
    return ptRandom;
  for (int i = 0; i < 9; ++i)
    if (FAnchors[i]->isChecked())
      return TPosType(i);
  return ptCenter;
}

void TPlacementPanel::SetPosType(TPosType anchor) {
  const bool random = anchor == ptRandom;
  ui->btnPosRandom->setChecked(random);
  // Values of 9 or more name no button: random leaves every anchor up, and any other value falls
  // back to the centre.
  const int chosen = anchor < 9 ? int(anchor) : (random ? -1 : int(ptCenter));
  for (int i = 0; i < 9; ++i)
    FAnchors[i]->setChecked(i == chosen);
  ShowArrows();
}

void TPlacementPanel::AnchorClicked(int index) {
  // Re-ticking keeps one button down even when the clicked anchor was already down.
  ui->btnPosRandom->setChecked(false);
  for (int i = 0; i < 9; ++i)
    FAnchors[i]->setChecked(i == index);
  ShowArrows();
  emit Changed();
}

void TPlacementPanel::RandomClicked() {
  // For a checkable button clicked comes after the toggle, so isChecked gives the new state.
  if (ui->btnPosRandom->isChecked())
    for (QAbstractButton *anchor : FAnchors)
      anchor->setChecked(false);
  else
    ui->btnPosCenter->setChecked(true); // none of the ten down
  ShowArrows();
  emit Changed();
}

// Each anchor button points toward the chosen anchor; the chosen one shows none.
void TPlacementPanel::ShowArrows() {
  const TPosType anchor = GetPosType();
  // With anchor 8 (column 2, row 2) down, button 0 gets AnchorArrow(0, 0, 2, 2).
  const int chosen = anchor < 9 ? int(anchor) : -1;
  for (int i = 0; i < 9; ++i)
    FAnchors[i]->setIcon(chosen < 0 ? QIcon()
                                    : AnchorArrow(i % 3, i / 3, chosen % 3, chosen / 3));
}

} // namespace tessella::app
