#pragma once
// The three frame-file readers and the routines that frame a picture with a file. A reader
// gives the parsed frame, or nullopt when the file does not exist, its magic text does not match
// or its picture cannot be loaded; a file that is truncated, too large or whose pieces do not
// fit raises EFrameError.
#include "core/raster/gp_image.h"
#include "processing/frames/frame_binary_file.h"
#include "processing/frames/frame_info.h"

#include <QString>
#include <optional>

namespace tessella {

// File masks of every frame file, for scanning the frame folders.
inline const QString kFrameFileMasks = QStringLiteral("*.ini;*.nlf;*.nlf2");

// ".ini": a frame description with its skin picture beside it.
std::optional<TScalableFrameInfo> ReadFrameDescription(const QString &fileName);
// ".nlf": a binary nine-piece frame with its skin picture embedded.
std::optional<TScalableFrameInfo> ReadScalableFrameFile(const QString &fileName);
std::optional<TScalableFrameInfo> ParseScalableFrameFile(const TFrameFileBytes &file);
// ".nlf2": a binary fixed frame with its frame picture embedded.
std::optional<TFixedFrameInfo> ReadFixedFrameFile(const QString &fileName);
std::optional<TFixedFrameInfo> ParseFixedFrameFile(const TFrameFileBytes &file);

// Frame the picture with the file. The result is the picture itself (not a copy) when it is
// missing or the reader gives no frame; otherwise a new framed picture.
IGPImage ApplyFrameDescription(const IGPImage &picture, const QString &fileName);
IGPImage ApplyScalableFrameFile(const IGPImage &picture, const QString &fileName);
IGPImage ApplyFixedFrameFile(const IGPImage &picture, const QString &fileName);

// True when the file's extension has a reader (".ini", ".nlf", ".nlf2", any case).
bool HasFrameReader(const QString &fileName);

// Picks the reader by the file's extension (".ini", ".nlf", ".nlf2", any case); any other
// extension gives the picture itself.
IGPImage ApplyFrameFile(const IGPImage &picture, const QString &fileName);

} // namespace tessella
