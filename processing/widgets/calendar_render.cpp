/*
 * Reads both named templates, either of which may raise, then returns the source image unchanged.
 */
#include "processing/widgets/calendar_render.h"

#include "processing/widgets/calendar_template.h"

namespace tessella {

IGPImage RenderCalendar(const IGPImage &source, const TCalendarParam &param) {
  ReadCalendarTemplate(param.CSS);
  ReadCalendarTemplate(param.Layout);
  return source;
}

} // namespace tessella
