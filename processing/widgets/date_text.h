#pragma once
// Dates as the user writes them: the locale's short date format, its year widened to four
// digits so that a date survives being written and read again.
#include <QDate>
#include <QString>

namespace tessella {

// The user's date format ("M/d/yyyy", "dd.MM.yyyy", ...).
QString UserDateFormat();

QString DateToText(const QDate &date);

// The date of a text in the user's format or as "yyyy-MM-dd"; raises ETessellaError
// "'text' is not a valid date" otherwise.
QDate TextToDate(const QString &text);

} // namespace tessella
