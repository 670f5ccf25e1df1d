#include "processing/widgets/calendar_render.h"

#include "processing/widgets/calendar_template.h"

namespace tessella {

TCalendarLayout CalendarMonthLayout(const QDate &date) {
  TCalendarLayout layout;
  layout.DayCount = date.daysInMonth();
  for (auto *list : {&layout.Days, &layout.Lunas, &layout.Specials})
    list->resize(size_t(layout.DayCount));
  return layout;
}

IGPImage RenderCalendar(const IGPImage &source, const TCalendarParam &param) {
  ReadCalendarTemplate(param.CSS);
  ReadCalendarTemplate(param.Layout);
  // The month is laid out, but nothing draws it yet.
  CalendarMonthLayout(param.Date);
  return source;
}

} // namespace tessella
