// Monthly Calendar: reads its two templates and passes the picture through.
#include "processing/widgets/widget_items.h"

#include "processing/widgets/calendar_render.h"
#include "processing/widgets/date_text.h"

namespace tessella {

namespace {

enum TCalendarParamIndex { cpX, cpY, cpWidth, cpHeight, cpDate, cpCSS, cpLayout };

} // namespace

TImageProcessWidgetCalendar::TImageProcessWidgetCalendar(QObject *AOwner)
    : TImageProcessWidgetBase(AOwner) {
  DeclareItem(kName, {WithTypeName(IntParam("X", 0, 0, 8192), "Integer"),
                      WithTypeName(IntParam("Y", 0, 0, 8192), "Integer"),
                      WithTypeName(IntParam("Width", 150, 50, 2048), "Integer"),
                      WithTypeName(IntParam("Height", 150, 50, 2048), "Integer"),
                      DateParam("Date", DateToText(QDate::currentDate()), QStringLiteral("1900-01-01"),
                                QStringLiteral("2100-12-31")),
                      WithTypeName(TextParam("CSS", QStringLiteral("default.css")), "String"),
                      WithTypeName(TextParam("Layout", QStringLiteral("default.html")), "String")});
}

void TImageProcessWidgetCalendar::Execute() {
  TImageProcessWidgetBase::Execute();
  if (!FSource)
    return;
  const TCalendarParam param{ParamInt(cpX),     ParamInt(cpY),
                             ParamInt(cpWidth), ParamInt(cpHeight),
                             TextToDate(ParamText(cpDate)), ParamText(cpCSS),
                             ParamText(cpLayout)};
  FDest = RenderCalendar(FSource, param);
}

} // namespace tessella
