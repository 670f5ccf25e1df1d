#pragma once
// Rendering the monthly calendar: the templates are read, but no calendar picture is drawn yet,
// so the source comes back unchanged.
#include "core/raster/gp_image.h"

#include <QDate>
#include <QString>
#include <cstdint>

namespace tessella {

// What the calendar item asks for: where to draw, the month, and its two templates.
struct TCalendarParam {
  int32_t X = 0, Y = 0, Width = 0, Height = 0;
  QDate Date;
  QString CSS;    // style template name
  QString Layout; // layout template name
};

// Reads the style and layout templates (ReadCalendarTemplate) and returns the source itself.
IGPImage RenderCalendar(const IGPImage &source, const TCalendarParam &param);

} // namespace tessella
