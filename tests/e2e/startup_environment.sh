#!/usr/bin/env bash
# Started as a desktop's launcher starts it (DESKTOP_STARTUP_ID set) and kept to one processor,
# where its threads take turns: no thread changes the environment between another thread's
# reads of it (glibc allows no change beside a read on another thread), as traced by a preloaded
# getenv/setenv/unsetenv tracer, the window names the start for the window manager, and the
# launcher's start-up notice ends when the window maps (the "remove" message on the root window). Several starts, as the turns fall differently.
# Usage: scripts/with-xvfb startup_environment.sh PATH_TO_HUEMILL TRACER_LIBRARY NOTICE_WATCHER
set -euo pipefail
program=${1:?usage: startup_environment.sh PATH_TO_HUEMILL TRACER_LIBRARY NOTICE_WATCHER}
tracer=${2:?}
watcher=${3:?}
. "$(dirname "$0")/../support/session.sh" startup_environment.sh

"$watcher" > "$work/notices" &
watcher_pid=$!
trap 'kill $watcher_pid 2> /dev/null; end_session' EXIT
for _ in $(seq 100); do grep -q '^watching$' "$work/notices" && break; sleep 0.05; done

# The writes that fell between two reads of another thread, one line each.
overlapping_writes() { # trace file
    awk '{ tid[NR] = $1; op[NR] = $2; name[NR] = $3 }
        $2 == "read" { if (!($1 in first)) first[$1] = NR; last[$1] = NR }
        END {
            for (n = 1; n <= NR; ++n) {
                if (op[n] != "write") continue
                for (e = n + 1; e <= NR && !(op[e] == "written" && tid[e] == tid[n]); ++e) ;
                for (t in first)
                    if (t != tid[n] && first[t] < e && last[t] > n)
                        print "thread " tid[n] " changed " name[n] " between reads of thread " t
            }
        }' "$1"
}

for round in 1 2 3 4 5 6 7 8; do
    startup_id="huemill-start-$round-$$_TIME$(date +%s)"
    trace=$work/trace.$round
    # A sanitizer's runtime, in a build with one, then comes after the tracer.
    DESKTOP_STARTUP_ID=$startup_id HUEMILL_ENVIRONMENT_TRACE=$trace LD_PRELOAD=$tracer \
        ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 \
        taskset -c 0 "$program" &
    pid=$!
    main=$(window_named '^Huemill - Final Beta$')
    check "start named on the window, start $round" "_NET_STARTUP_ID(UTF8_STRING) = \"$startup_id\"" \
        "$(xprop -id "$main" _NET_STARTUP_ID)"
    removed=no
    for _ in $(seq 100); do
        grep -qxF "remove: ID=$startup_id" "$work/notices" && { removed=yes; break; }
        sleep 0.05
    done
    check "start-up notice removed, start $round" yes "$removed"
    kill "$pid"
    wait "$pid" 2> /dev/null || true
    pid=
    check "environment reads traced, start $round" yes "$(grep -q ' read HOME$' "$trace" && echo yes || echo no)"
    check "environment changed between another thread's reads, start $round" "" \
        "$(overlapping_writes "$trace" | sort -u | tr '\n' ';')"
done
exit $((failures > 0))
