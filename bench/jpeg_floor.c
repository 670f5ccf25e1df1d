/* The floor of a batch: decode a JPEG and re-encode it at a quality, line by line, with its
   EXIF (APP1) and ICC (APP2) markers copied. Nothing can watermark a JPEG faster than this.
   With --long-edge N, the floor of a batch that publishes photos smaller: the JPEG is decoded
   at the smallest scale M/8 whose long edge still reaches N (3/8 for 6000 -> 2048), as
   djpeg -scale M/8 | cjpeg does, and that picture is encoded.
   Usage: jpeg_floor QUALITY OUTDIR [--long-edge N] IN.jpg... */
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <jpeglib.h>

/* The smallest M (1..8) whose decoded long edge reaches longEdge; 8 without one. */
static unsigned ScaleFor(const struct jpeg_decompress_struct *d, long longEdge) {
  const long side = d->image_width > d->image_height ? d->image_width : d->image_height;
  for (unsigned m = 1; longEdge > 0 && m < 8; ++m)
    if ((side * m + 7) / 8 >= longEdge)
      return m;
  return 8;
}

static int Recode(const char *in, const char *out, int quality, long longEdge) {
  FILE *src = fopen(in, "rb");
  if (!src) return 1;
  FILE *dst = fopen(out, "wb");
  if (!dst) { fclose(src); return 1; }
  struct jpeg_decompress_struct d;
  struct jpeg_compress_struct c;
  struct jpeg_error_mgr de, ce;
  d.err = jpeg_std_error(&de);
  c.err = jpeg_std_error(&ce);
  jpeg_create_decompress(&d);
  jpeg_create_compress(&c);
  jpeg_stdio_src(&d, src);
  jpeg_save_markers(&d, JPEG_APP0 + 1, 0xFFFF);
  jpeg_save_markers(&d, JPEG_APP0 + 2, 0xFFFF);
  jpeg_read_header(&d, TRUE);
  d.out_color_space = JCS_EXT_BGRA; /* the watermarkers' working layout */
  d.scale_num = ScaleFor(&d, longEdge);
  d.scale_denom = 8;
  jpeg_start_decompress(&d);
  jpeg_stdio_dest(&c, dst);
  c.image_width = d.output_width;
  c.image_height = d.output_height;
  c.input_components = 4;
  c.in_color_space = JCS_EXT_BGRA;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, quality, TRUE);
  jpeg_start_compress(&c, TRUE);
  for (jpeg_saved_marker_ptr m = d.marker_list; m; m = m->next)
    jpeg_write_marker(&c, m->marker, m->data, m->data_length);
  JSAMPROW row = malloc((size_t)d.output_width * 4);
  while (d.output_scanline < d.output_height) {
    jpeg_read_scanlines(&d, &row, 1);
    jpeg_write_scanlines(&c, &row, 1);
  }
  free(row);
  jpeg_finish_compress(&c);
  jpeg_finish_decompress(&d);
  jpeg_destroy_compress(&c);
  jpeg_destroy_decompress(&d);
  fclose(src);
  fclose(dst);
  return 0;
}

int main(int argc, char **argv) {
  if (argc < 4) {
    fprintf(stderr, "usage: %s QUALITY OUTDIR [--long-edge N] IN.jpg...\n", argv[0]);
    return 2;
  }
  const int quality = atoi(argv[1]);
  int first = 3;
  long longEdge = 0;
  if (strcmp(argv[3], "--long-edge") == 0 && argc > 5) {
    longEdge = atol(argv[4]);
    first = 5;
  }
  for (int i = first; i < argc; ++i) {
    const char *base = strrchr(argv[i], '/');
    char out[4096];
    snprintf(out, sizeof out, "%s/%s", argv[2], base ? base + 1 : argv[i]);
    if (Recode(argv[i], out, quality, longEdge)) {
      fprintf(stderr, "cannot recode %s\n", argv[i]);
      return 1;
    }
  }
  return 0;
}
