#pragma once
// What the monthly calendar item asks for: where to draw, the month, and its two templates.
#include "core/raster/gp_image.h"

#include <QDate>
#include <QString>
#include <cstdint>

namespace tessella {

struct TCalendarParam {
  int32_t X = 0, Y = 0, Width = 0, Height = 0;
  QDate Date;
  QString CSS;    // style template name
  QString Layout; // layout template name
};

} // namespace tessella
