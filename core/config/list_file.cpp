#include "core/config/list_file.h"

#include "core/base/errors.h"
#include "core/base/text_routines.h"
#include "core/base/translate.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <optional>

namespace tessella {

namespace {

constexpr QChar kByteOrderMark(0xFEFF);

// The entry of a line, or none when it is blank or cannot be read.
std::optional<TListEntry> LineEntry(const QString &line, bool &unreadable) {
  const QString text = line.trimmed();
  unreadable = false;
  if (text.isEmpty())
    return std::nullopt;
  if (!text.startsWith(QLatin1Char('"')))
    return TListEntry{QFileInfo(line).fileName(), line};
  const QStringList fields = SplitText(text, QLatin1Char(','));
  if (fields.size() == 1 && !fields[0].trimmed().isEmpty())
    return TListEntry{QFileInfo(fields[0]).fileName(), fields[0]};
  if (fields.size() == 2 && !fields[1].trimmed().isEmpty())
    return TListEntry{fields[0].trimmed(), fields[1].trimmed()};
  unreadable = true;
  return std::nullopt;
}

} // namespace

std::vector<TListEntry> ParseListText(const QString &text, const QString &source, IErrorReport *problems) {
  static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
  std::vector<TListEntry> entries;
  const QStringList lines = (text.startsWith(kByteOrderMark) ? text.mid(1) : text).split(lineBreak);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    bool unreadable = false;
    if (std::optional<TListEntry> entry = LineEntry(lines[i], unreadable))
      entries.push_back(std::move(*entry));
    else if (unreadable && problems)
      problems->ReportError(Tr("%1, line %2: neither a path nor \"caption\", \"path\"; the line is skipped.")
                                .arg(source)
                                .arg(i + 1));
  }
  return entries;
}

std::vector<TListEntry> ReadListFile(const QString &file, IErrorReport *problems) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly))
    throw ETessellaError(Tr("Cannot read the list \"%1\": %2").arg(file, in.errorString()).toStdString());
  return ParseListText(QString::fromUtf8(in.readAll()), file, problems);
}

} // namespace tessella
