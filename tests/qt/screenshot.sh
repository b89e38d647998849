#!/usr/bin/env bash
# Starts the built program under its own X server, takes a screenshot and checks what a person
# would see at start: the background sample and the swatch are white, the panel is not, and the
# colour list's table (which lies beyond the window's right edge) is nowhere on the screen.
# Usage: scripts/with-xvfb --screen 800x600x24 screenshot.sh PROGRAM [PNG]   (the PNG is kept for a
# look; a temporary one otherwise)
set -euo pipefail
program=$1
. "$(dirname "$0")/../support/session.sh" screenshot.sh
shot=${2:-$work/huemill.png}

"$program" 2>"$work/program.log" &
pid=$!

title="Huemill - Final Beta"
for _ in $(seq 100); do
    xwininfo -name "$title" >/dev/null 2>&1 && break
    sleep 0.1
done
info=$(xwininfo -name "$title")
left=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
top=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
width=$(awk '/Width:/ {print $2}' <<<"$info")
height=$(awk '/Height:/ {print $2}' <<<"$info")
sleep 0.5 # let the first paint finish
import -window root "$shot"

# The client area is the bottom 338 rows of the window, below the menu bar.
client_top=$((top + height - 338))
pixel() { # x, y in client coordinates
    convert "$shot" -format "%[hex:u.p{$((left + $1)),$((client_top + $2))}]" info:
}

check "window at 28, 27" "28,27" "$left,$top"
check "client area 291 wide" 291 "$width"
check "background sample is white" FFFFFF "$(pixel 275 200)"
check "swatch is white" FFFFFF "$(pixel 234 269)"
panel=$(pixel 4 330)
[[ $panel != FFFFFF ]] && echo "ok: panel is not white ($panel)" || {
    echo "FAILED: panel is white"
    failures=$((failures + 1))
}
grid_pixels=$(convert "$shot" -fill black +opaque "#004080" -fill white -opaque "#004080" \
    -format "%[fx:round(mean*w*h)]" info:)
check "no pixel of the table's blue on screen" 0 "$grid_pixels"
exit $((failures > 0))
