#!/usr/bin/env bash
# One planned run of COUNT photos (default 200, 1600 x 1200) done three ways, each from scratch:
#   one   - one process, --jobs 2
#   two   - two shards of COUNT/2, --jobs 1 each, running at the same time
#   eight - eight shards, --jobs 1 each, two at a time
# Prints the wall time of each, the ratios to "one", and the fixed cost of a process: a shard
# whose photos are all written already (it starts, reads the plan and its report, and ends).
# Usage: bench/shards.sh [COUNT]
set -euo pipefail
cd "$(dirname "$0")/.."
COUNT=${1:-200}
WORK=${BENCH_DIR:-bench/out}/shards
CLI=$PWD/build/bin/tessella-cli
mkdir -p "$WORK/set" "$WORK/home/Settings"
WORK=$(realpath "$WORK")
[ -x "$CLI" ] || scripts/build.sh
export TESSELLA_HOME=$WORK/home
printf '[Watermark]\nLocation=9\nOpaque=1\n[Text]\nCount=1\n[Text_0]\nEnabled=1\nText=<name/> (c) Bench\nFG=#FFFFFF\nFamily=DejaVu Sans\nSize=48\n' \
  >"$WORK/home/Settings/bench.wmt"
# One fractal landscape, shifted for each photo (a fractal apiece takes seconds to make).
[ -f "$WORK/base.png" ] || convert -seed 1 -size 1600x1200 plasma:fractal "$WORK/base.png"
for ((i = 0; i < COUNT; i++)); do
  f=$(printf '%s/set/photo%04d.jpg' "$WORK" "$i")
  [ -f "$f" ] || convert "$WORK/base.png" -roll +$((i * 7))+$((i * 5)) -quality 90 "$f"
done

plan() { rm -rf "$WORK/run" "$WORK/out"; "$CLI" plan -o "$WORK/run" --watermark bench --seed 7 --output-dir "$WORK/out" "$WORK/set" >/dev/null; }
now() { date +%s.%N; }
shard() { "$CLI" batch --manifest "$WORK/run" --shard "$1" --jobs "$2" --quiet; }

plan; t0=$(now); shard 0/1 2; one=$(echo "$(now) - $t0" | bc)
plan; t0=$(now); shard 0/2 1 & shard 1/2 1 & wait; two=$(echo "$(now) - $t0" | bc)
plan; t0=$(now)
for k in 0 2 4 6; do shard $k/8 1 & shard $((k + 1))/8 1 & wait; done
eight=$(echo "$(now) - $t0" | bc)
# All written: what remains is the cost of a process and of reading the plan and its report.
t0=$(now); for i in 1 2 3 4 5; do shard 0/1 1; done; fixed=$(echo "($(now) - $t0) / 5" | bc -l)

printf '%-28s %8s %8s\n' "way" "seconds" "ratio"
printf '%-28s %8.2f %8.3f\n' "one process, --jobs 2" "$one" 1
printf '%-28s %8.2f %8.3f\n' "2 shards, --jobs 1 each" "$two" "$(echo "$two / $one" | bc -l)"
printf '%-28s %8.2f %8.3f\n' "8 shards, 2 at a time" "$eight" "$(echo "$eight / $one" | bc -l)"
printf 'fixed cost of a process: %.3f s; of a 500-photo shard at this rate: %.2f %%\n' "$fixed" \
  "$(echo "100 * $fixed / ($one * 2 * 500 / $COUNT)" | bc -l)"
