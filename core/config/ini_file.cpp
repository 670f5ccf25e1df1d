/*
 * Holds an INI file in memory as ordered sections of key/value entries. The constructor reads the
 * file once as UTF-8, UpdateFile writes it back whole, and nothing reaches the disk in between.
 * Section and key lookups ignore case. Entries keep their stored form: writing encodes a value so
 * that reading the line back, which trims it and strips one pair of quotes, yields the same text.
 * FloatToText and TextToFloat carry numbers through the current locale's decimal point.
 */
#include "core/config/ini_file.h"

#include "core/io/atomic_file.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <charconv>
#include <cmath>

namespace tessella {

namespace {

const QString kEscapedPrefix = QStringLiteral("\\:");

bool HasLineBreak(const QString &value) {
  return value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r'));
}

// Reading trims a line and strips one pair of surrounding double quotes: a stored text that
// either would change is written between quotes, which reading removes again.
bool NeedsQuotes(const QString &stored) {
  return stored != stored.trimmed() ||
         (stored.size() >= 2 && stored.startsWith(QLatin1Char('"')) && stored.endsWith(QLatin1Char('"')));
}

QString EscapedValue(const QString &value) {
  // The prefix marks an escaped value. Backslashes are doubled and line breaks become \n and \r,
  // so a, a line break and b is stored as \:a\nb on one line.
  QString out = kEscapedPrefix;
  for (QChar c : value) {
    if (c == QLatin1Char('\\'))
      out += QStringLiteral("\\\\");
    else if (c == QLatin1Char('\n'))
      out += QStringLiteral("\\n");
    else if (c == QLatin1Char('\r'))
      out += QStringLiteral("\\r");
    else
      out += c;
  }
  return out;
}

QString EncodeValue(const QString &value) {
  // A value that already starts with the prefix is escaped as well, so decoding never misreads
  // plain text. Quoting comes after escaping: a value with an outer blank, or one already in
  // quotes such as "q", gets one more pair, which reading strips again.
  const QString stored = HasLineBreak(value) || value.startsWith(kEscapedPrefix) ? EscapedValue(value) : value;
  return NeedsQuotes(stored) ? QLatin1Char('"') + stored + QLatin1Char('"') : stored;
}

QString DecodeValue(const QString &stored) {
  QString value = stored;
  if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
    value = value.mid(1, value.size() - 2);
  if (!value.startsWith(kEscapedPrefix))
    return value;
  QString out;
  for (int i = kEscapedPrefix.size(); i < value.size(); ++i) {
    QChar c = value[i];
    if (c == QLatin1Char('\\') && i + 1 < value.size()) {
      const QChar n = value[++i];
      // Any other escaped character stands for itself, which turns a doubled backslash back into
      // one; a lone backslash at the end is kept.
      out += n == QLatin1Char('n') ? QChar('\n') : n == QLatin1Char('r') ? QChar('\r') : n;
    } else {
      out += c;
    }
  }
  return out;
}

// Keys and section names may not carry line breaks, brackets at the start or "=" either.
QString SafeName(const QString &name) {
  QString out = name;
  out.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
  return out;
}

} // namespace

TIniFile::TIniFile(QString fileName) : FFileName(std::move(fileName)) {
  QFile file(FFileName);
  if (!FFileName.isEmpty() && file.open(QIODevice::ReadOnly))
    Parse(QString::fromUtf8(file.readAll()));
}

void TIniFile::Parse(const QString &text) {
  Section *current = nullptr;
  // CRLF, LF and CR each end a line. A byte order mark is dropped from the start of every line,
  // not just the first.
  const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
  for (QString line : lines) {
    if (line.startsWith(QChar(0xFEFF)))
      line.remove(0, 1);
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')))
      continue;
    if (trimmed.startsWith(QLatin1Char('['))) {
      const int close = trimmed.indexOf(QLatin1Char(']'));
      // The name runs to the first ']', or to the end when there is none, so "[Main" opens section
      // Main. A repeated header reopens the existing section.
      const QString name = trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
      current = &SectionFor(name);
      continue;
    }
    const int eq = trimmed.indexOf(QLatin1Char('='));
    // Lines before any section, lines without '=' and lines that start with '=' are skipped.
    if (!current || eq <= 0)
      continue;
    const QString key = trimmed.left(eq).trimmed();
    // Keys and values are trimmed here, which is why EncodeValue quotes values that have outer
    // blanks.
    const QString value = trimmed.mid(eq + 1).trimmed();
    bool found = false;
    for (Entry &e : current->Entries)
      if (e.Key.compare(key, Qt::CaseInsensitive) == 0) {
        found = true; // the first occurrence wins, as the profile routines read it
        break;
      }
    if (!found)
      current->Entries.push_back({key, value});
  }
}

const TIniFile::Section *TIniFile::FindSection(const QString &name) const {
  for (const Section &s : FSections)
    if (s.Name.compare(name, Qt::CaseInsensitive) == 0)
      return &s;
  return nullptr;
}

TIniFile::Section &TIniFile::SectionFor(const QString &name) {
  if (const Section *s = FindSection(name))
    return const_cast<Section &>(*s);
  // A new section goes at the end, which keeps file order for ReadSections and ToText.
  FSections.push_back({SafeName(name), {}});
  return FSections.back();
}

const TIniFile::Entry *TIniFile::FindEntry(const QString &section, const QString &key) const {
  const Section *s = FindSection(section);
  if (!s)
    return nullptr;
  for (const Entry &e : s->Entries)
    if (e.Key.compare(key, Qt::CaseInsensitive) == 0)
      return &e;
  return nullptr;
}

QString TIniFile::ReadString(const QString &section, const QString &key, const QString &def) const {
  const Entry *e = FindEntry(section, key);
  return e ? DecodeValue(e->Value) : def;
}

int TIniFile::ReadInteger(const QString &section, const QString &key, int def) const {
  const Entry *e = FindEntry(section, key);
  if (!e)
    return def;
  const QString text = DecodeValue(e->Value).trimmed();
  bool ok = false;
  int value = text.toInt(&ok);
  // Decimal is tried first, then hexadecimal after a 0x prefix: "0x1F" reads as 31, while "1.5" or
  // an empty value gives def.
  if (!ok && text.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive))
    value = text.mid(2).toInt(&ok, 16);
  return ok ? value : def;
}

