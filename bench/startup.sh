#!/usr/bin/env bash
# Start-up of Huemill against the same window written by hand in plain Qt, with no logic
# (replica_window.cpp), and a bare Qt Widgets window with a menu bar (bare_qt_window.cpp), side
# by side in one X session: RUNS rounds (default 41) that each start the program, the replica,
# the bare window and, when asked, the program built from an earlier commit, each round in
# another order. startup_probe times each from exec to its window being mapped and to its first
# complete paint, and reads its resident memory then; for the program it then times the first
# response to a click (a step of the red scroll bar). The rounds run in four settings: this
# machine's fonts or DejaVu's faces only (as on a machine without the metric fonts the layout is
# measured in), each with a session bus and without one. Prints the medians, the median of the
# rounds' differences between the program and the replica, and the ratios to the bare window,
# and fails when in any setting the program's first paint comes later than the replica's by the
# median of the rounds' differences, or its memory is 15 MB over the bare window's.
# Usage: scripts/with-xvfb bench/startup.sh BUILD_DIR [--previous [COMMIT]]
#   --previous builds the program of COMMIT (default: the commit before HEAD) from a copy of
#   that commit, in the developers' preset, and starts it in every round too.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: startup.sh BUILD_DIR [--previous [COMMIT]]}
shift
previous=
if [[ ${1:-} == --previous ]]; then
    previous=${2:-HEAD~1}
fi
runs=${RUNS:-41}

[[ -n ${DISPLAY:-} ]] || { echo "startup.sh needs an X server: run it with scripts/with-xvfb" >&2; exit 2; }
# A desktop has a session bus; without one each program would start a bus of its own.
if [[ -z ${DBUS_SESSION_BUS_ADDRESS:-} ]]; then
    exec dbus-run-session -- "$0" "$build" "$@"
fi
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT

probe=$build/bench/startup_probe
programs=("$build/app/huemill" "$build/bench/replica_window" "$build/bench/bare_qt_window")
if [[ -n $previous ]]; then
    commit=$(git -C "$root" rev-parse --short "$previous")
    echo "building the program of commit $commit ..."
    mkdir "$runtime/previous"
    git -C "$root" archive "$commit" | tar -x -C "$runtime/previous"
    if ! built=$(cd "$runtime/previous" \
        && cmake --preset dev -DHUEMILL_BUILD_TESTS=OFF -DHUEMILL_BUILD_BENCHMARKS=OFF 2>&1 \
        && cmake --build build --target huemill 2>&1); then
        echo "$built" >&2
        exit 1
    fi
    programs+=("$runtime/previous/build/app/huemill")
fi

# The red scroll bar's left arrow, in the window: the client area's 88 + 8 across, its 98 + 8
# down under a menu bar of about 22 pixels.
click=96,128

# One pass of RUNS rounds; each line of FILE is one round: for each program, in the order of
# programs, its milliseconds to the map and to the paint, resident kB and (the Huemill builds)
# first response in milliseconds. Each round starts with the next program in turn, so that none
# always follows the same one.
measure() { # FILE
    local count=${#programs[@]}
    for round in $(seq 0 $((runs - 1))); do
        local figures=()
        for turn in $(seq 0 $((count - 1))); do
            local index=$(((round + turn) % count))
            local program=${programs[$index]}
            # Xvfb slows a client that connects right after another left: space the runs.
            sleep 0.3
            if [[ $program == "$build"/bench/* ]]; then
                read -r map paint kb < <("$probe" "$program")
                figures[index]="$map $paint $kb -"
            else
                read -r map paint kb response < <("$probe" --click "$click" "$program")
                figures[index]="$map $paint $kb $response"
            fi
        done
        echo "${figures[*]}" >> "$1"
    done
}

# Without a session bus: an address where none answers, as where no bus was started, so that no
# program starts one of its own.
no_bus=unix:path=$runtime/no-bus
dejavu=$root/tests/qt/dejavu_only_fonts.conf
measure "$runtime/session"
FONTCONFIG_FILE=$dejavu measure "$runtime/dejavu"
DBUS_SESSION_BUS_ADDRESS=$no_bus measure "$runtime/session-nobus"
DBUS_SESSION_BUS_ADDRESS=$no_bus FONTCONFIG_FILE=$dejavu measure "$runtime/dejavu-nobus"

python3 - "$runtime" "$runs" "${previous:+$commit}" << 'EOF'
import statistics
import sys

runtime, runs, commit = sys.argv[1:4]


def columns(path):
    rows = [line.split() for line in open(path) if line.strip()]
    return list(zip(*rows))


def median(column):
    numbers = [float(value) for value in column if value != "-"]
    return statistics.median(numbers) if numbers else float("nan")


# Each program's figures take four columns: map, paint, resident kB, first response.
HUEMILL, REPLICA, BARE, PREVIOUS = 0, 4, 8, 12
MOMENTS = ((0, "window mapped"), (1, "first complete paint"))
PAINT = 1
SETTINGS = (
    ("session", "this machine's fonts, session bus"),
    ("dejavu", "DejaVu faces only, session bus"),
    ("session-nobus", "this machine's fonts, no session bus"),
    ("dejavu-nobus", "DejaVu faces only, no session bus"),
)

print(f"start-up, from exec, medians of {runs} alternating rounds; huemill against the replica of "
      f"its window in plain Qt by the median of the rounds' differences (limit: none later at "
      f"the paint), and against a bare Qt window:")
late = []
for name, title in SETTINGS:
    c = columns(f"{runtime}/{name}")
    print(f"  {title}:")
    for offset, moment in MOMENTS:
        huemill, replica, bare = (median(c[program + offset]) for program in (HUEMILL, REPLICA, BARE))
        difference = statistics.median(
            float(h) - float(r) for h, r in zip(c[HUEMILL + offset], c[REPLICA + offset]))
        line = (f"    {moment + ':':22} huemill {huemill:5.1f} ms, replica {replica:5.1f} ms, "
                f"difference {difference:+5.1f} ms; bare Qt window {bare:5.1f} ms: "
                f"{huemill / bare:.2f} x")
        if commit:
            before = median(c[PREVIOUS + offset])
            line += f"; commit {commit} {before:5.1f} ms: {huemill / before:.2f} x"
        print(line)
        if offset == PAINT and difference > 0:
            late.append(f"{title}, {difference:+.1f} ms")
c = columns(f"{runtime}/session")
huemill_kb, replica_kb, bare_kb = (median(c[program + 2]) for program in (HUEMILL, REPLICA, BARE))
print(f"  resident memory at the paint: huemill {huemill_kb / 1024:.1f} MB, replica "
      f"{replica_kb / 1024:.1f} MB, bare Qt window {bare_kb / 1024:.1f} MB: "
      f"{(huemill_kb - bare_kb) / 1024:+.1f} MB over the bare window (limit +15)")
line = f"  first response to a click (a red scroll bar step): huemill {median(c[HUEMILL + 3]):.2f} ms"
if commit:
    line += f", commit {commit} {median(c[PREVIOUS + 3]):.2f} ms"
print(line)
failed = False
if late:
    print("start-up: the first paint later than the replica's: " + "; ".join(late))
    failed = True
if (huemill_kb - bare_kb) / 1024 > 15:
    print("start-up: resident memory more than 15 MB over the bare window's")
    failed = True
sys.exit(1 if failed else 0)
EOF
