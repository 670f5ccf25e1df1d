#!/usr/bin/env bash
# Saves pictures of the program under a virtual X display (Xvfb), with the sample photos listed
# and the bundled showcase watermark selected: the window on a 1920 x 1080 screen in the light
# palette (docs/screenshot.png) and a dark one (docs/screenshot-dark.png), on a 1366 x 768 screen
# in both (docs/screenshot-1366*.png), in German (*-de.png), the output page
# (docs/output-page*.png), an item's parameter dialog (docs/parameter-dialog*.png) and the frame
# picker (docs/frame-picker.png). Builds first when the program is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
BIN=${BUILD_DIR:-build}/bin
[ -x "$BIN/tessella" ] || scripts/build.sh
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# A private program folder, so the user's settings and watermarks stay untouched.
cp -r "$BIN/Settings" "$BIN/Resources" "$home/"
[ -d "$BIN/locale" ] && cp -r "$BIN/locale" "$home/"
mkdir -p docs
# shoot OUTPUT [SCREEN=WxH] [VARIABLE=VALUE...]: the window (or what the variables open) on a
# screen of that size (1920x1080 unless given), saved to docs/OUTPUT. The window opens at its
# first-start size, as a new user sees it.
shoot() {
  local out="$PWD/docs/$1" screen=1920x1080
  shift
  if [[ ${1:-} == SCREEN=* ]]; then
    screen=${1#SCREEN=}
    shift
  fi
  # Each picture starts from the same settings: a closing window stores its size and layout.
  printf '[Application]\nLastWatermark=showcase\nLastFolder=%s\n' "$PWD/resources/samples" >"$home/tessella.ini"
  env TESSELLA_HOME="$home" TESSELLA_SCREENSHOT="$out" LANGUAGE=en "$@" \
    timeout 120 xvfb-run -a -s "-screen 0 ${screen}x24" "$BIN/tessella" resources/samples
}
shoot screenshot.png TESSELLA_PALETTE=light
shoot screenshot-dark.png TESSELLA_PALETTE=dark
shoot screenshot-1366.png SCREEN=1366x768 TESSELLA_PALETTE=light
shoot screenshot-1366-dark.png SCREEN=1366x768 TESSELLA_PALETTE=dark
shoot screenshot-de.png TESSELLA_PALETTE=light LANGUAGE=de
shoot screenshot-1366-de.png SCREEN=1366x768 TESSELLA_PALETTE=dark LANGUAGE=de
shoot output-page.png TESSELLA_PALETTE=light TESSELLA_SCREENSHOT_TAB=tsWatermarkOption_3
shoot output-page-de.png SCREEN=1366x768 TESSELLA_PALETTE=light TESSELLA_SCREENSHOT_TAB=tsWatermarkOption_3 LANGUAGE=de
shoot parameter-dialog.png "TESSELLA_SCREENSHOT_ITEM=Rounded Image"
shoot parameter-dialog-de.png "TESSELLA_SCREENSHOT_ITEM=Rounded Image" LANGUAGE=de
shoot frame-picker.png "TESSELLA_SCREENSHOT_ITEM=Scalable Frame"
