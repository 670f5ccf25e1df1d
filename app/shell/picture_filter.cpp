#include "app/shell/picture_filter.h"

#include "core/base/translate.h"

#include <QStringList>

namespace tessella::app {

namespace {

constexpr const char *kPictureFilters[] = {
    TrNoop("All Supported File (*.jpg;*.jpeg;*.png;*.tif;*.tiff;*.bmp)"),
    TrNoop("JPEG File (*.jpg;*.jpeg)"), TrNoop("PNG File(*.png)"), TrNoop("Bitmap File (*.bmp)"),
    TrNoop("TIFF File (*.tif;*.tiff)")};

} // namespace

QString PictureFilter() {
  QStringList filters;
  for (const char *filter : kPictureFilters) {
    QString text = Tr(filter);
    const qsizetype open = text.lastIndexOf(QLatin1Char('('));
    if (open >= 0)
      text = text.left(open).trimmed() + QStringLiteral(" (") +
             text.mid(open + 1).chopped(1).replace(QLatin1Char(';'), QLatin1Char(' ')) +
             QLatin1Char(')');
    filters << text;
  }
  return filters.join(QStringLiteral(";;"));
}

} // namespace tessella::app
