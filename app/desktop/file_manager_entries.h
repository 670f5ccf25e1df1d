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
  // The launcher every entry runs: it starts the program, or tells the user that it is no longer
  // installed when the entries outlive it.
  QString LauncherFile() const;

  // Writes the entries, or re-creates the ones missing, replacing a script of ours left under
  // another name (the menu text of another language); an error's text, or empty.
  QString Write() const;
  // Removes exactly the files Write makes (scripts by their mark, whatever language named
  // them); an error's text, or empty.
  QString Remove() const;
};

// The photo types the entries are offered for: every type the loader reads that the desktop's
// type database names (the installed desktop entry declares the same list).
inline constexpr const char *kOfferedMimeTypes =
    "image/jpeg;image/png;image/tiff;image/bmp;image/webp;image/heif;image/heic;image/avif;"
    "image/x-adobe-dng;image/x-canon-cr2;image/x-canon-cr3;image/x-canon-crw;image/x-nikon-nef;"
    "image/x-nikon-nrw;image/x-sony-arw;image/x-sony-srf;image/x-sony-sr2;image/x-olympus-orf;"
    "image/x-panasonic-rw2;image/x-panasonic-rw;image/x-fuji-raf;image/x-pentax-pef;"
    "image/x-samsung-srw;image/x-kodak-kdc;image/x-minolta-mrw;image/x-sigma-x3f;";

} // namespace tessella::app
