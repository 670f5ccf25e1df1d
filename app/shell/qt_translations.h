#pragma once
// Qt's own texts (the standard buttons, the file, colour and font dialogs) in the language the
// program's messages are shown in.
#include <QStringList>

class QCoreApplication;
class QTranslator;

namespace tessella::app {

// The languages asked for, most wanted first: LANGUAGE's list, then the messages locale
// ("de_DE.UTF-8" gives "de_DE").
QStringList RequestedLanguages();

// Installs Qt's catalogue of the first requested language that has one, until English (which
// needs none). Returns the translator installed (owned by the application), or null.
QTranslator *InstallQtTranslations(QCoreApplication &application);

} // namespace tessella::app
