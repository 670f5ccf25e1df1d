#include "macros/macro_expand.h"

#include "macros/macro_tags.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <array>

namespace tessella {

namespace {

// EXIF tags of the camera macros, with the text around a value that exists.
struct TExifMacro {
  int Position;
  uint32_t Tag;
  const char *Prefix;
  const char *Suffix;
};
constexpr std::array kExifMacros = {
    TExifMacro{9, 271, "", ""},        // maker
    TExifMacro{10, 272, "", ""},       // model
    TExifMacro{11, 33437, "F", ""},    // aperture
    TExifMacro{12, 33434, "", "s"},    // shutter
    TExifMacro{13, 34855, "ISO", ""},  // ISO
    TExifMacro{14, 37380, "", "EV"},   // exposure bias
    TExifMacro{15, 37386, "", "mm"},   // focal length
    TExifMacro{16, 41989, "", "mm"},   // 35 mm equivalent
};
constexpr uint32_t kDateTimeOriginal = 36867;

// The pieces of a date and time, from which the thirteen date and time tags are made.
struct TDateParts {
  QString Year, Month, Day, Hour, Minute, Second, TimeSeparator;
};

// Values of the thirteen date and time tags, in table order.
std::array<QString, 13> DateTagValues(const TDateParts &d) {
  const QString &s = d.TimeSeparator;
  return {d.Year,
          d.Month,
          d.Day,
          d.Year + '-' + d.Month + '-' + d.Day,
          d.Month + '-' + d.Day + '-' + d.Year,
          d.Day + '-' + d.Month + '-' + d.Year,
          d.Year + d.Month + d.Day,
          d.Month + d.Day + d.Year,
          d.Day + d.Month + d.Year,
          d.Hour + s + d.Minute + s + d.Second,
          d.Hour + s + d.Minute,
          d.Hour + d.Minute + d.Second,
          d.Hour + d.Minute};
}

void ReplaceDateTags(QString &text, int firstPosition, const TDateParts &parts) {
  const auto values = DateTagValues(parts);
  for (size_t i = 0; i < values.size(); ++i)
    text.replace(QLatin1String(kMacroTags[firstPosition + i]), values[i], Qt::CaseInsensitive);
}

// The locale's time separator, taken from its short time format.
QString LocaleTimeSeparator() {
  const QString format = QLocale().timeFormat(QLocale::ShortFormat);
  for (int i = 1; i < format.size(); ++i)
    if (!format[i].isLetter() && format[i - 1].toLower() == QLatin1Char('h'))
      return QString(format[i]);
  return QStringLiteral(":");
}

TDateParts FileDateParts(const QDateTime &t) {
  return {t.toString(QStringLiteral("yyyy")), t.toString(QStringLiteral("MM")),
          t.toString(QStringLiteral("dd")),   t.toString(QStringLiteral("HH")),
          t.toString(QStringLiteral("mm")),   t.toString(QStringLiteral("ss")),
          LocaleTimeSeparator()};
}

// EXIF dates are cut by position from "yyyy:mm:dd hh:nn:ss".
TDateParts ExifDateParts(const QString &stamp) {
  return {stamp.mid(0, 4),  stamp.mid(5, 2),  stamp.mid(8, 2), stamp.mid(11, 2),
          stamp.mid(14, 2), stamp.mid(17, 2), QStringLiteral(":")};
}

QString ReplaceFileTags(const QString &text, const QFileInfo &file) {
  QString out = text;
  const QString folder = file.absolutePath();
  const QString name = file.fileName();
  const int dot = name.lastIndexOf(QLatin1Char('.'));
  const QDateTime modified = file.lastModified().toLocalTime();
  const std::array<QString, 5> values = {
      folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'),
      QFileInfo(folder).fileName(),
      dot < 0 ? name : name.left(dot),
      dot < 0 ? QString() : name.mid(dot),
      QLocale().toString(modified.date(), QLocale::ShortFormat)};
  for (int i = mtPath; i <= mtStamp; ++i)
    out.replace(QLatin1String(kMacroTags[i]), values[i], Qt::CaseInsensitive);
  ReplaceDateTags(out, mtFileDateFirst, FileDateParts(modified));
  return out;
}

// Characters that no file name or path may hold.
bool HasInvalidPathCharacters(const QString &path) {
  for (QChar c : path)
    if (c.unicode() < 32 || QStringLiteral("<>|\"?*").contains(c))
      return true;
  return false;
}

} // namespace

QString ExpandExifMacros(const QString &text, const TExifValues &exif, const QDateTime &now) {
  QString out = text;
  for (int i = mtCounterFirst; i <= mtCounterLast; ++i)
    out.replace(QLatin1String(kMacroTags[i]), QString(), Qt::CaseInsensitive);
  for (const TExifMacro &m : kExifMacros) {
    const auto it = exif.find(m.Tag);
    const QString value = it == exif.end() || it->second.isEmpty()
                              ? QString()
                              : QLatin1String(m.Prefix) + it->second + QLatin1String(m.Suffix);
    out.replace(QLatin1String(kMacroTags[m.Position]), value, Qt::CaseInsensitive);
  }
  out.replace(QLatin1String(kMacroTags[mtLens]), QString(), Qt::CaseInsensitive);
  const auto date = exif.find(kDateTimeOriginal);
  const QString stamp = date != exif.end() ? date->second : now.toString(QStringLiteral("yyyy:MM:dd HH:mm:ss"));
  ReplaceDateTags(out, mtExifDateFirst, ExifDateParts(stamp));
  return out;
}

QString ExpandFileMacros(const QString &text, const QString &sourcePath) {
  const QFileInfo file(sourcePath);
  return file.isFile() ? ReplaceFileTags(text, file) : text;
}

QString ExpandRenameMacros(const QString &rule, const QString &sourcePath, bool keepPath) {
  const QFileInfo file(sourcePath);
  if (!file.isFile())
    return rule;
  QString result = ReplaceFileTags(rule, file);
  if (HasInvalidPathCharacters(result))
    return result;
  if (QDir::isRelativePath(result))
    result = file.absolutePath() + QLatin1Char('/') + result;
  return keepPath ? result : QFileInfo(result).fileName();
}

} // namespace tessella
