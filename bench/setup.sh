#!/usr/bin/env bash
# Times set-up as a newcomer meets it, on a fresh clone of this repository at REV (default HEAD):
# the package check, ./run.sh --batch (configure, build, the sample batch), ./test.sh after it
# (its build and the suite), the suite alone and a rebuild with nothing changed. ccache starts
# empty, as on a fresh machine. Several revisions side by side: bench/setup.sh OLD NEW.
# Usage: bench/setup.sh [REV...]
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Seconds the command took; its output goes to the log, shown when it fails.
seconds() {
  local start end
  start=$(date +%s.%N)
  if ! "$@" >"$work/log" 2>&1; then
    tail -40 "$work/log" >&2
    echo "failed: $*" >&2
    exit 1
  fi
  end=$(date +%s.%N)
  echo "$end - $start" | bc
}

echo "cores: $(nproc)"
printf '%-12s %8s %10s %10s %8s %9s\n' revision packages run.sh test.sh suite rebuild
for rev in "${@:-HEAD}"; do
  clone=$work/$rev
  git clone -q "$src" "$clone"
  git -C "$clone" checkout -q "$rev"
  export CCACHE_DIR=$work/ccache-$rev
  cd "$clone"
  packages=$(seconds scripts/install-deps.sh)
  run=$(seconds ./run.sh --batch)
  test=$(seconds ./test.sh)
  suite=$(seconds bash -c 'cd build && ctest -j "$(nproc)"')
  rebuild=$(seconds cmake --build build -j "$(nproc)")
  printf '%-12s %8.1f %10.1f %10.1f %8.1f %9.1f\n' "$(git rev-parse --short HEAD)" "$packages" "$run" "$test" "$suite" "$rebuild"
  cd "$src"
  rm -rf "$clone"
done
