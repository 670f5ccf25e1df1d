#!/usr/bin/env bash
# Per-format conversion times, measured side by side in one run on the same generated photos:
# tessella-cli convert, libvips and ImageMagick each read one format and write JPEG at quality 90
# (the decode rows), or read a JPEG and write one format (the encode rows). Each cell is the
# median wall time of RUNS runs; the ratio is tessella's time over the faster peer's.
# Usage: bench/formats.sh [RUNS] (default 3); SIZES="12" and FORMATS="webp png" narrow a run.
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${1:-3}
SIZES=${SIZES:-"12 24"}
FORMATS=${FORMATS:-"heic avif webp tiff dng png"}
WORK=${BENCH_DIR:-bench/out/formats}
CLI=${CLI:-build/bin/tessella-cli}
IM=/usr/bin/convert
mkdir -p "$WORK"
[ -x "$CLI" ] || scripts/build.sh
export TESSELLA_HOME=${TESSELLA_HOME:-build/bin}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
# Median milliseconds of RUNS runs of the command.
time_ms() {
  for ((r = 0; r < RUNS; r++)); do
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; echo 0; return; }
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
  done | median
}

# A photo-like source of the given megapixels (4:3), with camera EXIF.
source_jpeg() {
  local mp=$1 f="$WORK/photo$1.jpg"
  if [ ! -f "$f" ]; then
    local w h
    w=$(awk -v mp="$mp" 'BEGIN {printf "%d", sqrt(mp * 1e6 * 4 / 3)}')
    h=$((w * 3 / 4))
    $IM -seed 7 -size "${w}x${h}" plasma:fractal -blur 0x0.6 -modulate 100,70 -quality 92 "$f"
    exiftool -q -overwrite_original -Make=Bench -Model=B1 "$f"
  fi
  echo "$f"
}

# The same photo as a DNG mosaic (16-bit RGGB), written by a small Python script.
source_dng() {
  local jpg=$1 f="${1%.jpg}.dng"
  [ -f "$f" ] || python3 bench/make_dng.py "$jpg" "$f"
  echo "$f"
}

printf '%-6s %-6s %-4s %10s %10s %10s %8s\n' dir format MP tessella vips magick ratio
for mp in $SIZES; do
  jpg=$(source_jpeg "$mp")
  for fmt in $FORMATS; do
    # Decode: format -> JPEG 90.
    if [ "$fmt" != png ]; then
      if [ "$fmt" = dng ]; then
        in=$(source_dng "$jpg")
      else
        in="$WORK/photo$mp.$fmt"
        [ -f "$in" ] || $IM "$jpg" -quality 80 "$in"
      fi
      t=$(time_ms "$CLI" convert "$in" "$WORK/t.jpg" --quality 90 --overwrite)
      if [ "$fmt" = dng ]; then
        # No peer develops a raw file here: libvips copies the mosaic undeveloped and this
        # ImageMagick has no raw delegate. The row shows tessella's time alone.
        printf '%-6s %-6s %-4s %10s %10s %10s %8s\n' decode "$fmt" "$mp" "$t" - - -
        continue
      fi
      v=$(time_ms vips copy "$in" "$WORK/v.jpg[Q=90]")
      m=$(time_ms "$IM" "$in" -quality 90 "$WORK/m.jpg")
      best=$((v > 0 && v < m ? v : m))
      printf '%-6s %-6s %-4s %10s %10s %10s %8s\n' decode "$fmt" "$mp" "$t" "$v" "$m" \
        "$(awk -v t="$t" -v b="$best" 'BEGIN {printf "%.2f", b ? t / b : 0}')"
    fi
    # Encode: JPEG -> format (raw files are not written).
    [ "$fmt" = dng ] || [ "$fmt" = heic ] && continue
    case $fmt in tiff) ext=tif vopt="[compression=lzw]" mopt="-compress LZW" ;; png) ext=png vopt="" mopt="" ;;
      *) ext=$fmt vopt="[Q=80]" mopt="-quality 80" ;; esac
    t=$(time_ms "$CLI" convert "$jpg" "$WORK/t.$ext" --format "$fmt" --quality 80 --overwrite)
    v=$(time_ms vips copy "$jpg" "$WORK/v.$ext$vopt")
    # shellcheck disable=SC2086
    m=$(time_ms "$IM" "$jpg" $mopt "$WORK/m.$ext")
    best=$((v > 0 && v < m ? v : m))
    printf '%-6s %-6s %-4s %10s %10s %10s %8s\n' encode "$fmt" "$mp" "$t" "$v" "$m" \
      "$(awk -v t="$t" -v b="$best" 'BEGIN {printf "%.2f", b ? t / b : 0}')"
  done
done
