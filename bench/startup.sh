#!/usr/bin/env bash
# Start-up of Huemill against a bare Qt Widgets window with a menu bar (bare_qt_window.cpp),
# side by side in one X session: RUNS rounds (default 21) that each start the program, the bare
# window and, when asked, the program built from an earlier commit, in turn. startup_probe times
# each from exec to its window being mapped and to its first complete paint, and reads its
# resident memory then; for the program it then times the first response to a click (a step of
# the red scroll bar). The rounds run once with this machine's fonts and once with DejaVu's faces
# only, as on a machine without the metric fonts the layout is measured in. Prints the medians
# and their ratios, and fails when the program takes more than 1.10 times the bare window's time
# to either moment in either.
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
runs=${RUNS:-21}
limit=1.10

[[ -n ${DISPLAY:-} ]] || { echo "startup.sh needs an X server: run it with scripts/with-xvfb" >&2; exit 2; }
# A desktop has a session bus; without one each program would start a bus of its own.
if [[ -z ${DBUS_SESSION_BUS_ADDRESS:-} ]]; then
    exec dbus-run-session -- "$0" "$build" "$@"
fi
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT

probe=$build/bench/startup_probe
programs=("$build/app/huemill" "$build/bench/bare_qt_window")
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

# One pass of RUNS rounds; each line of FILE is one round: for each program its milliseconds to
# the map and to the paint, resident kB and (the Huemill builds) first response in milliseconds.
measure() { # FILE
    for _ in $(seq "$runs"); do
        local round=()
        for program in "${programs[@]}"; do
            # Xvfb slows a client that connects right after another left: space the runs.
            sleep 0.3
            if [[ $program == "$build/bench/bare_qt_window" ]]; then
                read -r map paint kb < <("$probe" "$program")
                round+=("$map" "$paint" "$kb" -)
            else
                read -r map paint kb response < <("$probe" --click "$click" "$program")
                round+=("$map" "$paint" "$kb" "$response")
            fi
        done
        echo "${round[*]}" >> "$1"
    done
}

measure "$runtime/session"
FONTCONFIG_FILE=$root/tests/qt/dejavu_only_fonts.conf measure "$runtime/dejavu"

python3 - "$runtime/session" "$runtime/dejavu" "$runs" "$limit" "${previous:+$commit}" << 'EOF'
import statistics
import sys

session, dejavu, runs, limit, commit = sys.argv[1:6]
limit = float(limit)


def columns(path):
    rows = [line.split() for line in open(path) if line.strip()]
    return list(zip(*rows))


def median(column):
    values = [float(value) for value in column if value != "-"]
    return statistics.median(values) if values else float("nan")


# Each program's figures take four columns: map, paint, resident kB, first response.
HUEMILL, BARE, PREVIOUS = 0, 4, 8
MOMENTS = ((0, "window mapped"), (1, "first complete paint"))

print(f"start-up, from exec, median of {runs} alternating runs each:")
worst = 0.0
for title, path in (("this machine's fonts", session), ("DejaVu faces only", dejavu)):
    c = columns(path)
    print(f"  {title}:")
    for offset, moment in MOMENTS:
        huemill, bare = median(c[HUEMILL + offset]), median(c[BARE + offset])
        ratio = huemill / bare
        worst = max(worst, ratio)
        line = (f"    {moment + ':':22} huemill {huemill:5.1f} ms, bare Qt window {bare:5.1f} ms: "
                f"{ratio:.2f} x (limit {limit:.2f})")
        if commit:
            before = median(c[PREVIOUS + offset])
            line += f"; commit {commit} {before:5.1f} ms: {huemill / before:.2f} x"
        print(line)
c = columns(session)
huemill_kb, bare_kb = median(c[HUEMILL + 2]), median(c[BARE + 2])
print(f"  resident memory at the paint: huemill {huemill_kb / 1024:.1f} MB, bare Qt window "
      f"{bare_kb / 1024:.1f} MB: {(huemill_kb - bare_kb) / 1024:+.1f} MB (limit +15)")
line = f"  first response to a click (a red scroll bar step): huemill {median(c[HUEMILL + 3]):.2f} ms"
if commit:
    line += f", commit {commit} {median(c[PREVIOUS + 3]):.2f} ms"
print(line)
if worst > limit:
    print(f"start-up: {worst:.2f} times the bare window's, over the limit of {limit:.2f}")
    sys.exit(1)
EOF
