#pragma once
// Keeps the mouse wheel from changing a value the user is not editing: a drop-down or spin box
// so guarded takes the wheel only while it has the focus (which the wheel alone never gives
// it); otherwise the wheel goes on to what holds it, such as the list being scrolled.
class QWidget;

namespace tessella::app {

void TakeWheelOnlyWhenFocused(QWidget *control);

} // namespace tessella::app
