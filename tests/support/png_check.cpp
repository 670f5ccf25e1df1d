/*
 * Checks PNG streams independently of the program under test. libpng reads the whole stream from
 * memory through a read callback, and its errors and warnings are collected into one text. A
 * separate chunk walk looks for a chunk type without decoding anything.
 */
#include "support/png_check.h"

#include <QStringList>
#include <QtEndian>
#include <csetjmp>
#include <cstring>
#include <png.h>

namespace testsupport {

namespace {

// Shared by the read and error callbacks. It is reached as both the error pointer and the I/O
// pointer, so one object serves both.
struct TReadState {
  const QByteArray *Bytes;
  size_t Position = 0;
  QStringList Problems;
};

TReadState &StateOf(png_structp png) { return *static_cast<TReadState *>(png_get_error_ptr(png)); }

void OnError(png_structp png, png_const_charp message) {
  StateOf(png).Problems << QStringLiteral("error: %1").arg(QString::fromLatin1(message));
  // Jumps back to the setjmp in PngProblems, so reading stops at the first error and cleanup still
  // runs.
  png_longjmp(png, 1);
}

void OnWarning(png_structp png, png_const_charp message) {
  StateOf(png).Problems << QStringLiteral("warning: %1").arg(QString::fromLatin1(message));
}

void ReadBytes(png_structp png, png_bytep out, size_t count) {
  TReadState &state = *static_cast<TReadState *>(png_get_io_ptr(png));
  // A truncated stream becomes a libpng error message instead of a read past the buffer.
  if (state.Position + count > size_t(state.Bytes->size()))
    png_error(png, "read past the end of the stream");
  std::memcpy(out, state.Bytes->constData() + state.Position, count);
  state.Position += count;
}

} // namespace

std::string PngProblems(const QByteArray &png) {
  TReadState state{&png};
  png_structp reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, OnError, OnWarning);
  png_infop info = png_create_info_struct(reader);
  // The jump target must be set before any libpng call that can report an error. An error lands
  // here with a nonzero value and skips the rest of the read.
  if (setjmp(png_jmpbuf(reader)) == 0) {
    png_set_read_fn(reader, &state, ReadBytes);
    png_read_png(reader, info, PNG_TRANSFORM_IDENTITY, nullptr); // every chunk, to the end
  }
  png_destroy_read_struct(&reader, &info, nullptr);
  return state.Problems.join(QLatin1Char('\n')).toStdString();
}

bool HasPngChunk(const QByteArray &png, const char *type) {
  // Starts after the 8-byte signature. Each chunk takes 4 length bytes, 4 type bytes, its data and
  // a 4-byte CRC, so a 13-byte IHDR moves the position from 8 to 33.
  for (qsizetype at = 8; at + 8 <= png.size();) {
    const qsizetype length = qFromBigEndian<quint32>(png.constData() + at);
    if (png.mid(at + 4, 4) == type)
      return true;
    at += 12 + length;
  }
  return false;
}

} // namespace testsupport
