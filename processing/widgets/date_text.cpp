/*
 * Converts dates to and from the locale's short format, with a four-digit year. Reading falls back
 * to ISO "yyyy-MM-dd" and raises ETessellaError when neither form parses.
 */
#include "processing/widgets/date_text.h"

#include "core/base/errors.h"
#include "core/base/translate.h"

#include <QLocale>

namespace tessella {

QString UserDateFormat() {
  QString format = QLocale().dateFormat(QLocale::ShortFormat);
  // A two-digit year would come back a century off.
  if (!format.contains(QLatin1String("yyyy")))
    format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
  return format;
}

QString DateToText(const QDate &date) { return QLocale().toString(date, UserDateFormat()); }

QDate TextToDate(const QString &text) {
  const QString trimmed = text.trimmed();
  QDate date = QLocale().toDate(trimmed, UserDateFormat());
  if (!date.isValid())
    date = QDate::fromString(trimmed, Qt::ISODate);
  if (!date.isValid())
    throw ETessellaError(Tr("'%1' is not a valid date").arg(text).toStdString());
  return date;
}

} // namespace tessella
