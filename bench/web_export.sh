#!/usr/bin/env bash
# The everyday web export, measured side by side in one run on the same generated photos: each
# 24-megapixel JPEG (6000 x 4000, EXIF orientation 1, 6 or 8, an Adobe RGB profile on every
# third) published with a long edge of 2048, a copyright line in the bottom right corner,
# converted to sRGB, at quality 85:
#   floor     - libjpeg-turbo decoding at the smallest scale M/8 that still reaches the long edge
#               (3/8 for 6000 -> 2048) and encoding that picture, as djpeg -scale | cjpeg does
#   libvips   - vips thumbnail --size down --export-profile srgb, then the text composited
#   ImageMagick - -auto-orient -resize 2048x2048> -profile sRGB -annotate
#   tessella  - tessella-cli batch --long-edge 2048 --to-srgb with a one-line text watermark
# each with one worker (one photo at a time, held to one core) and with all cores (a worker
# per core). Prints the median ms per photo of ROUNDS rounds, the ratio to the floor, the peak
# memory of one worker, and tessella's ratios to the peers.
# Usage: bench/web_export.sh [COUNT] (default 16 photos); TOOLS="floor vips" and MODES=1 narrow
# a run, ROUNDS=N sets the rounds (default 3).
set -euo pipefail
cd "$(dirname "$0")/.."
COUNT=${1:-16}
WORK=${BENCH_DIR:-bench/out/web}
CLI=${CLI:-build/bin/tessella-cli}
IM=/usr/bin/convert
FONT=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
MARK="© 2026 Ann Example"
EDGE=2048
CORES=$(nproc)
mkdir -p "$WORK/set" "$WORK/tools" "$WORK/home/Settings"
[ -x "$CLI" ] || scripts/build.sh

cc -O2 -o "$WORK/tools/jpeg_floor" bench/jpeg_floor.c -ljpeg
cc -O2 -o "$WORK/tools/icc_profiles" bench/icc_profiles.c -llcms2
"$WORK/tools/icc_profiles" "$WORK/tools"

# The photo set: four photo-like fractal landscapes with sensor-like noise, each in four
# variants (mirrored, tinted), camera EXIF, turned by orientation 1, 6 or 8.
orientations=(1 6 8)
PHOTOS=()
for ((i = 0; i < COUNT; i++)); do
  f="$WORK/set/photo$i.jpg"
  PHOTOS+=("$f")
  [ -f "$f" ] && continue
  base="$WORK/set/base$((i % 4)).jpg"
  [ -f "$base" ] || $IM -seed $((i % 4 + 200)) -size 6000x4000 plasma:fractal -blur 0x0.6 -modulate 100,70 -quality 98 "$base"
  flips=(+repage -flop -flip "-flip -flop")
  # shellcheck disable=SC2086
  $IM "$base" ${flips[$((i / 4 % 4))]} -modulate 100,$((85 + i * 3 % 30)),$((90 + i * 7 % 20)) \
    -attenuate 0.25 +noise Gaussian -quality 92 "$f"
  tags=(-Make=Bench -Model="B-$i" -DateTimeOriginal="2026:01:0$((i % 9 + 1)) 10:00:00"
        -Orientation#="${orientations[$((i % 3))]}")
  [ $((i % 3)) -eq 2 ] && tags+=("-ICC_Profile<=$WORK/tools/adobe-rgb.icc")
  exiftool -q -overwrite_original "${tags[@]}" "$f"
done
N=${#PHOTOS[@]}

# The copyright line, rendered once for libvips to composite (its thumbnail has no text of its own).
$IM -background none -font "$FONT" -pointsize 40 -fill white label:"$MARK" "$WORK/tools/mark.png"
read -r MARK_W MARK_H < <(identify -format '%w %h\n' "$WORK/tools/mark.png")

# Tessella's watermark: the same line, bottom right, 24 pixels from the edges.
cat > "$WORK/home/Settings/web.wmt" <<WMT
[Watermark]
Location=8
Opaque=1
[Text]
Count=1
[Text_0]
Enabled=1
Location=8
HMargin=24
VMargin=24
Text=$MARK
FG=#FFFFFF
Family=DejaVu Sans
Size=40
WMT

# One photo through libvips: thumbnail (shrinking on load, turned upright, to sRGB), then the
# line composited in the bottom right corner.
vips_one() {
  local t="$2.v"
  vips thumbnail "$1" "$t" "$EDGE" --size down --export-profile srgb
  local w h
  w=$(vipsheader -f width "$t")
  h=$(vipsheader -f height "$t")
  vips composite2 "$t" "$WORK/tools/mark.png" "$2[Q=85]" over --x $((w - MARK_W - 24)) --y $((h - MARK_H - 24))
  rm -f "$t"
}
im_one() {
  "$IM" "$1" -auto-orient -resize "${EDGE}x${EDGE}>" -profile "$WORK/tools/srgb.icc" -gravity southeast \
    -font "$FONT" -pointsize 40 -fill white -annotate +24+24 "$MARK" -quality 85 "$2"
}
export -f vips_one im_one
export WORK IM FONT MARK EDGE MARK_W MARK_H

# Runs TOOL over the set with 1 worker (held to one core) or one per core.
run() {
  local tool=$1 workers=$2 out="$WORK/o"
  local pin=()
  [ "$workers" = 1 ] && pin=(taskset -c 0)
  # Each photo through a peer's function in a worker of its own: ONE IN OUT.
  local each=(xargs -P "$workers" -I{} bash -c "\$0 \"\$1\" \"$out/\$(basename \"\$1\")\"")
  case $tool in
    floor)
      printf '%s\n' "${PHOTOS[@]}" | "${pin[@]}" xargs -P "$workers" -n $(((N + workers - 1) / workers)) \
        "$WORK/tools/jpeg_floor" 85 "$out" --long-edge "$EDGE" ;;
    vips)
      printf '%s\n' "${PHOTOS[@]}" | VIPS_CONCURRENCY=1 "${pin[@]}" "${each[@]}" vips_one {} ;;
    im)
      printf '%s\n' "${PHOTOS[@]}" | MAGICK_THREAD_LIMIT=1 "${pin[@]}" "${each[@]}" im_one {} ;;
    tessella)
      TESSELLA_HOME="$WORK/home" "${pin[@]}" "$CLI" batch --watermark web --jobs "$workers" --long-edge "$EDGE" \
        --to-srgb --quality 85 --overwrite --quiet --rename "$out/<name/>" "${PHOTOS[@]}" ;;
  esac
}

