#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest. Arguments go to CMake's
# configure step (for example -DTESSELLA_WERROR=ON, or -DTESSELLA_CTEST_SPLIT=cases for an
# entry per test case). After ./run.sh it compiles only what the tests add.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh test
scripts/build.sh -DTESSELLA_BUILD_TESTS=ON "$@"
cd "${BUILD_DIR:-build}"
# One slot more than the cores: the scheduler test mostly waits for its daemons.
ctest --output-on-failure -j "$(($(nproc) + 1))"
