#!/usr/bin/env bash
# Runs the frame-file fuzz target for the given number of seconds, starting from fresh seeds.
# Usage: fuzz/run_frame_fuzz.sh BUILD_DIR SECONDS
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build-fuzz}
SECONDS_TO_RUN=${2:-300}
CORPUS=$(mktemp -d)
trap 'rm -rf "$CORPUS"' EXIT
"$BUILD_DIR/bin/fuzz_frame_seeds" "$CORPUS"
# The bundled frames are seeds too.
for f in resources/Resources/Frames/Scalable/*.ini; do
  { printf '\x02'; cat "$f"; } >"$CORPUS/$(basename "$f" .ini).seed"
done
for f in resources/Resources/Frames/Fixed/*.nlf2; do
  { printf '\x01'; cat "$f"; } >"$CORPUS/$(basename "$f" .nlf2).seed"
done
export QT_QPA_PLATFORM=offscreen
"$BUILD_DIR/bin/fuzz_frame_files" "$CORPUS" -dict=fuzz/frame_files.dict \
  -max_total_time="$SECONDS_TO_RUN" -max_len=65536 -timeout=20 -print_final_stats=1