# Runs a tool once; prints "ms-per-photo peak-KB" (the peak of the largest process).
measure() {
  rm -rf "$WORK/o" && mkdir -p "$WORK/o"
  local t0 t1
  t0=$(date +%s%N)
  if ! /usr/bin/time -o "$WORK/peak" -f "%M" bash -c "$(declare -f run); PHOTOS=(\$PHOTOS_LIST); run $1 $2" \
    >"$WORK/log" 2>&1; then
    echo "$1 failed:" >&2
    tail -5 "$WORK/log" >&2
    echo "0 0"
    return
  fi
  t1=$(date +%s%N)
  echo "$(((t1 - t0) / 1000000 / N)) $(tail -1 "$WORK/peak")"
}
export -f run
export CLI N PHOTOS_LIST="${PHOTOS[*]}"

read -r -a TOOLS <<< "${TOOLS:-floor vips im tessella}"
read -r -a MODES <<< "${MODES:-1 $CORES}"
if [[ " ${TOOLS[*]} " == *" tessella "* ]] && ! "$CLI" batch --help 2>&1 | grep -q -- --long-edge; then
  echo "note: $CLI has no --long-edge; tessella is left out" >&2
  TOOLS=("${TOOLS[@]/tessella/}")
fi
ROUNDS=${ROUNDS:-3}
median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
# The median of the values listed in one string (0 for none).
med() { local -a values; read -r -a values <<< "${1:-0}"; median "${values[@]}"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else printf "-" }'; }
declare -A NAMES=([floor]="floor (libjpeg-turbo)" [vips]=libvips [im]=ImageMagick [tessella]=tessella)
declare -A MS=() PEAK=()
for ((round = 0; round < ROUNDS; round++)); do
  for workers in "${MODES[@]}"; do
    for tool in "${TOOLS[@]}"; do
      [ -n "$tool" ] || continue
      read -r ms peak < <(measure "$tool" "$workers")
      MS[$tool,$workers]+="$ms "
      PEAK[$tool,$workers]+="$peak "
    done
  done
done

printf '%d photos of 6000 x 4000 to a long edge of %d, sRGB, quality 85, corner text; %s, %d cores;\n' \
  "$N" "$EDGE" "$(date -u +%Y-%m-%d)" "$CORES"
printf 'medians of %d rounds, tools alternating\n\n' "$ROUNDS"
printf '%-24s %8s %10s %8s %14s\n' tool workers ms/photo ×floor "peak MB/worker"
for workers in "${MODES[@]}"; do
  floor=$(med "${MS[floor,$workers]:-}")
  for tool in "${TOOLS[@]}"; do
    [ -n "$tool" ] || continue
    ms=$(med "${MS[$tool,$workers]:-}")
    peak=$(med "${PEAK[$tool,$workers]:-}")
    # With one worker per core the peak is of the largest process: tessella's holds all its workers.
    [ "$tool" = tessella ] && [ "$workers" != 1 ] && peak=$((peak / workers))
    printf '%-24s %8s %10d %8s %14.1f\n' "${NAMES[$tool]}" "$workers" "$ms" "$(ratio "$ms" "$floor")" \
      "$(echo "$peak / 1024" | bc -l)"
  done
done
if [[ " ${TOOLS[*]} " == *" tessella "* ]]; then
  echo
  for workers in "${MODES[@]}"; do
    t=$(med "${MS[tessella,$workers]:-}")
    printf 'tessella, %s worker(s): %s× the floor, %s× libvips, %s× ImageMagick; peak memory %s× libvips\n' "$workers" \
      "$(ratio "$t" "$(med "${MS[floor,$workers]:-}")")" "$(ratio "$t" "$(med "${MS[vips,$workers]:-}")")" \
      "$(ratio "$t" "$(med "${MS[im,$workers]:-}")")" \
      "$(ratio "$(med "${PEAK[tessella,1]:-}")" "$(med "${PEAK[vips,1]:-}")")"
  done
fi
