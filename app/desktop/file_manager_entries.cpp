#include "app/desktop/file_manager_entries.h"

#include "core/base/errors.h"
#include "core/base/translate.h"
#include "core/io/atomic_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tessella::app {

namespace {

// The second line of every script we write; removal recognises our scripts by it.
const QByteArray kScriptMark = QByteArrayLiteral("# tessella-add-watermark");

QString UserDataHome() {
  const QString value = qEnvironmentVariable("XDG_DATA_HOME");
  return QDir::isAbsolutePath(value) ? value : QDir::homePath() + QStringLiteral("/.local/share");
}

bool HasControlCharacters(const QString &text) {
  for (const QChar c : text)
    if (c.unicode() < 0x20 || c.unicode() == 0x7f)
      return true;
  return false;
}

// A program path as one argument of an Exec key: quoted, with the characters the desktop entry
// format reserves escaped, then escaped once more as a string value.
QString ExecArgument(const QString &path) {
  QString quoted;
  for (const QChar c : path) {
    if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
      quoted += QLatin1Char('\\');
    quoted += c;
  }
  quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('%'), QStringLiteral("%%"));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A value of a desktop entry's string key: a backslash is the only character to escape once
// control characters are refused.
QString EntryValue(const QString &text) { return QString(text).replace(QLatin1Char('\\'), QStringLiteral("\\\\")); }

QString ShellQuoted(const QString &text) {
  return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("'\\''")) + QLatin1Char('\'');
}

// The application entry every file manager offers under "Open With"; the KDE file manager
// reads the same entry, with its own keys, as a service menu of the action.
QByteArray DesktopEntry(const TFileManagerEntries &e, const QString &extraKeys = {}) {
  const QString exec = ExecArgument(e.LauncherFile()) + QStringLiteral(" %F");
  const QString name = EntryValue(e.ActionText);
  return QStringLiteral("[Desktop Entry]\n"
                        "Type=Application\n"
                        "Name=%1\n"
                        "Icon=tessella\n"
                        "Exec=%2\n"
                        "MimeType=%3\n"
                        "NoDisplay=true\n"
                        "Actions=AddWatermark;\n"
                        "%4"
                        "\n"
                        "[Desktop Action AddWatermark]\n"
                        "Name=%1\n"
                        "Icon=tessella\n"
                        "Exec=%2\n")
      .arg(name, exec, QLatin1String(kOfferedMimeTypes), extraKeys)
      .toUtf8();
}

QByteArray ServiceMenu(const TFileManagerEntries &e) {
  return DesktopEntry(e, QStringLiteral("X-KDE-ServiceTypes=KonqPopupMenu/Plugin\nX-KDE-Priority=TopLevel\n"));
}

QByteArray Script(const TFileManagerEntries &e) {
  // The selected paths arrive one per line; globbing stays off so a name is never expanded.
  return "#!/bin/sh\n" + kScriptMark + ": hands the selected photos to the open window.\n" +
         "set -f\nIFS='\n'\nexec " + ShellQuoted(e.LauncherFile()).toUtf8() +
         " $NAUTILUS_SCRIPT_SELECTED_FILE_PATHS\n";
}

// Starts the program with its arguments; without it (the package removed, the portable copy
// moved) it says so through the desktop's notifications, a dialog or the terminal, whichever
// there is, instead of the file manager failing without a word.
QByteArray Launcher(const TFileManagerEntries &e) {
  const QString message =
      Tr("Tessella is not installed any more (%1 is missing). Remove this menu entry by deleting %2.")
          .arg(e.Program, e.LauncherFile());
  return "#!/bin/sh\n" + kScriptMark + ": starts the program with the chosen photos.\n" +
         "program=" + ShellQuoted(e.Program).toUtf8() + "\n" +
         "if [ ! -x \"$program\" ]; then\n"
         "  message=" + ShellQuoted(message).toUtf8() + "\n"
         "  if command -v notify-send >/dev/null 2>&1; then notify-send -i dialog-error Tessella \"$message\"\n"
         "  elif command -v zenity >/dev/null 2>&1; then zenity --error --text=\"$message\"\n"
         "  elif command -v kdialog >/dev/null 2>&1; then kdialog --error \"$message\"\n"
         "  fi\n"
         "  echo \"$message\" >&2\n"
         "  exit 127\n"
         "fi\n"
         "exec \"$program\" \"$@\"\n";
}

