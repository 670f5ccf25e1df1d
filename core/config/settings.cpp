/*
 * Holds the table of setting items and moves it to and from the INI file. The constructor builds
 * Items in TSettingIndex order, with defaults taken from the application folders. LoadSettings
 * reads the window position and each item by its type. SaveSettings clears the file's content and
 * writes everything back in the same order. The three folder settings pass through ProgramPath
 * when read and ProgramRelativePath when written.
 */
#include "core/config/settings.h"

#include "core/config/folders.h"
#include "core/config/ini_file.h"

#include <QDate>
#include <QDateTime>
#include <algorithm>

namespace tessella {

namespace {
const QString kApplication = QStringLiteral("Application");
const QString kOutput = QStringLiteral("Output");

QString FileOrDefault(const QString &fileName) {
  return fileName.isEmpty() ? AppFolders().SettingsFile : fileName;
}

// The folders a portable copy stores relative to its program folder, so that the copy keeps
// them when it is moved.
bool IsProgramRelative(TSettingIndex index) {
  // Compared by position, so these must match the places the constructor's table gives the three
  // folder settings.
  return index == siLastFolder || index == siFrameScalePath || index == siFrameFixedPath;
}

} // namespace

QString DefaultRenameMask() { return QStringLiteral("<name/>") + QStringLiteral("_mark") + QStringLiteral("<ext/>"); }

TSettings::TSettings() {
  const TAppFolders &f = AppFolders();
  auto item = [](TSettingItemType type, const QString &section, const char *name, QVariant def) {
    // Value and default start out equal; LoadSettings falls back to the default for each missing
    // key.
    return TSettingItem{type, section, QString::fromLatin1(name), def, def};
  };
  // The order must follow TSettingIndex, which other code uses to address the items.
  Items = {
      item(sitString, kApplication, "LastFolder", f.StartFolder),
      item(sitString, kApplication, "LastWatermark", QStringLiteral("default")),
      item(sitString, kOutput, "Quality", QStringLiteral("75")),
      item(sitBoolean, kOutput, "KeepExif", true),
      item(sitBoolean, kOutput, "Overwrite", false),
      item(sitString, kOutput, "RenameMask", DefaultRenameMask()),
      item(sitBoolean, kApplication, "RegToWLPG", false),
      item(sitString, kApplication, "FrameScalePath", f.ScalableFramesFolder),
      item(sitString, kApplication, "FrameFixedPath", f.FixedFramesFolder),
      item(sitBoolean, kOutput, "StopAtFirstFailure", false),
      item(sitString, kApplication, "Splitters", QString()),
  };
}

void TSettings::LoadSettings(const QString &fileName) {
  const TIniFile ini(FileOrDefault(fileName));
  // The current value is the fallback, so a missing key keeps what was there, 0 at first.
  PoxX = ini.ReadInteger(kApplication, QStringLiteral("PoxX"), PoxX);
  PoxY = ini.ReadInteger(kApplication, QStringLiteral("PoxY"), PoxY);
  PoxW = ini.ReadInteger(kApplication, QStringLiteral("PoxW"), PoxW);
  PoxH = ini.ReadInteger(kApplication, QStringLiteral("PoxH"), PoxH);
  for (TSettingItem &it : Items) {
    const QString &s = it.ItemSection, &k = it.ItemName;
    switch (it.ItemType) {
    // Items fall back on ItemDefault rather than their current value, so a missing key resets
    // them.
    case sitBoolean: it.ItemValue = ini.ReadBool(s, k, it.ItemDefault.toBool()); break;
    case sitInteger: it.ItemValue = ini.ReadInteger(s, k, it.ItemDefault.toInt()); break;
    case sitFloat: it.ItemValue = ini.ReadFloat(s, k, it.ItemDefault.toDouble()); break;
    case sitString:
      it.ItemValue = ini.ReadString(s, k, it.ItemDefault.toString());
      // The index comes from the item's place in Items: the eighth item gives 7, which is
      // siFrameScalePath.
      if (IsProgramRelative(TSettingIndex(&it - Items.data())))
        it.ItemValue = ProgramPath(it.ItemValue.toString());
      break;
    case sitDate: {
      const QDate d = QDate::fromString(ini.ReadString(s, k, {}), Qt::ISODate);
      // A missing or malformed date falls back to the default.
      it.ItemValue = d.isValid() ? QVariant(d) : it.ItemDefault;
      break;
    }
    case sitDateTime: {
      const QDateTime d = QDateTime::fromString(ini.ReadString(s, k, {}), Qt::ISODate);
      it.ItemValue = d.isValid() ? QVariant(d) : it.ItemDefault;
      break;
    }
    // Binary items are neither read nor written; they keep their value.
    case sitBinary: break;
    }
  }
}

bool TSettings::SaveSettings(const QString &fileName) const {
  TIniFile ini(FileOrDefault(fileName));
  // Because every section is erased, keys and sections outside this table do not survive a save.
  for (const QString &section : ini.ReadSections())
    ini.EraseSection(section);
  ini.WriteInteger(kApplication, QStringLiteral("PoxX"), PoxX);
  ini.WriteInteger(kApplication, QStringLiteral("PoxY"), PoxY);
  ini.WriteInteger(kApplication, QStringLiteral("PoxW"), PoxW);
  ini.WriteInteger(kApplication, QStringLiteral("PoxH"), PoxH);
  for (const TSettingItem &it : Items) {
    const QString &s = it.ItemSection, &k = it.ItemName;
    switch (it.ItemType) {
    case sitBoolean: ini.WriteBool(s, k, it.ItemValue.toBool()); break;
    case sitInteger: ini.WriteInteger(s, k, it.ItemValue.toInt()); break;
    case sitFloat: ini.WriteFloat(s, k, it.ItemValue.toDouble()); break;
    case sitString:
      ini.WriteString(s, k,
                      IsProgramRelative(TSettingIndex(&it - Items.data())) ? ProgramRelativePath(it.ItemValue.toString())
                                                                          : it.ItemValue.toString());
      break;
    case sitDate: ini.WriteString(s, k, it.ItemValue.toDate().toString(Qt::ISODate)); break;
    case sitDateTime: ini.WriteString(s, k, it.ItemValue.toDateTime().toString(Qt::ISODate)); break;
    case sitBinary: break;
    }
  }
  // Every write above happens in memory; only this call touches the disk.
  return ini.UpdateFile();
}

int TSettings::AppliedQuality() const {
  bool ok = false;
  // " 90 " gives 90, "5" gives 10, "120" gives 100 and "abc" gives 75.
  const int q = Items[siQuality].ItemValue.toString().trimmed().toInt(&ok);
  return std::clamp(ok ? q : 75, 10, 100);
}

} // namespace tessella
