#!/usr/bin/env bash
# Whole-batch comparison, measured side by side in one run on the same generated photos:
#   floor     - decode + re-encode at quality 85 with libjpeg-turbo, streaming, EXIF copied
#   ImageMagick, GraphicsMagick, libvips - the same watermark with their command-line tools
#   tessella  - tessella-cli batch with 1 worker held to one core, 1 worker (which renders a
#               photo's texts on a spare core while the pixels decode) and 2 workers
# Two scenarios: (a) a styled text with outline and shadow plus a PNG logo at the bottom right;
# (b) a rotated text tiled over the photo at 30 % opacity.
# Prints ms per image, the ratio to the floor and the peak memory of each.
# Usage: bench/compare.sh [COUNT] (default 16 photos of 12 megapixels); TOOLS="floor t1c" and
# SCENARIOS=a narrow a run down.
# Tessella runs as one process per batch, the other tools as one per photo: tessella's start-up
# (the process, and the first touch of its frame memory) is spread over the batch, and is
# printed on its own line as well.
set -euo pipefail
cd "$(dirname "$0")/.."
COUNT=${1:-16}
WORK=${BENCH_DIR:-bench/out}
CLI=build/bin/tessella-cli
IM=/usr/bin/convert
FONT=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
LOGO=resources/Resources/Images/tessella-logo.png
mkdir -p "$WORK/set" "$WORK/tools" "$WORK/home/Settings"
[ -x "$CLI" ] || scripts/build.sh

# The photo set: photo-like fractal landscapes, 4000 x 3000, camera EXIF, some turned.
orientations=(1 6 1 8 3 1 6 1)
PHOTOS=()
for ((i = 0; i < COUNT; i++)); do
  f="$WORK/set/photo$i.jpg"
  PHOTOS+=("$f")
  [ -f "$f" ] && continue
  $IM -seed $((i + 100)) -size 4000x3000 plasma:fractal -blur 0x0.6 -modulate 100,70 -quality 92 "$f"
  exiftool -q -overwrite_original -Make=Bench -Model="B-$i" -DateTimeOriginal="2026:01:0$((i % 9 + 1)) 10:00:00" \
    -Orientation#="${orientations[$((i % 8))]}" "$f"
done
N=${#PHOTOS[@]}

cc -O2 -o "$WORK/tools/jpeg_floor" bench/jpeg_floor.c -ljpeg

# Overlays rendered once for the tools that composite a prepared picture.
$IM -background none -font "$FONT" -pointsize 72 -fill 'rgba(255,255,255,0.3)' -stroke 'rgba(0,0,0,0.18)' \
  -strokewidth 1.2 label:'TESSELLA  ·  B-0        ' -rotate -30 "$WORK/tools/tile.png"
$IM -size 3000x300 xc:none \( "$LOGO" -resize 230x230 \) -gravity southeast -geometry +40+40 -composite \
  -gravity southwest -font "$FONT" -pointsize 96 -fill 'rgba(0,0,0,0.45)' -annotate +51+101 'Tessella' \
  -stroke '#1e1e1e' -strokewidth 2.4 -fill white -annotate +48+104 'Tessella' "$WORK/tools/overlay_a.png"
vips replicate "$WORK/tools/tile.png" "$WORK/tools/tiled.v" 12 16 >/dev/null

# Tessella's two watermarks, in a program folder of their own.
cp resources/Settings/showcase.wmt "$WORK/home/Settings/a.wmt"
cp resources/Settings/showcase-tiled.wmt "$WORK/home/Settings/b.wmt"
mkdir -p "$WORK/home/Resources/Images" && cp "$LOGO" "$WORK/home/Resources/Images/"

# Runs a command over the set; prints "ms-per-image peak-KB".
measure() {
  local out="$WORK/o"
  rm -rf "$out" && mkdir -p "$out"
  local t0 t1 peak
  t0=$(date +%s%N)
  /usr/bin/time -o "$WORK/peak" -f "%M" "$@" >/dev/null 2>&1
  t1=$(date +%s%N)
  peak=$(tail -1 "$WORK/peak")
  echo "$(( (t1 - t0) / 1000000 / N )) $peak"
}
each() { # runs "$@" with IN and OUT per photo, as one timed shell
  local script=$1
  bash -c "for IN in \"\$@\"; do OUT=$WORK/o/\$(basename \"\$IN\"); $script; done" each "${PHOTOS[@]}"
}

tessella() { # WATERMARK TOOL: tessella's batch over the set as t1, t1c (one core) or t2
  local launcher=() jobs=1
  case $2 in
    t1c) launcher=(taskset -c 0) ;;
    t2) jobs=2 ;;
  esac
  TESSELLA_HOME="$WORK/home" "${launcher[@]}" "$CLI" batch --watermark "$1" --jobs "$jobs" --quality 85 \
    --overwrite --quiet --rename "$WORK/o/<name/>" "${PHOTOS[@]}"
}

