#pragma once
// The translation function: looks a text up in the program's message catalogue ("tessella",
// under the program folder's locale/) with the English text as key; untranslated texts come
// back unchanged.
#include <QString>
#include <QVariant>
#include <initializer_list>

namespace tessella {

// Binds the catalogue to the program folder's locale/ folder. Called once at start-up
// (InitFolders does it); safe to call again.
void InitTranslation(const QString &localeFolder);

// Marks a text of a table for the message catalogue; the code translates it where it is shown.
constexpr const char *TrNoop(const char *english) { return english; }

QString Tr(const char *english);
QString Tr(const QString &english);

// A text in printf style, such as a translated "Processed %d of %d." or "Time: %.3fs", with its
// conversions filled by the values in order: %d and %s take the value's text, %.Nf a number
// with N decimals, %x and %X hexadecimal; a value given as text goes in as it is. A width (%4x)
// pads with spaces; %% is a percent sign. Conversions without a value stay as they are.
QString FillFormat(const QString &format, std::initializer_list<QVariant> values);

} // namespace tessella
