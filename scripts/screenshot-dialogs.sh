#!/usr/bin/env bash
# Saves pictures of an item's parameter dialog (docs/parameter-dialog.png) and of the frame
# picker (docs/frame-picker.png) under a virtual X display, with the sample photos listed.
# Builds first when the program is missing.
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
shoot() { # item name, output file
  TESSELLA_HOME="$home" TESSELLA_SCREENSHOT_ITEM="$1" TESSELLA_SCREENSHOT="$PWD/docs/$2" LANGUAGE=en \
    timeout 120 xvfb-run -a -s "-screen 0 1280x900x24" "$BIN/tessella" resources/samples
}
shoot "Rounded Image" parameter-dialog.png
shoot "Scalable Frame" frame-picker.png
