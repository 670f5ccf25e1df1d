#pragma once
// Watermarks saved as .wmt files: an INI text with a section for the item ("Watermark",
// "Image", "Text") and one per element ("Image_0", "Text_0", ...).
#include "core/base/error_report.h"
#include "watermark/watermark_item.h"

#include <QString>

namespace tessella {

// The file of a watermark name: the Settings folder + the name's file part with ".wmt".
QString WatermarkFileName(const QString &name);

// Whether the key holds a Boolean (0 or 1) in the sections that have it: Enabled, Tiled, AA,
// GradientN ... The reader takes any whole number, nonzero meaning true.
bool IsWmtBooleanKey(const QString &key);

// Fills the item from the named file; a missing file gives every default. Does nothing when
// item is null. Name receives the given name unchanged.
void LoadWatermarkItem(const QString &name, TWaterMarkItem *item, IErrorReport *warnings = nullptr);
// Same, from an explicit path (the CLI accepts FILE.wmt). Values that would make an element
// vanish are reported to warnings when given.
void LoadWatermarkFile(const QString &path, const QString &name, TWaterMarkItem *item,
                       IErrorReport *warnings = nullptr);

// Writes the item, erasing every section of an earlier save first. Does nothing when item is
// null. Raises ETessellaError when the file cannot be written.
void SaveWatermarkItem(const QString &name, TWaterMarkItem *item);
void SaveWatermarkFile(const QString &path, const QString &name, TWaterMarkItem *item);

} // namespace tessella
