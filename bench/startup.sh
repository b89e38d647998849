#!/usr/bin/env bash
# Start-up of Huemill against a bare Qt Widgets window, in turn, in one Xvfb session: time from
# process start to the first window mapped and painted, and resident memory then. Prints the
# medians of RUNS runs each (default 15) and their ratios.
# Usage: scripts/with-xvfb bench/startup.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: startup.sh BUILD_DIR}
runs=${RUNS:-15}

[[ -n ${DISPLAY:-} ]] || { echo "startup.sh needs an X server: run it with scripts/with-xvfb" >&2; exit 2; }
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT

probe=$build/bench/startup_probe
: > "$runtime/huemill" && : > "$runtime/bare"
for _ in $(seq "$runs"); do
    # Xvfb slows a client that connects right after another left: space the runs.
    sleep 0.3
    "$probe" "$build/app/huemill" >> "$runtime/huemill"
    sleep 0.3
    "$probe" "$build/bench/bare_qt_window" >> "$runtime/bare"
done

median() { sort -n -k"$2" "$1" | awk -v col="$2" '{ v[NR] = $col } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
h_ms=$(median "$runtime/huemill" 1)
b_ms=$(median "$runtime/bare" 1)
h_kb=$(median "$runtime/huemill" 2)
b_kb=$(median "$runtime/bare" 2)
awk -v hm="$h_ms" -v bm="$b_ms" -v hk="$h_kb" -v bk="$b_kb" -v n="$runs" 'BEGIN {
    printf "start-up, median of %d runs each, to the window mapped and painted:\n", n
    printf "  huemill         %7.1f ms  %7.1f MB resident\n", hm, hk / 1024
    printf "  bare Qt window  %7.1f ms  %7.1f MB resident\n", bm, bk / 1024
    printf "  time ratio %.2f (limit 1.30), memory difference %+.1f MB (limit +15)\n", hm / bm, (hk - bk) / 1024
}'
