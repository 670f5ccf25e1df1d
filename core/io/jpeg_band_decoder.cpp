#include "core/io/jpeg_band_decoder.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>

namespace tessella {

namespace {

// libjpeg reports errors through callbacks: a fatal one jumps back to the decoding routine,
// a truncated stream (which libjpeg fills with grey) is remembered as one.
struct TErrorTrap {
  jpeg_error_mgr Manager;
  std::jmp_buf Jump;
  char Message[JMSG_LENGTH_MAX] = {};
  bool Truncated = false;
};

void OnFatalError(j_common_ptr decoder) {
  auto *trap = reinterpret_cast<TErrorTrap *>(decoder->err);
  (*decoder->err->format_message)(decoder, trap->Message);
  std::longjmp(trap->Jump, 1);
}

void OnMessage(j_common_ptr decoder, int level) {
  auto *trap = reinterpret_cast<TErrorTrap *>(decoder->err);
  if (level < 0 && decoder->err->msg_code == JWRN_JPEG_EOF && !trap->Truncated) {
    trap->Truncated = true;
    (*decoder->err->format_message)(decoder, trap->Message);
  }
}

// The decoding proper. No object with a destructor lives in this frame, because a fatal
// error leaves it through longjmp.
bool Decode(const QByteArray &bytes, const TBandTarget &target, TErrorTrap &trap,
            jpeg_decompress_struct &decoder) {
  decoder.err = jpeg_std_error(&trap.Manager);
  trap.Manager.error_exit = OnFatalError;
  trap.Manager.emit_message = OnMessage;
  if (setjmp(trap.Jump)) {
    jpeg_destroy_decompress(&decoder);
    return false;
  }
  jpeg_create_decompress(&decoder);
  jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char *>(bytes.constData()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&decoder, TRUE);
  decoder.out_color_space = JCS_EXT_BGRA;
  jpeg_start_decompress(&decoder);
  std::array<JSAMPROW, kJpegBandRows> rows;
  const int height = int(decoder.output_height);
  while (int(decoder.output_scanline) < height && !trap.Truncated) {
    const int first = int(decoder.output_scanline);
    const int count = std::min(kJpegBandRows, height - first);
    for (int i = 0; i < count; ++i)
      rows[size_t(i)] = reinterpret_cast<JSAMPROW>(target.Row(first + i));
    int done = 0;
    while (done < count && !trap.Truncated)
      done += int(jpeg_read_scanlines(&decoder, rows.data() + done, JDIMENSION(count - done)));
    target.Done(first, count);
  }
  if (!trap.Truncated)
    jpeg_finish_decompress(&decoder);
  jpeg_destroy_decompress(&decoder);
  return !trap.Truncated;
}

} // namespace

bool DecodeJpegBands(const QByteArray &bytes, const TBandTarget &target, std::string &message) {
  TErrorTrap trap;
  jpeg_decompress_struct decoder;
  const bool decoded = Decode(bytes, target, trap, decoder);
  if (!decoded)
    message = trap.Message;
  return decoded;
}

} // namespace tessella
