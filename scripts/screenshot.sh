#!/usr/bin/env bash
# Saves pictures of the window under a virtual X display: docs/screenshot.png (light palette)
# and docs/screenshot-dark.png (dark palette), with the sample photos listed and the bundled
# showcase watermark selected. Builds first when the program is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
BIN=${BUILD_DIR:-build}/bin
[ -x "$BIN/tessella" ] || scripts/build.sh
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# A private program folder, so the user's settings and watermarks stay untouched.
cp -r "$BIN/Settings" "$BIN/Resources" "$home/"
[ -d "$BIN/locale" ] && cp -r "$BIN/locale" "$home/"
printf '[Application]\nLastWatermark=showcase\nLastFolder=%s\n' "$PWD/resources/samples" >"$home/tessella.ini"
mkdir -p docs
for palette in light dark; do
  out="$PWD/docs/screenshot.png"
  [ "$palette" = dark ] && out="$PWD/docs/screenshot-dark.png"
  TESSELLA_HOME="$home" TESSELLA_PALETTE=$palette TESSELLA_SCREENSHOT="$out" LANGUAGE=en \
    timeout 120 xvfb-run -a -s "-screen 0 1280x900x24" "$BIN/tessella" resources/samples
done
