#!/usr/bin/env bash
# The command line changes nothing: the program started with Qt's own options (mirrored menus,
# another place and size, another style and font) shows the same window, in the same
# place, as the program started with none.
# Usage: scripts/with-xvfb --wm openbox command_line.sh PATH_TO_HUEMILL
set -euo pipefail
program=${1:?usage: command_line.sh PATH_TO_HUEMILL}
. "$(dirname "$0")/../support/session.sh" command_line.sh
. "$(dirname "$0")/../support/frames.sh"

look() { # name, arguments: the window's frame and picture for a run with those arguments
    local name=$1
    shift
    start_program "$program" "$@"
    xdotool mousemove 0 0
    sleep 0.3
    frame_geometry "$main" > "$work/$name.frame"
    import -window "$main" "$work/$name.png"
    kill "$pid"
    wait "$pid" 2> /dev/null || true
    pid=
}
look plain
look options -reverse -geometry 400x300+300+200 -style windows -fn 'DejaVu Sans-14' -widgetcount
check "frame's place and size with Qt's options" "$(cat "$work/plain.frame")" \
    "$(cat "$work/options.frame")"
check "window's pixels differing with Qt's options" 0 \
    "$(compare -metric AE "$work/plain.png" "$work/options.png" null: 2>&1 || true)"
exit $((failures > 0))
