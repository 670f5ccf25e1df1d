#pragma once
// What the settings file changes at start-up, before any work is done: FrameScalePath and
// FrameFixedPath replace the Scalable and Fixed frames folders, and the folder set is rebuilt
// around them, so the frame items and the search folders use the user's folders. SetUpFolders
// runs it once at every program's start, after InitFolders.
#include "core/config/settings.h"

namespace tessella {

// Reads the settings file and applies it.
void ApplyStartupSettings();

// Applies settings already read.
void ApplyStartupSettings(const TSettings &settings);

} // namespace tessella
