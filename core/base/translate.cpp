#include "core/base/translate.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <clocale>
#include <cstdlib>
#include <libintl.h>

namespace tessella {

namespace {

constexpr const char *kDomain = "tessella";

// The locale the environment asks messages in, by the usual precedence.
QByteArray RequestedMessagesLocale() {
  for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char *value = std::getenv(name); value && *value)
      return value;
  return {};
}

bool IsPlainC(const QByteArray &locale) { return locale == "C" || locale == "POSIX"; }

bool HasLanguageList() {
  const char *language = std::getenv("LANGUAGE");
  return language && *language;
}

void UseUtf8CLocaleForMessages() {
  if (!std::setlocale(LC_MESSAGES, "C.UTF-8"))
    std::setlocale(LC_MESSAGES, "C.utf8");
}

// gettext reads LANGUAGE only outside the C locale, and a requested locale that is not
// installed leaves messages in the C locale. In both cases messages run in C.UTF-8 and the
// requested language goes to LANGUAGE, so a catalogue is found without the locale being
// generated. A locale explicitly set to C or POSIX still means untranslated texts.
void SelectMessagesLocale() {
  const QByteArray requested = RequestedMessagesLocale();
  if (std::setlocale(LC_MESSAGES, "")) {
    if (requested.isEmpty() && HasLanguageList() && IsPlainC(std::setlocale(LC_MESSAGES, nullptr)))
      UseUtf8CLocaleForMessages();
    return;
  }
  UseUtf8CLocaleForMessages();
  if (!HasLanguageList()) {
    // "de_DE.UTF-8@euro" asks for "de_DE"; gettext falls back to "de" by itself.
    const QByteArray language = requested.left(requested.indexOf('.')).split('@').first();
    setenv("LANGUAGE", language.constData(), 1);
  }
}

} // namespace

void InitTranslation(const QString &localeFolder) {
  SelectMessagesLocale();
  bindtextdomain(kDomain, QFile::encodeName(localeFolder).constData());
  bind_textdomain_codeset(kDomain, "UTF-8");
}

QString Tr(const char *english) {
  if (!english || !*english)
    return QString::fromUtf8(english ? english : "");
  return QString::fromUtf8(dgettext(kDomain, english));
}

QString Tr(const QString &english) {
  const QByteArray key = english.toUtf8();
  return Tr(key.constData());
}

namespace {

// One conversion of a printf-style text, given its match.
QString FilledConversion(const QRegularExpressionMatch &match, const QVariant &value) {
  const int width = match.captured(1).toInt();
  const QString precision = match.captured(2);
  const QChar kind = match.captured(3).at(0);
  QString text;
  if (value.typeId() == QMetaType::QString)
    text = value.toString();
  else if (kind == QLatin1Char('f'))
    text = QString::number(value.toDouble(), 'f', precision.isEmpty() ? 6 : precision.toInt());
  else if (kind == QLatin1Char('x') || kind == QLatin1Char('X'))
    text = QString::number(value.toULongLong(), 16);
  else
    text = value.toString();
  if (kind == QLatin1Char('X'))
    text = text.toUpper();
  return text.rightJustified(width, QLatin1Char(' '));
}

} // namespace

QString FillFormat(const QString &format, std::initializer_list<QVariant> values) {
  static const QRegularExpression conversion(QStringLiteral("%(\\d*)(?:\\.(\\d+))?([dsfxX])|%%"));
  QString result;
  qsizetype at = 0;
  auto value = values.begin();
  for (auto it = conversion.globalMatch(format); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    result += format.mid(at, match.capturedStart() - at);
    at = match.capturedEnd();
    if (match.captured(0) == QLatin1String("%%"))
      result += QLatin1Char('%');
    else if (value == values.end())
      result += match.captured(0);
    else
      result += FilledConversion(match, *value++);
  }
  return result + format.mid(at);
}

} // namespace tessella
