#pragma once
// Icons: the desktop's icon theme first, then pictures drawn here in the palette's text colour,
// so buttons look right in light and dark themes and on desktops without a theme.
#include <QIcon>

namespace tessella::app {

enum class TGlyph {
  Add, Remove, Confirm, Save, SaveAs, Rename, Delete, Reload, Refresh, Font, MoveUp, MoveDown,
  ZoomIn, ZoomOut, ZoomFit, ZoomFull, Random, Macro, Folder, Run, RunAll, Settings, Test, Open,
};

// The theme's icon for the glyph, or the drawn one.
QIcon AppIcon(TGlyph glyph);

// The arrow of an anchor button: points from cell (column, row) of the 3 × 3 grid toward the
// chosen cell; an empty icon on the chosen cell itself.
QIcon AnchorArrow(int column, int row, int chosenColumn, int chosenRow);

// The program's own icon.
QIcon ProgramIcon();

} // namespace tessella::app