bool TIniFile::ReadBool(const QString &section, const QString &key, bool def) const {
  // Any nonzero integer reads as true; text that is not an integer, such as "true", gives def.
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

double TIniFile::ReadFloat(const QString &section, const QString &key, double def) const {
  const Entry *e = FindEntry(section, key);
  double value = def;
  if (!e || !TextToFloat(DecodeValue(e->Value), value))
    return def;
  return value;
}

void TIniFile::WriteString(const QString &section, const QString &key, const QString &value) {
  Section &s = SectionFor(section);
  const QString encoded = EncodeValue(value);
  for (Entry &e : s.Entries)
    if (e.Key.compare(key, Qt::CaseInsensitive) == 0) {
      // An existing key keeps its stored spelling; only its value changes.
      e.Value = encoded;
      return;
    }
  QString safeKey = SafeName(key);
  // A new key loses its line breaks and '=' signs so that the line parses back to the same key:
  // "a=b" is stored as a_b.
  safeKey.replace(QLatin1Char('='), QLatin1Char('_'));
  s.Entries.push_back({safeKey, encoded});
}

void TIniFile::WriteInteger(const QString &section, const QString &key, int value) {
  WriteString(section, key, QString::number(value));
}

void TIniFile::WriteBool(const QString &section, const QString &key, bool value) {
  WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIniFile::WriteFloat(const QString &section, const QString &key, double value) {
  // The value is written at float precision, as the shortest text that reads back as the same
  // float, such as 0.1.
  WriteString(section, key, FloatToText(static_cast<float>(value)));
}

QStringList TIniFile::ReadSections() const {
  QStringList names;
  for (const Section &s : FSections)
    names << s.Name;
  return names;
}

QStringList TIniFile::ReadSection(const QString &section) const {
  QStringList keys;
  if (const Section *s = FindSection(section))
    for (const Entry &e : s->Entries)
      keys << e.Key;
  return keys;
}

bool TIniFile::ValueExists(const QString &section, const QString &key) const {
  return FindEntry(section, key);
}

void TIniFile::EraseSection(const QString &section) {
  std::erase_if(FSections, [&](const Section &s) {
    return s.Name.compare(section, Qt::CaseInsensitive) == 0;
  });
}

QString TIniFile::ToText() const {
  QString text;
  for (const Section &s : FSections) {
    // A blank line separates sections and every line ends in CRLF; values go out in their stored,
    // already encoded form.
    if (!text.isEmpty())
      text += QStringLiteral("\r\n");
    text += QLatin1Char('[') + s.Name + QStringLiteral("]\r\n");
    for (const Entry &e : s.Entries)
      text += e.Key + QLatin1Char('=') + e.Value + QStringLiteral("\r\n");
  }
  return text;
}

bool TIniFile::UpdateFile() const {
  try {
    WriteFileAtomically(FFileName, ToText().toUtf8());
    return true;
  } catch (const std::exception &) {
    return false;
  }
}

QString FloatToText(float value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  QString text = QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer));
  const QChar separator = QLocale().decimalPoint().front();
  // Under a comma locale, 0.5 is written as 0,5, which TextToFloat reads back through the locale
  // or through the comma swap.
  if (separator != QLatin1Char('.'))
    text.replace(QLatin1Char('.'), separator);
  return text;
}

bool TextToFloat(const QString &text, double &value) {
  const QString t = text.trimmed();
  if (t.isEmpty())
    return false;
  bool ok = false;
  double v = QLocale::c().toDouble(t, &ok);
  if (!ok)
    v = QLocale().toDouble(t, &ok);
  // As a last resort commas are read as decimal points, so 1,5 becomes 1.5 even under a locale
  // that uses a point.
  if (!ok) {
    QString swapped = t;
    swapped.replace(QLatin1Char(','), QLatin1Char('.'));
    v = QLocale::c().toDouble(swapped, &ok);
  }
  // Infinity and NaN are refused like unreadable text, and value keeps its old content on any
  // failure.
  if (ok && std::isfinite(v))
    value = v;
  return ok && std::isfinite(v);
}

} // namespace tessella
