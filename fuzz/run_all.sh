#!/usr/bin/env bash
# Runs every fuzz target for the given number of seconds each, one after the other, each from a
# fresh copy of its seed corpus (fuzz/corpus/NAME, plus the frame seeds and bundled frames for
# the frame readers). Stops at the first target that finds a crash, leak or timeout; its log and
# the input that found it are kept in BUILD_DIR/fuzz-findings.
# Usage: fuzz/run_all.sh BUILD_DIR SECONDS [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build-fuzz}
SECONDS_EACH=${2:-120}
shift $(( $# > 2 ? 2 : $# ))
TARGETS=("$@")
[ ${#TARGETS[@]} -gt 0 ] || TARGETS=(frame_files wmt_file chain_file widget_markup macro_expand image_load)
export QT_QPA_PLATFORM=offscreen
# Leaks of system libraries (fontconfig) are not ours.
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
mkdir -p "$BUILD_DIR/fuzz-findings"
for name in "${TARGETS[@]}"; do
  corpus=$(mktemp -d)
  extra=()
  if [ "$name" = frame_files ]; then
    "$BUILD_DIR/bin/fuzz_frame_seeds" "$corpus"
    for f in resources/Resources/Frames/Scalable/*.ini; do
      { printf '\x02'; cat "$f"; } >"$corpus/$(basename "$f" .ini).seed"
    done
    for f in resources/Resources/Frames/Fixed/*.nlf2; do
      { printf '\x01'; cat "$f"; } >"$corpus/$(basename "$f" .nlf2).seed"
    done
    extra=(-dict=fuzz/frame_files.dict)
  else
    cp fuzz/corpus/"$name"/* "$corpus"/
  fi
  echo "== fuzz_$name for ${SECONDS_EACH} s"
  log="$BUILD_DIR/fuzz-findings/$name.log"
  status=0
  "$BUILD_DIR/bin/fuzz_$name" "$corpus" "${extra[@]}" -max_total_time="$SECONDS_EACH" \
    -max_len=65536 -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="$BUILD_DIR/fuzz-findings/$name-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "fuzz_$name found a fault (exit $status), see $log"; exit "$status"; }
done
