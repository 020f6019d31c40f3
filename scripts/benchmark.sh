#!/usr/bin/env bash
# Benchmarks velodial on the example panel files:
#  (1) the median wall time of whole runs of the built program (NCAR
#      Graphics and its metafile included) in a scratch folder;
#  (2) the median time of the program's own work: reading the panel files
#      and computing one whole figure into a backend with no library behind
#      it (bench/figure_bench.cpp);
# and checks that the own work stays below 5% of a whole run and allocates
# nothing per point.
#
#   scripts/benchmark.sh [PANEL_FOLDER]
#
# PANEL_FOLDER defaults to examples/; when it lacks any of the eight panel
# files, eight synthetic ones of 145 records each are used instead.
# RUNS (default 25) sets the number of runs of each kind, BUILD_DIR (default
# build-bench) the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
runs=${RUNS:-25}
build=${BUILD_DIR:-build-bench}
panels_from=${1:-examples}
names=(wnqoraxmy wnqoraxy wnqoraxmz wnqoraxz y-3.2z0 y+3.2z0 y0z-2.0 y0z+2.0)

if [ "$runs" -lt 20 ]; then
  echo "RUNS must be at least 20" >&2
  exit 2
fi

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELODIAL_WERROR=ON \
  -DVELODIAL_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target velodial velodial_bench >/dev/null

scratch=$(mktemp -d /tmp/velodial-benchmark-XXXXXX)
trap 'rm -rf "$scratch"' EXIT

# One synthetic panel file: tag line, caption line, 145 records in the
# record layout (i4,f6.2,f6.1,f7.1,f5.0,f6.1,f7.1,f6.2,9f7.1), latitudes
# 45 to 89, some beyond the dial, some with large spreads.
synthetic_panel() {
  awk -v seed="$1" 'BEGIN {
    printf "      synthetic tag   %08d\n", seed
    printf "synthetic panel %d for the benchmark\n", seed
    for (k = 1; k <= 145; k++) {
      lat = 45 + (k * 7 + seed) % 45
      if (seed % 2 == 0) lat = -lat
      tloc = (k * 0.37 + seed) % 24
      v = (k * 13 + seed * 5) % 400 - 200
      u = (k * 29 + seed * 3) % 300 - 150
      sv = (k * 11) % 90
      su = (k * 17) % 120
      printf "%4d%6.2f%6.1f%7.1f%5.0f%6.1f%7.1f%6.2f", k, 1.25, 2.5, 3.5, 4, lat, 0.5, tloc
      printf "%7.1f%7.1f%7.1f%7.1f%7.1f%7.1f%7.1f%7.1f%7.1f\n", 1, 2, 3, 4, v, sv, u, su, 1.0
    }
  }'
}

have_all=1
for n in "${names[@]}"; do [ -f "$panels_from/$n" ] || have_all=0; done
mkdir "$scratch/run"
if [ "$have_all" -eq 1 ]; then
  echo "panel files: $panels_from"
  for n in "${names[@]}"; do cp "$panels_from/$n" "$scratch/run/"; done
else
  echo "panel files: $panels_from lacks some of the eight; using synthetic panel files"
  seed=1
  for n in "${names[@]}"; do synthetic_panel "$seed" >"$scratch/run/$n"; seed=$((seed + 1)); done
fi

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

# (1) Whole runs.
: >"$scratch/whole"
(cd "$scratch/run" && "$root/$build/velodial" >/dev/null)  # warm the caches
for ((k = 0; k < runs; k++)); do
  rm -f "$scratch/run/gmeta"
  t0=$(date +%s%N)
  (cd "$scratch/run" && "$root/$build/velodial" >/dev/null)
  t1=$(date +%s%N)
  echo $((t1 - t0)) >>"$scratch/whole"
done
whole=$(median <"$scratch/whole")

# (2) The program's own work.
"$root/$build/bench/velodial_bench" "$scratch/run" "$runs" >"$scratch/own"
value() { sed -n "s/^$1=//p" "$scratch/own"; }
own=$(value own_work_median_ns)
with_points=$(value allocations_with_points)
without_points=$(value allocations_without_points)
arrows=$(value arrows)

awk -v whole="$whole" -v own="$own" -v runs="$runs" -v arrows="$arrows" \
    -v wp="$with_points" -v np="$without_points" 'BEGIN {
  printf "whole run, median of %d:          %10.3f ms\n", runs, whole / 1e6
  printf "own work (one figure), median of %d: %7.3f ms\n", runs, own / 1e6
  printf "own work / whole run:             %10.2f %%\n", 100 * own / whole
  printf "arrows drawn per figure:          %10d\n", arrows
  printf "operator new per figure:          %10d with points, %d with no records\n", wp, np
}'

status=0
if ! awk -v whole="$whole" -v own="$own" 'BEGIN { exit !(own < 0.05 * whole) }'; then
  echo "FAIL: the program's own work is not below 5% of a whole run"
  status=1
fi
if [ "$with_points" -ne "$without_points" ]; then
  echo "FAIL: the figure allocates per point ($with_points against $without_points)"
  status=1
fi
[ "$status" -eq 0 ] && echo "OK: own work below 5% of a whole run, no allocation per point"
exit "$status"
