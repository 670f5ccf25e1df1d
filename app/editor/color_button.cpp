/*
 * Implements the colour button. The constructor builds the two-entry menu; SetColor stores a
 * colour and redraws the swatch icon; ChooseColor does the same and then emits ColorChanged. A
 * custom colour comes from the questions object's colour picker, so that entry does nothing until
 * SetQuestions has supplied one.
 */
#include "app/editor/color_button.h"

#include "app/shell/user_questions.h"
#include "core/base/translate.h"
#include "core/base/color_text.h"

#include <QMenu>
#include <QPainter>

namespace tessella::app {

QString ColorHintText(TColor color) {
  if (color == kColorNone)
    return Tr("Default Color");
  const QColor c = OpaqueQColor(color);
  // Each channel is printed as two lower-case hex digits; for example, red 255, green 128, blue 0
  // gives #ff8000.
  return QString::asprintf("#%.2x%.2x%.2x", c.red(), c.green(), c.blue());
}

TColorButton::TColorButton(QWidget *parent) : QToolButton(parent) {
  setPopupMode(QToolButton::InstantPopup);
  auto *menu = new QMenu(this);
  QAction *none = menu->addAction(QLatin1String(TrNoop("Default Color")));
  none->setObjectName(QStringLiteral("actDefaultColor"));
  connect(none, &QAction::triggered, this, [this] { ChooseColor(kColorNone); });
  QAction *custom = menu->addAction(QLatin1String(TrNoop("Custom Color...")));
  custom->setObjectName(QStringLiteral("actCustomColor"));
  connect(custom, &QAction::triggered, this, &TColorButton::PickCustomColor);
  setMenu(menu);
  setIconSize(QSize(28, 14));
  ShowSwatch();
}

void TColorButton::SetColor(TColor color) {
  FColor = color;
  ShowSwatch();
}

void TColorButton::ChooseColor(TColor color) {
  SetColor(color);
  emit ColorChanged();
}

void TColorButton::PickCustomColor() {
  if (!FQuestions)
    return;
  // With no colour set the picker starts at white; a cancelled picker leaves the colour as it was
  // and emits nothing.
  const QColor initial = HasColor() ? OpaqueQColor(FColor) : QColor(Qt::white);
  if (const auto chosen = FQuestions->PickColor(initial))
    ChooseColor(RGBToColor(uint8_t(chosen->red()), uint8_t(chosen->green()),
                           uint8_t(chosen->blue())));
}

// A swatch of the colour; no colour shows as a crossed-out frame.
void TColorButton::ShowSwatch() {
  QPixmap swatch(iconSize());
  swatch.fill(Qt::transparent);
  QPainter p(&swatch);
  // One pixel smaller on the right and bottom, so the outline drawn by drawRect stays inside the
  // pixmap.
  const QRect frame = swatch.rect().adjusted(0, 0, -1, -1);
  if (HasColor()) {
    p.fillRect(frame, OpaqueQColor(FColor));
  } else {
    p.setPen(palette().color(QPalette::WindowText));
    p.drawLine(frame.bottomLeft(), frame.topRight());
  }
  p.setPen(palette().color(QPalette::WindowText));
  p.drawRect(frame);
  setIcon(QIcon(swatch));
}

} // namespace tessella::app
