/*
 * Chooses Qt's own catalogue from the locale variables. RequestedLanguages gathers candidates in
 * order of preference, and InstallQtTranslations tries each in turn, stopping at the first
 * catalogue that loads or at any English entry.
 */
#include "app/shell/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdlib>

namespace tessella::app {

QStringList RequestedLanguages() {
  QStringList languages = qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
  // Only the first non-empty one of LC_ALL, LC_MESSAGES and LANG counts. "de_DE@euro" is cut to
  // "de_DE", while C and POSIX add nothing but still end the search.
  for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QString value = qEnvironmentVariable(name);
    if (value.isEmpty())
      continue;
    const QString language = value.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    if (language != QLatin1String("C") && language != QLatin1String("POSIX"))
      languages << language;
    break;
  }
  languages.removeDuplicates(); // the messages set-up may have copied the locale's language over
  return languages;
}

QTranslator *InstallQtTranslations(QCoreApplication &application) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  for (const QString &language : RequestedLanguages()) {
    // Qt's built-in texts are already English, so an English entry stops the search before any
    // later language can override it.
    if (language == QLatin1String("en") || language.startsWith(QLatin1String("en_")))
      return nullptr;
    // "de_AT" falls back to "de" inside load().
    auto *translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_") + language, folder)) {
      QCoreApplication::installTranslator(translator);
      return translator;
    }
    delete translator;
  }
  return nullptr;
}

} // namespace tessella::app
