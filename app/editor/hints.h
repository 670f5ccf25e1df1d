#pragma once
// The hints the window shows: sliders and colour pickers show their current value before their
// own hint; every other control shows its own hint.
#include <QObject>
#include <QString>

class QWidget;

namespace tessella::app {

// A printf-style hint format of the catalogue ("Current Opaque: %d%%") with its one value put
// in for %d or %s and "%%" made "%". The format never reaches printf.
QString FillHintFormat(const QString &format, const QString &value);

// The hint a control shows now.
QString HintFor(const QWidget *control);

// Shows HintFor() as the tooltip of every control it is installed on.
class THintFilter : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace tessella::app
