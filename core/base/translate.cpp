#include "core/base/translate.h"

#include <QByteArray>
#include <QFile>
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

} // namespace tessella
