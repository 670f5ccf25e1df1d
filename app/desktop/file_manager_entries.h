#pragma once
// The per-user entries that offer "Add Watermark To Selected Photo(s)" on selected photos in the
// file managers: a desktop entry (every file manager's "Open With"), a service menu of the KDE
// file manager and a script of the GNOME one. Each starts the program with the chosen files,
// which the hand-off delivers to the open window.
#include <QString>
#include <QStringList>

namespace tessella::app {

struct TFileManagerEntries {
  QString DataHome;    // $XDG_DATA_HOME, or ~/.local/share
  QString Program;     // the desktop program the entries start
  QString ActionText;  // the menu text, translated

  // The entries for the current session's user and this program.
  static TFileManagerEntries ForThisSession(const QString &actionText);

  QString DesktopEntryFile() const;
  QString ServiceMenuFile() const;
  QString ScriptsFolder() const;
  QString ScriptFile() const;

  // Writes the entries, or re-creates the ones missing; an error's text, or empty.
  QString Write() const;
  // Removes exactly the files Write makes (scripts by their mark, whatever language named
  // them); an error's text, or empty.
  QString Remove() const;
};

// The photo types the entries are offered for.
inline constexpr const char *kOfferedMimeTypes = "image/jpeg;image/png;image/tiff;image/bmp;";

} // namespace tessella::app
