#!/usr/bin/env bash
# The suite's CPU, entry by entry: runs each CTest entry of an existing build alone under
# /usr/bin/time and prints its CPU seconds (user + system, children included) and wall seconds,
# the largest first, then the total CPU and the wall time no schedule on this machine's cores
# can beat (total CPU / cores, or the longest entry). CPU time moves little with the load of
# other work on a shared machine, wall time does.
# Usage: bench/suite_cost.sh [BUILD_DIR] [CTEST_REGEX]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$build"
ctest --show-only=json-v1 ${2:+-R "$2"} > "$work/tests.json"
# Each entry as NAME<TAB>a shell command that runs it where CTest would, with its environment.
python3 - "$work/tests.json" > "$work/list" <<'PY'
import json, shlex, sys
for t in json.load(open(sys.argv[1]))["tests"]:
    props = {p["name"]: p["value"] for p in t.get("properties", [])}
    words = ["env"] + props.get("ENVIRONMENT", []) + t["command"]
    print(t["name"] + "\tcd " + shlex.quote(props.get("WORKING_DIRECTORY", ".")) + " && timed "
          + " ".join(map(shlex.quote, words)))
PY
timed() { /usr/bin/time -o "$work/t" -f '%U %S %e' "$@"; }
while IFS=$'\t' read -r name command; do
  (eval "$command" >/dev/null 2>&1) || true
  read -r user sys wall < <(tail -1 "$work/t")
  printf '%s %s %s\n' "$(echo "$user + $sys" | bc)" "$wall" "$name"
done < "$work/list" | sort -n -r > "$work/costs"
printf '%8s %8s  %s\n' cpu-s wall-s entry
awk '{ printf "%8.2f %8.2f  %s\n", $1, $2, $3 }' "$work/costs"
awk -v cores="$(nproc)" '{ cpu += $1; if ($2 > longest) longest = $2 }
  END { bound = cpu / cores; if (longest > bound) bound = longest
        printf "\ntotal CPU %.1f s on %d cores: no schedule finishes under %.1f s wall\n", cpu, cores, bound }' "$work/costs"
