#!/usr/bin/env bash
# Installs what is missing, builds, and runs the main job: the sample photos watermarked with the
# bundled showcase watermarks, written to out/.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
CLI=build/bin/tessella-cli
OUT="$PWD/out"
mkdir -p "$OUT"
"$CLI" batch --watermark showcase --overwrite --rename "$OUT/<name/>_showcase<ext/>" resources/samples
"$CLI" batch --watermark showcase-tiled --overwrite --rename "$OUT/<name/>_tiled<ext/>" resources/samples
echo "Watermarked samples are in $OUT:"
ls -1 "$OUT"
