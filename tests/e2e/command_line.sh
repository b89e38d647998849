#!/usr/bin/env bash
# The command line changes nothing: the program started with Qt's own options (mirrored menus,
# another place and size, another style and font) shows the same window, in the same
# place, as the program started with none. So does the program kept to one processor, where the
# font work it starts on another thread shares the processor with the window being made.
# Usage: scripts/with-xvfb --wm openbox command_line.sh PATH_TO_HUEMILL
set -euo pipefail
program=${1:?usage: command_line.sh PATH_TO_HUEMILL}
. "$(dirname "$0")/../support/session.sh" command_line.sh
. "$(dirname "$0")/../support/frames.sh"

look() { # name, command: the window's frame and picture for a run of the program by the command
    local name=$1
    shift
    start_program "$@"
    xdotool mousemove 0 0
    sleep 0.3
    frame_geometry "$main" > "$work/$name.frame"
    import -window "$main" "$work/$name.png"
    kill "$pid"
    wait "$pid" 2> /dev/null || true
    pid=
}
look plain "$program"
look options "$program" -reverse -geometry 400x300+300+200 -style windows -fn 'DejaVu Sans-14' \
    -widgetcount
look one_processor taskset -c 0 "$program"
for run in options one_processor; do
    check "frame's place and size, $run" "$(cat "$work/plain.frame")" "$(cat "$work/$run.frame")"
    check "window's pixels differing, $run" 0 \
        "$(compare -metric AE "$work/plain.png" "$work/$run.png" null: 2>&1 || true)"
done
exit $((failures > 0))
