#include "macros/macro_expand.h"

#include "core/base/text_routines.h"
#include "macros/macro_tags.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <array>
#include <optional>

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
    TExifMacro{17, 42036, "", ""},     // lens (LensModel, or the maker's lens the store read)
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

// Values by table position; a tag without a value stays in the text as it is.
using TTagValues = std::array<std::optional<QString>, kMacroTagCount>;

void SetDateValues(TTagValues &values, int firstPosition, const TDateParts &parts) {
  const auto dates = DateTagValues(parts);
  for (size_t i = 0; i < dates.size(); ++i)
    values[firstPosition + i] = dates[i];
}

// The first tag of the table (in table order) that has a value and starts at position.
const std::optional<QString> *TagAt(const QString &text, qsizetype position, const TTagValues &values,
                                    qsizetype &length) {
  for (int i = 0; i < kMacroTagCount; ++i) {
    const QLatin1String tag(kMacroTags[i]);
    if (values[i] && QStringView(text).mid(position).startsWith(tag, Qt::CaseInsensitive)) {
      length = tag.size();
      return &values[i];
    }
  }
  return nullptr;
}

// One scan over the text: every tag is replaced by its value, and what a value inserts is
// never scanned again, so a value that holds a tag stays as it is.
QString SubstituteTags(const QString &text, const TTagValues &values) {
  QString out;
  for (qsizetype i = 0; i < text.size();) {
    qsizetype length = 0;
    const std::optional<QString> *value = text[i] == QLatin1Char('<') ? TagAt(text, i, values, length) : nullptr;
    if (value) {
      out += **value;
      i += length;
    } else {
      out += text[i++];
    }
  }
  return out;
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

// The facts of an existing source file: folder, name, extension, stamp and file dates.
void SetFileValues(TTagValues &values, const QFileInfo &file) {
  const QString folder = file.absolutePath();
  const QString name = file.fileName();
  const int dot = name.lastIndexOf(QLatin1Char('.'));
  const QDateTime modified = file.lastModified().toLocalTime();
  values[mtPath] = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
  values[mtRPath] = QFileInfo(folder).fileName();
  values[mtName] = dot < 0 ? name : name.left(dot);
  values[mtExt] = dot < 0 ? QString() : name.mid(dot);
  values[mtStamp] = QLocale().toString(modified.date(), QLocale::ShortFormat);
  SetDateValues(values, mtFileDateFirst, FileDateParts(modified));
}

// The camera values and the EXIF dates (undated is the date of a photo without
// DateTimeOriginal); without a run's number the counters go empty.
void SetExifValues(TTagValues &values, const TExifValues &exif, const QDateTime &undated) {
  for (int i = mtCounterFirst; i <= mtCounterLast; ++i)
    values[i] = QString();
  for (const TExifMacro &m : kExifMacros) {
    const auto it = exif.find(m.Tag);
    values[m.Position] = it == exif.end() || it->second.isEmpty()
                             ? QString()
                             : QLatin1String(m.Prefix) + it->second.left(kMaxMacroValueLength) + QLatin1String(m.Suffix);
  }
  const auto date = exif.find(kDateTimeOriginal);
  const QString stamp = date != exif.end() ? date->second : undated.toString(QStringLiteral("yyyy:MM:dd HH:mm:ss"));
  SetDateValues(values, mtExifDateFirst, ExifDateParts(stamp));
}

// "<0/>" .. "<0000/>": the number padded with zeros to the tag's digits, never cut.
void SetCounterValues(TTagValues &values, int counter) {
  for (int i = mtCounterFirst; i <= mtCounterLast; ++i)
    values[i] = QStringLiteral("%1").arg(counter, i - mtCounterFirst + 1, 10, QLatin1Char('0'));
}

TTagValues MacroValues(const TExifValues *exif, const QFileInfo &file, const QDateTime &now, int counter) {
  TTagValues values;
  // A photo without a date of its own is dated by its file's modification time.
  if (exif)
    SetExifValues(values, *exif, file.isFile() ? file.lastModified().toLocalTime() : now);
  if (file.isFile())
    SetFileValues(values, file);
  if (counter > 0)
    SetCounterValues(values, counter);
  return values;
}

// A value inserted into a path is a name, never path syntax: separators and ".." lose their
// meaning. The source folder (<path/>) is the one value that is a path.
QString AsNamePart(QString value) {
  value.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
  value.replace(QStringLiteral(".."), QStringLiteral("__"));
  return value == QLatin1String(".") ? QStringLiteral("_") : value;
}

// Characters that no file name or path may hold.
bool HasInvalidPathCharacters(const QString &path) {
  for (QChar c : path)
    if (c.unicode() < 32 || QStringLiteral("<>|\"?*").contains(c))
      return true;
  return false;
}

} // namespace

std::vector<uint32_t> OverlongMacroValues(const TExifValues &exif) {
  std::vector<uint32_t> tags;
  for (const auto &[tag, text] : exif)
    if (text.size() > kMaxMacroValueLength)
      tags.push_back(tag);
  return tags;
}

QString ExpandTextMacros(const QString &text, const TExifValues *exif, const QString &sourcePath,
                         const QDateTime &now, int counter) {
  return SubstituteTags(text, MacroValues(exif, QFileInfo(sourcePath), now, counter));
}

QString ExpandMarkupMacros(const QString &text, const TExifValues *exif, const QString &sourcePath,
                           const QDateTime &now, int counter) {
  TTagValues values = MacroValues(exif, QFileInfo(sourcePath), now, counter);
  for (std::optional<QString> &value : values)
    if (value)
      value = value->toHtmlEscaped();
  return SubstituteTags(text, values);
}

QString ExpandRenameMacros(const QString &rule, const TExifValues &exif, const QString &sourcePath,
                           bool keepPath, int counter) {
  const QFileInfo file(sourcePath);
  TTagValues values = MacroValues(&exif, file, QDateTime::currentDateTime(), counter);
  for (int i = 0; i < kMacroTagCount; ++i)
    if (values[i] && i != mtPath)
      values[i] = AsNamePart(*values[i]);
  // The rule's own separators may be written either way; inserted values keep theirs as data.
  QString result = SubstituteTags(NormalizeSeparators(rule), values);
  if (!file.isFile() || HasInvalidPathCharacters(result))
    return result;
  if (QDir::isRelativePath(result))
    result = file.absolutePath() + QLatin1Char('/') + result;
  return keepPath ? result : QFileInfo(result).fileName();
}

} // namespace tessella
