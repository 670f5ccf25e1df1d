/*
 * Moves a text element's style between TWaterMarkTextStyle and the page's controls: Style reads
 * the colour buttons, checkboxes, sliders and drawn lists, and ShowStyle fills them. The font
 * lives in FFont rather than in a control. Colour presence is coded as alpha 0 or 1, widths as
 * list entry indexes, and slider alphas as hundredths. The text combo is only shown and read here;
 * its buttons and Enter are passed on as signals.
 */
#include "app/editor/text_page.h"

#include "app/editor/color_button.h"
#include "app/shell/app_icons.h"
#include "app/shell/list_entries.h"
#include "app/shell/user_questions.h"
#include "core/base/translate.h"
#include "ui_text_page.h"

#include <QLineEdit>
#include <cmath>

namespace tessella::app {

namespace {

// Only presence is kept: any colour gives 1 and none gives 0, and ShownColour turns 0 back into
// kColorNone.
float ColourAlpha(const TColorButton *button) { return button->HasColor() ? 1.0f : 0.0f; }

// A colour whose alpha is 0 shows as no colour.
TColor ShownColour(TColor color, float alpha) { return alpha == 0 ? kColorNone : color; }

// The entry of a width list that shows a width of whole pixels; none for a wider one.
int WidthEntry(float width) {
  // The whole pixel count is the entry index, e.g. 2.7 gives entry 2, the same mapping Style uses
  // to read the lists back.
  const int pixels = int(width);
  // A width of kWidthEntries or more gives -1, which leaves the list with no entry chosen.
  return pixels < kWidthEntries ? pixels : -1;
}

TGPFontStyle FontStyleBits(const QFont &font) {
  // Each style flag sets its own bit, e.g. a bold italic font gives (1 << fsBold) | (1 <<
  // fsItalic).
  TGPFontStyle style = 0;
  if (font.bold())
    style |= 1u << fsBold;
  if (font.italic())
    style |= 1u << fsItalic;
  if (font.underline())
    style |= 1u << fsUnderline;
  if (font.strikeOut())
    style |= 1u << fsStrikeout;
  return style;
}

} // namespace

// FFont starts as Tahoma 12 until a shown style or a picked font replaces it.
TTextPage::TTextPage(IUserQuestions &questions, QWidget *parent)
    : QWidget(parent), ui(new Ui::TTextPage), FQuestions(questions),
      FFont(QStringLiteral("Tahoma"), 12) {
  ui->setupUi(this);
  ui->btnWatermarkTextOk->setIcon(AppIcon(TGlyph::Confirm));
  ui->btnWatermarkTextRemove->setIcon(AppIcon(TGlyph::Remove));
  ui->btnWatermarkTextAdd->setIcon(AppIcon(TGlyph::Add));
  ui->btnWatermarkTextFont->setIcon(AppIcon(TGlyph::Font));
  // Enter then adds no entry, so the list changes only through ShowTexts, and Enter goes to
  // ConfirmClicked.
  ui->cbbWatermarkText->setInsertPolicy(QComboBox::NoInsert);
  ui->cbbWatermarkText->setContextMenuPolicy(Qt::CustomContextMenu);
  // With no menu of its own, the edit defers right clicks to the combo, whose custom menu is then
  // requested.
  ui->cbbWatermarkText->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
  FillGradientList(ui->cbbWatermarkTextGradientMode);
  FillWidthList(ui->cbbWatermarkTextOutlineW, TrNoop("Width %d"));
  FillWidthList(ui->cbbWatermarkTextShadowW, TrNoop("Offset %d"));
  for (QComboBox *list : {ui->cbbWatermarkTextGradientMode, ui->cbbWatermarkTextOutlineW,
                          ui->cbbWatermarkTextShadowW}) {
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The lists size to their entries but are never narrower than four characters.
    list->setMinimumContentsLength(4);
  }

  for (TColorButton *button : ColorButtons()) {
    button->SetQuestions(&questions);
    connect(button, &TColorButton::ColorChanged, this, &TTextPage::Changed);
  }
  for (QCheckBox *box : {ui->chkWatermarkTextGlow, ui->chkWatermarkTextWarp})
    connect(box, &QCheckBox::clicked, this, &TTextPage::Changed);
  for (QComboBox *list : {ui->cbbWatermarkTextGradientMode, ui->cbbWatermarkTextOutlineW,
                          ui->cbbWatermarkTextShadowW})
    connect(list, &QComboBox::activated, this, &TTextPage::Changed);
  // valueChanged also fires when code sets a value, which is why ShowStyle blocks these sliders.
  for (QSlider *slider : {ui->trackbarWatermarkTextGradientA, ui->trackbarWatermarkTextOutlineA,
                          ui->trackbarWatermarkTextShadowA})
    connect(slider, &QSlider::valueChanged, this, &TTextPage::Changed);

  connect(ui->btnWatermarkTextAdd, &QAbstractButton::clicked, this, &TTextPage::AddClicked);
  connect(ui->btnWatermarkTextRemove, &QAbstractButton::clicked, this, &TTextPage::RemoveClicked);
  connect(ui->btnWatermarkTextOk, &QAbstractButton::clicked, this, &TTextPage::ConfirmClicked);
  connect(ui->cbbWatermarkText->lineEdit(), &QLineEdit::returnPressed, this,
          &TTextPage::ConfirmClicked);
  connect(ui->cbbWatermarkText, &QComboBox::activated, this, &TTextPage::Selected);
  connect(ui->btnWatermarkTextFont, &QAbstractButton::clicked, this, &TTextPage::PickFont);
}

TTextPage::~TTextPage() { delete ui; }

QList<TColorButton *> TTextPage::ColorButtons() const {
  return {ui->btnWatermarkTextFG, ui->btnWatermarkTextBG, ui->btnWatermarkTextGradient,
          ui->btnWatermarkTextOutline, ui->btnWatermarkTextShadow};
}

TWaterMarkTextStyle TTextPage::Style() const {
  TWaterMarkTextStyle s;
  s.FG = ui->btnWatermarkTextFG->Color();
  s.FGA = ColourAlpha(ui->btnWatermarkTextFG);
  s.BG = ui->btnWatermarkTextBG->Color();
  s.BGA = ColourAlpha(ui->btnWatermarkTextBG);
  s.Glow = ui->chkWatermarkTextGlow->isChecked();
  s.Warp = ui->chkWatermarkTextWarp->isChecked();
  s.Gradient = ui->btnWatermarkTextGradient->Color();
  // A slider value of 75 becomes 0.75, the fraction that ShowStyle turns back into steps.
  s.GradientA = float(ui->trackbarWatermarkTextGradientA->value()) / 100.0f;
  s.GradientM = GradientAngleOfEntry(ui->cbbWatermarkTextGradientMode->currentIndex());
  s.Outline = ui->btnWatermarkTextOutline->Color();
  // The entry index is the width in pixels: entry 3 reads as 3.0.
  s.OutlineW = float(ui->cbbWatermarkTextOutlineW->currentIndex());
  s.OutlineA = float(ui->trackbarWatermarkTextOutlineA->value()) / 100.0f;
  s.Shadow = ui->btnWatermarkTextShadow->Color();
  s.ShadowW = float(ui->cbbWatermarkTextShadowW->currentIndex());
  s.ShadowA = float(ui->trackbarWatermarkTextShadowA->value()) / 100.0f;
  // The font fields come from FFont, set by the font dialog or ShowStyle, not from any control.
  s.Family = FFont.family();
  s.Size = FFont.pointSize();
  s.Style = FontStyleBits(FFont);
  return s;
}

void TTextPage::ShowStyle(const TWaterMarkTextStyle &s) {
  const QSignalBlocker blockers[] = {QSignalBlocker(ui->trackbarWatermarkTextGradientA),
                                     QSignalBlocker(ui->trackbarWatermarkTextOutlineA),
                                     QSignalBlocker(ui->trackbarWatermarkTextShadowA)};
  // A size of 0 or less falls back to 12 points.
  FFont = QFont(s.Family, s.Size > 0 ? s.Size : 12);
  ApplyFontStyle(FFont, s.Style);
  // An alpha of 0 shows the button without a colour, matching what Style reads back.
  ui->btnWatermarkTextFG->SetColor(ShownColour(s.FG, s.FGA));
  ui->btnWatermarkTextBG->SetColor(ShownColour(s.BG, s.BGA));
  ui->chkWatermarkTextGlow->setChecked(s.Glow);
  ui->chkWatermarkTextWarp->setChecked(s.Warp);
  ui->btnWatermarkTextGradient->SetColor(s.Gradient);
  // Rounded to nearest: 0.333 shows as 33.
  ui->trackbarWatermarkTextGradientA->setValue(int(std::lround(s.GradientA * 100)));
  ui->cbbWatermarkTextGradientMode->setCurrentIndex(GradientEntryOfAngle(s.GradientM));
  ui->btnWatermarkTextOutline->SetColor(s.Outline);
  ui->cbbWatermarkTextOutlineW->setCurrentIndex(WidthEntry(s.OutlineW));
  ui->trackbarWatermarkTextOutlineA->setValue(int(std::lround(s.OutlineA * 100)));
  ui->btnWatermarkTextShadow->SetColor(s.Shadow);
  ui->cbbWatermarkTextShadowW->setCurrentIndex(WidthEntry(s.ShadowW));
  ui->trackbarWatermarkTextShadowA->setValue(int(std::lround(s.ShadowA * 100)));
}

QComboBox *TTextPage::TextList() const { return ui->cbbWatermarkText; }

void TTextPage::ShowTexts(const QStringList &texts, int current) {
  ShowListEntries(ui->cbbWatermarkText, texts, current);
}

QString TTextPage::EditText() const { return ui->cbbWatermarkText->currentText(); }

void TTextPage::SetEditText(const QString &text) { ui->cbbWatermarkText->setEditText(text); }

void TTextPage::RepaintLists(int opaque) {
  const TWaterMarkTextStyle s = Style();
  TDrawnListColours colours;
  colours.FG = s.FG;
  // Only the background honours its alpha here; the text colour is passed whatever FGA is.
  colours.BG = ShownColour(s.BG, s.BGA);
  colours.Gradient = s.Gradient;
  colours.Outline = s.Outline;
  colours.Shadow = s.Shadow;
  colours.Opaque = opaque;
  // The alphas go as raw slider steps, like opaque, not as the fractions Style returns.
  colours.GradientA = ui->trackbarWatermarkTextGradientA->value();
  colours.OutlineA = ui->trackbarWatermarkTextOutlineA->value();
  colours.ShadowA = ui->trackbarWatermarkTextShadowA->value();
  RepaintDrawnLists(ui->cbbWatermarkTextGradientMode, ui->cbbWatermarkTextOutlineW,
                    ui->cbbWatermarkTextShadowW, colours);
}

void TTextPage::PickFont() {
  // Cancelling the dialog changes nothing and emits nothing; only a picked font replaces FFont and
  // sends FontChosen.
  if (const auto font = FQuestions.PickFont(FFont)) {
    FFont = *font;
    emit FontChosen();
  }
}

} // namespace tessella::app
