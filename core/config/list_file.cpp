/*
 * Reads lists of photo paths, either a whole text at once (ParseListText, ReadListFile) or one
 * line at a time from a stream (TListReader). Both routes pass each line to EntryOfLine, which
 * asks LineEntry for the entry and reports an unreadable line with the source name and its 1-based
 * number. TListReader keeps the line count across calls to Next, reads raw bytes capped at
 * kMaxLineBytes per line, and in NUL-separated mode skips the line rules altogether.
 */
#include "core/config/list_file.h"

#include "core/base/errors.h"
#include "core/base/text_routines.h"
#include "core/base/translate.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <optional>

namespace tessella {

namespace {

constexpr QChar kByteOrderMark(0xFEFF);

// The entry of a line, or none when it is blank or cannot be read.
std::optional<TListEntry> LineEntry(const QString &line, bool &unreadable) {
  // Trimming is only for the tests; a plain line is returned untrimmed, so " a.jpg " keeps its
  // spaces in the path.
  const QString text = line.trimmed();
  unreadable = false;
  if (text.isEmpty())
    return std::nullopt;
  if (!text.startsWith(QLatin1Char('"')))
    return TListEntry{QFileInfo(line).fileName(), line};
  // One non-blank field is a path captioned with its file name; two fields with a non-blank second
  // are caption and path; any other result marks the line unreadable.
  const QStringList fields = SplitText(text, QLatin1Char(','));
  if (fields.size() == 1 && !fields[0].trimmed().isEmpty())
    return TListEntry{QFileInfo(fields[0]).fileName(), fields[0]};
  if (fields.size() == 2 && !fields[1].trimmed().isEmpty())
    return TListEntry{fields[0].trimmed(), fields[1].trimmed()};
  unreadable = true;
  return std::nullopt;
}

// The entry of one line of a list, or none when it is blank; a line that cannot be read is
// reported.
std::optional<TListEntry> EntryOfLine(const QString &line, int number, const QString &source, IErrorReport *problems) {
  bool unreadable = false;
  std::optional<TListEntry> entry = LineEntry(line, unreadable);
  if (unreadable && problems)
    problems->ReportError(Tr("%1, line %2: neither a path nor \"caption\", \"path\"; the line is skipped.")
                              .arg(source)
                              .arg(number));
  return entry;
}

} // namespace

std::vector<TListEntry> ParseListText(const QString &text, const QString &source, IErrorReport *problems) {
  // "\r\n" comes first so that a CRLF pair splits once instead of leaving an empty line between
  // its two characters.
  static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
  std::vector<TListEntry> entries;
  // A final line break leaves an empty last line, which is skipped as blank.
  const QStringList lines = (text.startsWith(kByteOrderMark) ? text.mid(1) : text).split(lineBreak);
  for (qsizetype i = 0; i < lines.size(); ++i)
    if (std::optional<TListEntry> entry = EntryOfLine(lines[i], int(i + 1), source, problems))
      entries.push_back(std::move(*entry));
  return entries;
}

std::vector<TListEntry> ReadListFile(const QString &file, IErrorReport *problems) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly))
    throw ETessellaError(Tr("Cannot read the list \"%1\": %2").arg(file, in.errorString()).toStdString());
  return ParseListText(QString::fromUtf8(in.readAll()), file, problems);
}

TListReader::TListReader(std::FILE *in, QString source, IErrorReport *problems, bool nulSeparated)
    : FIn(in), FSource(std::move(source)), FProblems(problems), FNulSeparated(nulSeparated) {}

// The next line without its line break; false at the end of the input.
bool TListReader::ReadLine(QByteArray &line, bool &tooLong) {
  line.clear();
  tooLong = false;
  bool any = false;
  // getc_unlocked takes no stream lock, so nothing else may read the stream at the same time.
  for (int c; (c = getc_unlocked(FIn)) != EOF;) {
    any = true;
    if (FNulSeparated) {
      if (c == '\0')
        return true;
    } else if (c == '\n') {
      return true;
    } else if (c == '\r') {
      // "\r\n" ends one line, not two; any other character after "\r" is put back so that it
      // starts the next line.
      const int next = getc_unlocked(FIn);
      if (next != '\n' && next != EOF)
        ungetc(next, FIn);
      return true;
    }
    // An over-long line is still read to its end so that the next line starts in place; only its
    // first kMaxLineBytes are kept.
    if (line.size() < kMaxLineBytes)
      line.append(char(c));
    else
      tooLong = true;
  }
  if (std::ferror(FIn))
    throw ETessellaError(Tr("Cannot read the list \"%1\": %2")
                             .arg(FSource, QString::fromLocal8Bit(std::strerror(errno)))
                             .toStdString());
  // A last line without a line break still counts; a call that reads nothing at all returns false.
  return any;
}

std::optional<TListEntry> TListReader::Next() {
  QByteArray bytes;
  bool tooLong = false;
  while (ReadLine(bytes, tooLong)) {
    // Every line is counted, skipped ones included, so reports give the line's number in the
    // input.
    ++FLine;
    if (tooLong) {
      if (FProblems)
        FProblems->ReportError(Tr("%1, line %2: longer than %3 bytes; the line is skipped.")
                                   .arg(FSource)
                                   .arg(FLine)
                                   .arg(kMaxLineBytes));
      continue;
    }
    QString line = QString::fromUtf8(bytes);
    if (FNulSeparated) {
      if (line.isEmpty())
        continue;
      // A NUL-separated record gets no trimming and no quote rules: the bytes between NULs are the
      // path.
      return TListEntry{QFileInfo(line).fileName(), line};
    }
    if (FLine == 1 && line.startsWith(kByteOrderMark))
      line.remove(0, 1);
    if (std::optional<TListEntry> entry = EntryOfLine(line, FLine, FSource, FProblems))
      return entry;
  }
  return std::nullopt;
}

} // namespace tessella
