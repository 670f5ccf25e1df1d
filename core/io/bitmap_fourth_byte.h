#pragma once
// Uncompressed 32-bit bitmap files keep a fourth byte per pixel that many programs use for
// transparency. Qt's reader drops it; this reader keeps it.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace tessella {

// Whether the bytes are a bitmap file with 32 bits per pixel and no compression or masks.
bool IsBitmap32WithFourthByte(const QByteArray &bytes);

// The pixels of such a file, top row first, as 32-bit RGB whose fourth byte is the file's
// (not yet alpha). Raises EGPError naming the file for a damaged or absurdly large one.
QImage ReadBitmap32(const QByteArray &bytes, const QString &name);

} // namespace tessella
