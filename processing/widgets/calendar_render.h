#pragma once
// Rendering the monthly calendar: the templates are read and the month laid out, but no
// calendar picture is drawn yet, so the source comes back unchanged.
#include "processing/widgets/calendar_records.h"

namespace tessella {

// The layout of the month of the date: DayCount and one empty element per day in Days, Lunas
// and Specials.
TCalendarLayout CalendarMonthLayout(const QDate &date);

// Reads the style and layout templates (ReadCalendarTemplate) and returns the source itself.
IGPImage RenderCalendar(const IGPImage &source, const TCalendarParam &param);

} // namespace tessella
