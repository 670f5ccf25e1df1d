#include "core/config/settings_startup.h"

#include "core/config/folders.h"

namespace tessella {

void ApplyStartupSettings() {
  TSettings settings;
  settings.LoadSettings();
  ApplyStartupSettings(settings);
}

void ApplyStartupSettings(const TSettings &settings) {
  // An empty value leaves InitFolders to choose the bundled folder.
  SetFrameFolders(settings[siFrameScalePath].ItemValue.toString(),
                  settings[siFrameFixedPath].ItemValue.toString());
  InitFolders();
}

} // namespace tessella
