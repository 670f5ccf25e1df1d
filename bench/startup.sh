#!/usr/bin/env bash
# Time from process start to the first painted window of the desktop program, with 3 and with
# 100 saved watermarks in the Settings folder: the median of RUNS starts (7 by default) each, on
# the offscreen platform (set QT_QPA_PLATFORM=xcb under a display to include the X server).
# Usage: bench/startup.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${1:-7}
BIN=${BUILD_DIR:-build}/bin
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

for count in 3 100; do
  home=$(mktemp -d)
  cp -r "$BIN/Resources" "$home/"
  mkdir "$home/Settings"
  for i in $(seq 1 "$count"); do
    cp resources/Settings/showcase.wmt "$home/Settings/saved-$i.wmt"
  done
  times=()
  for _ in $(seq 1 "$RUNS"); do
    start=$(date +%s%N)
    painted=$(TESSELLA_HOME="$home" TESSELLA_REPORT_FIRST_PAINT=1 "$BIN/tessella" 2>/dev/null | awk '/first-paint-ns/ {print $2}')
    times+=("$(( (painted - start) / 1000000 ))")
  done
  printf 'saved watermarks %4d: first paint after %s ms (median of %d; runs: %s)\n' \
    "$count" "$(printf '%s\n' "${times[@]}" | median)" "$RUNS" "${times[*]}"
  rm -rf "$home"
done
