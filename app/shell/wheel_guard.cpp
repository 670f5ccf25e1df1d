/*
 * Guards a control with an event filter owned by the control that keeps wheel events from it while
 * it lacks focus.
 */
#include "app/shell/wheel_guard.h"

#include <QEvent>
#include <QWidget>

namespace tessella::app {

namespace {

class TWheelGuard : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::Wheel || static_cast<QWidget *>(watched)->hasFocus())
      return false;
    event->ignore(); // passed on to the parent
    return true;
  }
};

} // namespace

void TakeWheelOnlyWhenFocused(QWidget *control) {
  // StrongFocus gives focus by tab and click but not by wheel, so a wheel turn cannot disarm the
  // guard.
  control->setFocusPolicy(Qt::StrongFocus);
  control->installEventFilter(new TWheelGuard(control));
}

} // namespace tessella::app
