#!/usr/bin/env bash
# Saves pictures of the program under a virtual X display (Xvfb), with the sample photos listed
# and the bundled showcase watermark selected: the window in the light palette
# (docs/screenshot.png) and a dark one (docs/screenshot-dark.png), the output page
# (docs/output-page.png), an item's parameter dialog
# (docs/parameter-dialog.png) and the frame picker (docs/frame-picker.png). Builds first when the
# program is missing.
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
# shoot OUTPUT [VARIABLE=VALUE...]: the window (or what the variables open) saved to docs/OUTPUT.
shoot() {
  local out="$PWD/docs/$1"
  shift
  env TESSELLA_HOME="$home" TESSELLA_SCREENSHOT="$out" LANGUAGE=en "$@" \
    timeout 120 xvfb-run -a -s "-screen 0 1280x900x24" "$BIN/tessella" resources/samples
}
shoot screenshot.png TESSELLA_PALETTE=light
shoot screenshot-dark.png TESSELLA_PALETTE=dark
shoot output-page.png TESSELLA_PALETTE=light TESSELLA_SCREENSHOT_TAB=tsWatermarkOption_3
shoot parameter-dialog.png "TESSELLA_SCREENSHOT_ITEM=Rounded Image"
shoot frame-picker.png "TESSELLA_SCREENSHOT_ITEM=Scalable Frame"