QString WriteEntry(const QString &file, const QByteArray &content, bool executable) {
  try {
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
      return Tr("%1 could not be created").arg(QFileInfo(file).absolutePath());
    WriteFileAtomically(file, content);
  } catch (const ETessellaError &error) {
    return QString::fromUtf8(error.what());
  }
  if (executable)
    QFile(file).setPermissions(QFile(file).permissions() | QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                               QFileDevice::ExeOther);
  return {};
}

QString RemoveEntry(const QString &file) {
  if (QFileInfo(file).isSymLink() || QFileInfo::exists(file))
    if (!QFile::remove(file))
      return Tr("%1 could not be removed").arg(file);
  return {};
}

bool IsOurScript(const QString &file) {
  QFile script(file);
  if (!script.open(QIODevice::ReadOnly))
    return false;
  script.readLine();
  return script.readLine().startsWith(kScriptMark);
}

} // namespace

TFileManagerEntries TFileManagerEntries::ForThisSession(const QString &actionText) {
  return {UserDataHome(), QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tessella")), actionText};
}

QString TFileManagerEntries::DesktopEntryFile() const {
  return DataHome + QStringLiteral("/applications/tessella-add-watermark.desktop");
}

QString TFileManagerEntries::ServiceMenuFile() const {
  return DataHome + QStringLiteral("/kio/servicemenus/tessella-add-watermark.desktop");
}

QString TFileManagerEntries::ScriptsFolder() const { return DataHome + QStringLiteral("/nautilus/scripts"); }

QString TFileManagerEntries::ScriptFile() const {
  // The script's name is its menu text; a slash would make it a folder.
  return ScriptsFolder() + QLatin1Char('/') + QString(ActionText).replace(QLatin1Char('/'), QLatin1Char('-'));
}

QString TFileManagerEntries::LauncherFile() const {
  return DataHome + QStringLiteral("/tessella/tessella-add-watermark");
}

QString TFileManagerEntries::Write() const {
  if (HasControlCharacters(Program) || HasControlCharacters(ActionText))
    return Tr("%1 cannot be named in a menu entry").arg(Program);
  // A script of ours under another name is what another language left behind.
  const QDir scripts(ScriptsFolder());
  for (const QString &name : scripts.entryList(QDir::Files))
    if (scripts.filePath(name) != ScriptFile() && IsOurScript(scripts.filePath(name)))
      if (const QString error = RemoveEntry(scripts.filePath(name)); !error.isEmpty())
        return error;
  for (const QString &error : {WriteEntry(LauncherFile(), Launcher(*this), true),
                               WriteEntry(DesktopEntryFile(), DesktopEntry(*this), false),
                               WriteEntry(ServiceMenuFile(), ServiceMenu(*this), true),
                               WriteEntry(ScriptFile(), Script(*this), true)})
    if (!error.isEmpty())
      return error;
  return {};
}

QString TFileManagerEntries::Remove() const {
  QStringList failed;
  for (const QString &file : {DesktopEntryFile(), ServiceMenuFile(), LauncherFile()})
    if (const QString error = RemoveEntry(file); !error.isEmpty())
      failed << error;
  const QDir scripts(ScriptsFolder());
  for (const QString &name : scripts.entryList(QDir::Files))
    if (IsOurScript(scripts.filePath(name)))
      if (const QString error = RemoveEntry(scripts.filePath(name)); !error.isEmpty())
        failed << error;
  return failed.join(QStringLiteral(", "));
}

} // namespace tessella::app
