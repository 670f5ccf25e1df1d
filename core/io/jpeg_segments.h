#pragma once
// The marker segments at the head of a JPEG stream: SOI, then application segments (JFIF,
// EXIF, XMP, ICC, IPTC, comments) before the tables and the frame.
#include <QByteArray>

namespace tessella {

bool IsJpegStream(const QByteArray &bytes);

// The application and comment segments at the head of the stream, except JFIF, as they stand.
QByteArray ApplicationSegments(const QByteArray &jpeg);

// The stream with the segments inserted after SOI and the JFIF segment (when there is one).
QByteArray InsertAfterJfif(const QByteArray &jpeg, const QByteArray &segments);

// The stream with the segments inserted after its leading application segments (JFIF, EXIF,
// XMP ...), before the tables and the frame.
QByteArray InsertAfterApplicationSegments(const QByteArray &jpeg, const QByteArray &segments);

} // namespace tessella
