#pragma once
// The three lists of the text page that are drawn rather than written: the gradient direction
// (8 entries), the outline width and the fake-shadow width (12 entries each). Each entry's
// picture is drawn from the editor's current colours and opacities.
#include "core/base/color_text.h"

#include <QPixmap>

class QComboBox;

namespace tessella::app {

// The colours and slider positions (0..100) the pictures are drawn with.
struct TDrawnListColours {
  TColor FG = 0, BG = kColorNone, Gradient = kColorNone, Outline = kColorNone,
         Shadow = kColorNone;
  int Opaque = 100, GradientA = 100, OutlineA = 100, ShadowA = 100;
};

constexpr int kDrawnListItemHeight = 24;
constexpr int kWidthEntries = 12;

// The gradient angle of each entry, stored as GradientM.
constexpr int kGradientAngles[] = {0, 180, 90, 270, 45, 135, 225, 315};
// The entry of an angle; -1 when the table has none.
int GradientEntryOfAngle(int angle);
// The angle of an entry; 90 for none or any index outside the table.
int GradientAngleOfEntry(int entry);

QPixmap DrawGradientEntry(int entry, const TDrawnListColours &colours, QSize size);
QPixmap DrawOutlineEntry(int entry, const TDrawnListColours &colours, QSize size);
QPixmap DrawShadowEntry(int entry, const TDrawnListColours &colours, QSize size);

// Fills an empty list with its entries (once), then (re)draws every entry's picture.
void FillGradientList(QComboBox *list);
void FillWidthList(QComboBox *list, const char *captionFormat);
void RepaintDrawnLists(QComboBox *gradient, QComboBox *outline, QComboBox *shadow,
                       const TDrawnListColours &colours);

} // namespace tessella::app
