#pragma once
// The window follows the desktop's palette; a script may ask for the light or a dark palette
// (screenshots, checking that every control stays readable in both).
#include <QString>

namespace tessella::app {

// "dark" or "light" switch to the portable style with that palette; anything else keeps the
// desktop's.
void ApplyRequestedPalette(const QString &name);

} // namespace tessella::app
