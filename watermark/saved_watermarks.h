#pragma once
// The saved watermarks: the .wmt files of the Settings folder, and which of them a program
// starts with.
#include <QString>
#include <QStringList>

namespace tessella {

// The names of the saved watermarks (file names without extension), in folder-scan order.
QStringList SavedWatermarkNames();

// The saved watermark to start with: the one lastWatermark names, compared without regard to
// case, else the first; empty when none is saved.
QString StartupWatermarkName(const QStringList &saved, const QString &lastWatermark);

} // namespace tessella
