#!/usr/bin/env bash
# Makes the Debian package from this tree: installs what packaging needs, builds the programs
# (no tests) and writes build/tessella_VERSION_amd64.deb.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh package
scripts/build.sh -DTESSELLA_BUILD_TESTS=OFF
(cd "${BUILD_DIR:-build}" && cpack -G DEB)
