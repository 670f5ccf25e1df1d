#pragma once
// C2PA manifest stores built for the tests from the published layouts: JUMBF boxes
// (ISO/IEC 19566-5) and JPEG APP11 packets (ISO/IEC 18477-3), so that the reader is checked
// against the format, not against our own writer.
#include <QByteArray>
#include <QString>

namespace testsupport {

// A box: 32-bit length (header included), four-letter type, payload.
QByteArray JumbfBox(const char *type, const QByteArray &payload);

// A JUMBF superbox: a description box (type UUID: the four letters and the JUMBF suffix;
// toggles 0x03: requestable, with a label) and the content boxes.
QByteArray JumbfSuperbox(const char *typeCode, const char *label, const QByteArray &contents);

// A store of two manifests labelled "urn:uuid:0a0b-first" and "urn:uuid:0c0d-active" (the
// active one last), the second padded by `padding` bytes.
QByteArray ManifestStore(qsizetype padding);

// APP11 segments: marker, length, "JP", the box instance, sequence numbers from 1; packets
// after the first repeat the superbox's length and type.
QByteArray App11Segments(const QByteArray &jumbf, uint16_t instance = 7);

// A real JPEG (Qt's encoder) with the segments after SOI, written to path; returns path.
QString SignedJpeg(const QString &path, const QByteArray &segments);

} // namespace testsupport
