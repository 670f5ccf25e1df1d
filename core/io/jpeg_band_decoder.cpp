#include "core/io/jpeg_band_decoder.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>

namespace tessella {

namespace {

// libjpeg reports errors through callbacks: a fatal one jumps back to the decoding routine; a
// warning that the data is corrupt (libjpeg would fill the rest with grey) jumps back too, so
// a damaged file fails instead of loading as a grey picture.
struct TErrorTrap {
  jpeg_error_mgr Manager;
  jpeg_progress_mgr Progress;
  std::jmp_buf Jump;
  char Message[JMSG_LENGTH_MAX] = {};
};

// Warnings that mean the entropy-coded data is damaged or cut short. Stray bytes between
// markers (common in camera files) are not among them.
constexpr std::array kDamageWarnings = {JWRN_JPEG_EOF, JWRN_HIT_MARKER, JWRN_HUFF_BAD_CODE,
                                        JWRN_MUST_RESYNC, JWRN_NOT_SEQUENTIAL};

// A progressive file may have thousands of scans, each a pass over the whole picture; no
// encoder writes more than a few dozen.
constexpr int kMaxScans = 500;

[[noreturn]] void Abandon(j_common_ptr decoder) {
  auto *trap = reinterpret_cast<TErrorTrap *>(decoder->err);
  std::longjmp(trap->Jump, 1);
}

void OnFatalError(j_common_ptr decoder) {
  auto *trap = reinterpret_cast<TErrorTrap *>(decoder->err);
  (*decoder->err->format_message)(decoder, trap->Message);
  Abandon(decoder);
}

void OnMessage(j_common_ptr decoder, int level) {
  const int code = decoder->err->msg_code;
  if (level < 0 && std::find(kDamageWarnings.begin(), kDamageWarnings.end(), code) != kDamageWarnings.end())
    OnFatalError(decoder);
}

void OnProgress(j_common_ptr decoder) {
  auto *trap = reinterpret_cast<TErrorTrap *>(decoder->err);
  if (reinterpret_cast<j_decompress_ptr>(decoder)->input_scan_number <= kMaxScans)
    return;
  std::snprintf(trap->Message, sizeof trap->Message, "damaged file: more than %d scans", kMaxScans);
  Abandon(decoder);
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
  trap.Progress.progress_monitor = OnProgress;
  decoder.progress = &trap.Progress;
  jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char *>(bytes.constData()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&decoder, TRUE);
  decoder.out_color_space = JCS_EXT_BGRA;
  decoder.scale_num = unsigned(target.ScaleEighths);
  decoder.scale_denom = 8;
  jpeg_start_decompress(&decoder);
  if (int(decoder.output_width) != target.Width || int(decoder.output_height) != target.Height) {
    std::snprintf(trap.Message, sizeof trap.Message, "the decoder gives %ux%u pixels instead of %dx%d",
                  decoder.output_width, decoder.output_height, target.Width, target.Height);
    jpeg_destroy_decompress(&decoder);
    return false;
  }
  std::array<JSAMPROW, kJpegBandRows> rows;
  const int height = int(decoder.output_height);
  while (int(decoder.output_scanline) < height) {
    const int first = int(decoder.output_scanline);
    const int count = std::min(kJpegBandRows, height - first);
    for (int i = 0; i < count; ++i)
      rows[size_t(i)] = reinterpret_cast<JSAMPROW>(target.Row(first + i));
    int done = 0;
    while (done < count)
      done += int(jpeg_read_scanlines(&decoder, rows.data() + done, JDIMENSION(count - done)));
    target.Done(first, count);
  }
  jpeg_finish_decompress(&decoder);
  jpeg_destroy_decompress(&decoder);
  return true;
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
