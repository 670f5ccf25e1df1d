/*
 * Builds the tooltip text of a control and shows it in place of Qt's own. Colour pickers and the
 * sliders named in kSliderHints get their current value before their tooltip. THintFilter catches
 * ToolTip events and shows HintFor's text.
 */
#include "app/editor/hints.h"

#include "app/editor/color_button.h"
#include "core/base/translate.h"

#include <QAbstractSlider>
#include <QHelpEvent>
#include <QToolTip>

namespace tessella::app {

namespace {

struct TSliderHint {
  const char *Control;
  const char *Format;
};

// Sliders are matched by object name, so a slider not listed here shows only its own tooltip. The
// formats are marked for translation and translated with Tr when used.
constexpr TSliderHint kSliderHints[] = {
    {"trackbarOpaque", TrNoop("Current Opaque: %d%%")},
    {"trackbarRotate", TrNoop("Current Angle: %d")},
    {"trackbarScale", TrNoop("Current Zoom Scale: %d%%")},
};

} // namespace

// For example, "Current Opaque: %d%%" with "40" gives "Current Opaque: 40%". An unknown pair such
// as "%x" is kept as written, and a lone "%" at the end is copied.
QString FillHintFormat(const QString &format, const QString &value) {
  QString text;
  for (qsizetype i = 0; i < format.size(); ++i) {
    const QChar c = format[i];
    if (c == QLatin1Char('%') && i + 1 < format.size()) {
      const QChar next = format[++i];
      if (next == QLatin1Char('%'))
        text += QLatin1Char('%');
      else if (next == QLatin1Char('d') || next == QLatin1Char('s'))
        text += value;
      else
        text += c, text += next;
    } else {
      text += c;
    }
  }
  return text;
}

QString HintFor(const QWidget *control) {
  if (const auto *picker = qobject_cast<const TColorButton *>(control))
    return FillHintFormat(Tr("Current Color: %s"), ColorHintText(picker->Color())) +
           QLatin1Char('\n') + control->toolTip();
  if (const auto *slider = qobject_cast<const QAbstractSlider *>(control))
    for (const TSliderHint &hint : kSliderHints)
      if (control->objectName() == QLatin1String(hint.Control))
        return FillHintFormat(Tr(hint.Format), QString::number(slider->value())) +
               QLatin1Char('\n') + control->toolTip();
  return control->toolTip();
}

bool THintFilter::eventFilter(QObject *watched, QEvent *event) {
  auto *control = qobject_cast<QWidget *>(watched);
  if (!control || event->type() != QEvent::ToolTip)
    return false;
  const QString hint = HintFor(control);
  // A blank hint returns false, so Qt handles the event as usual.
  if (hint.trimmed().isEmpty())
    return false;
  QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), hint, control);
  // Returning true stops Qt from showing its own tooltip over this one.
  return true;
}

} // namespace tessella::app
