#pragma once
// The translation function: looks a text up in the program's message catalogue ("tessella",
// under the program folder's locale/) with the English text as key; untranslated texts come
// back unchanged.
#include <QString>

namespace tessella {

// Binds the catalogue to the program folder's locale/ folder. Called once at start-up
// (InitFolders does it); safe to call again.
void InitTranslation(const QString &localeFolder);

// Marks a text of a table for the message catalogue; the code translates it where it is shown.
constexpr const char *TrNoop(const char *english) { return english; }

QString Tr(const char *english);
QString Tr(const QString &english);

} // namespace tessella
