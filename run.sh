#!/usr/bin/env bash
# Installs what is missing, builds, and runs the main job. On a desktop (a display is available)
# that is the window with the sample photos listed; with --batch, or without a display, the
# sample photos are watermarked with the bundled showcase watermarks into out/.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh run
# The programs only: the tests, fuzzers and benchmarks are built by ./test.sh in the same tree.
scripts/build.sh -DTESSELLA_BUILD_TESTS=OFF
if [ "${1:-}" != "--batch" ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  exec build/bin/tessella resources/samples
fi
CLI=build/bin/tessella-cli
OUT="$PWD/out"
mkdir -p "$OUT"
"$CLI" batch --watermark showcase --overwrite --rename "$OUT/<name/>_showcase<ext/>" resources/samples
"$CLI" batch --watermark showcase-tiled --overwrite --rename "$OUT/<name/>_tiled<ext/>" resources/samples
echo "Watermarked samples are in $OUT:"
ls -1 "$OUT"
