// Monthly Calendar: reads its two templates and passes the picture through.
#include "processing/widgets/widget_items.h"

#include "processing/widgets/calendar_render.h"
#include "processing/widgets/date_text.h"

namespace tessella {

namespace {

constexpr TParamKey cpX{TrNoop("X")}, cpY{TrNoop("Y")}, cpWidth{TrNoop("Width")},
    cpHeight{TrNoop("Height")}, cpDate{TrNoop("Date")}, cpCSS{TrNoop("CSS")},
    cpLayout{TrNoop("Layout")};

} // namespace

// The position allows 0..8192 and the size 50..2048. The date defaults to today in the user's
// format, bounded by ISO dates, a form that TextToDate also reads.
TImageProcessWidgetCalendar::TImageProcessWidgetCalendar(QObject *AOwner)
    : TImageProcessWidgetBase(AOwner) {
  DeclareItem(kName, {WithTypeName(IntParam(cpX, 0, 0, 8192), "Integer"),
                      WithTypeName(IntParam(cpY, 0, 0, 8192), "Integer"),
                      WithTypeName(IntParam(cpWidth, 150, 50, 2048), "Integer"),
                      WithTypeName(IntParam(cpHeight, 150, 50, 2048), "Integer"),
                      DateParam(cpDate, DateToText(QDate::currentDate()), QStringLiteral("1900-01-01"),
                                QStringLiteral("2100-12-31")),
                      WithTypeName(TextParam(cpCSS, QStringLiteral("default.css")), "String"),
                      WithTypeName(TextParam(cpLayout, QStringLiteral("default.html")), "String")});
}

// Without a source it returns before anything is read. TextToDate raises on an unparsable date
// before any template is opened. RenderCalendar returns the source itself, so FDest ends up as the
// same image as FSource.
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