run_a() {
  case $1 in
    floor) "$WORK/tools/jpeg_floor" 85 "$WORK/o" "${PHOTOS[@]}" ;;
    im) each "$IM \"\$IN\" -auto-orient \\( $LOGO -resize 230x230 \\) -gravity southeast -geometry +40+40 -composite -gravity southwest -font $FONT -pointsize 96 -fill 'rgba(0,0,0,0.45)' -annotate +51+101 Tessella -stroke '#1e1e1e' -strokewidth 2.4 -fill white -annotate +48+104 Tessella -quality 85 \"\$OUT\"" ;;
    gm) each "gm convert \"\$IN\" -auto-orient -gravity SouthEast -draw \"image Over 40,40 230,230 '$LOGO'\" -gravity SouthWest -font $FONT -pointsize 96 -fill '#00000073' -draw \"text 51,101 'Tessella'\" -stroke '#1e1e1e' -strokewidth 2.4 -fill white -draw \"text 48,104 'Tessella'\" -quality 85 \"\$OUT\"" ;;
    vips) each "vips autorot \"\$IN\" $WORK/o/t.v && vips composite2 $WORK/o/t.v $WORK/tools/overlay_a.png \"\$OUT\"[Q=85] over --x 0 --y \$((\$(vipsheader -f height $WORK/o/t.v) - 300)) && rm -f $WORK/o/t.v" ;;
    t*) tessella a "$1" ;;
  esac
}

run_b() {
  case $1 in
    floor) "$WORK/tools/jpeg_floor" 85 "$WORK/o" "${PHOTOS[@]}" ;;
    im) each "$IM \"\$IN\" -auto-orient \\( +clone -alpha transparent -tile $WORK/tools/tile.png -draw 'color 0,0 reset' \\) -composite -quality 85 \"\$OUT\"" ;;
    gm) each "gm convert \"\$IN\" -auto-orient -quality 85 $WORK/o/t.miff && gm composite -tile $WORK/tools/tile.png $WORK/o/t.miff -quality 85 \"\$OUT\" && rm -f $WORK/o/t.miff" ;;
    vips) each "vips autorot \"\$IN\" $WORK/o/t.v && vips composite2 $WORK/o/t.v $WORK/tools/tiled.v \"\$OUT\"[Q=85] over && rm -f $WORK/o/t.v" ;;
    t*) tessella b "$1" ;;
  esac
}

export -f run_a run_b each tessella
export WORK IM FONT LOGO CLI N
export PHOTOS_LIST="${PHOTOS[*]}"

ROUNDS=${ROUNDS:-3}
median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }
read -r -a TOOLS <<< "${TOOLS:-floor im gm vips t1c t1 t2}"
declare -A NAMES=([floor]="floor (libjpeg-turbo)" [im]=ImageMagick [gm]=GraphicsMagick [vips]=libvips
                  [t1c]="tessella, 1 core" [t1]="tessella, 1 worker" [t2]="tessella, 2 workers")

printf '%d photos of 12 megapixels, %s; medians of %d rounds, tools alternating\n' "$N" "$(date -u +%Y-%m-%d)" "$ROUNDS"
for scenario in ${SCENARIOS:-a b}; do
  declare -A MS=() PEAK=()
  for ((round = 0; round < ROUNDS; round++)); do
    for tool in "${TOOLS[@]}"; do
      read -r ms peak < <(measure bash -c "PHOTOS=(\$PHOTOS_LIST); $(declare -f each tessella run_$scenario); run_$scenario $tool")
      MS[$tool]+="$ms "
      PEAK[$tool]+="$peak "
    done
  done
  echo
  echo "scenario ($scenario)  $( [ $scenario = a ] && echo 'styled text + logo' || echo 'tiled rotated text at 30 %')"
  printf '%-24s %10s %10s %12s\n' tool ms/image ratio "peak MB"
  floor_ms=$(median ${MS[floor]})
  for tool in "${TOOLS[@]}"; do
    ms=$(median ${MS[$tool]})
    peak=$(median ${PEAK[$tool]})
    printf '%-24s %10d %10.2f %12.1f\n' "${NAMES[$tool]}" "$ms" "$(echo "$ms / $floor_ms" | bc -l)" "$(echo "$peak / 1024" | bc -l)"
  done
  unset MS PEAK
done

startup=()
for ((round = 0; round < 5; round++)); do
  t0=$(date +%s%N)
  TESSELLA_HOME="$WORK/home" "$CLI" batch --watermark a --quiet "$WORK/no-such-photo.jpg" >/dev/null 2>&1 || true
  t1=$(date +%s%N)
  startup+=($(( (t1 - t0) / 1000000 )))
done
echo
echo "tessella start-up (a batch of one missing photo): $(median "${startup[@]}") ms"
