#!/usr/bin/env bash
# Starts the program on a Wayland desktop (run it under scripts/with-weston, which also gives it
# XWayland) as a desktop session would, and checks that its window opens through XWayland at the
# place it asks for, and that the compositor shows it there: a native Wayland window could not
# place itself.
# Usage: with-weston wayland_test.sh HUEMILL
set -euo pipefail
huemill=${1:?usage: with-weston wayland_test.sh HUEMILL}
[[ -n ${WAYLAND_DISPLAY:-} && -n ${DISPLAY:-} ]] || { echo "FAIL: no Wayland desktop with XWayland" >&2; exit 1; }

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

work=$(mktemp -d)
pid=
cleanup() {
    [[ -z $pid ]] || kill "$pid" 2> /dev/null || true
    wait 2> /dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A Wayland session says so; Qt then prefers its Wayland plugin when it is installed.
env -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland "$huemill" > "$work/huemill.log" 2>&1 &
pid=$!

window=
for _ in $(seq 100); do
    window=$(xdotool search --name '^Huemill - Final Beta$' 2> /dev/null | head -1 || true)
    [[ -n $window ]] && break
    kill -0 "$pid" 2> /dev/null || fail "the program ended: $(cat "$work/huemill.log")"
    sleep 0.1
done
[[ -n $window ]] || fail "no window on XWayland's display $DISPLAY: the program opened as a native Wayland window"

xprop -id "$window" WM_NORMAL_HINTS | grep -q 'user specified location: 28, 27' ||
    fail "the window does not ask for 28, 27: $(xprop -id "$window" WM_NORMAL_HINTS)"

# The compositor shows the window inside a frame placed at 28, 27: the window's top-left corner
# is found on the screen, below the frame's title bar and inside its border. (XWayland's own
# coordinates of the window do not always match the screen's while weston settles its frame.)
sleep 0.5
import -window "$window" -crop 120x40+0+0 +repage "$work/corner.png"
(cd "$work" && weston-screenshooter > /dev/null 2>&1) || fail "weston-screenshooter failed"
convert "$work"/wayland-screenshot-*.png -crop 200x200+0+0 +repage "$work/screen.png"
found=$(compare -metric AE -fuzz 2% -subimage-search "$work/screen.png" "$work/corner.png" null: 2>&1 || true)
read -r different x y < <(sed -n 's/^\([0-9]*\) @ \([0-9]*\),\([0-9]*\)$/\1 \2 \3/p' <<< "$found")
[[ ${different:-} == 0 ]] || fail "the window is not on the screen near 28, 27: $found"
((x >= 28 && x <= 28 + 10 && y >= 27 && y <= 27 + 40)) ||
    fail "the window shows at $x, $y, not inside a frame at 28, 27"
echo "window opened through XWayland; on the screen at $x, $y inside its frame at 28, 27"

# What the libraries under Qt write to standard error while the window system is being opened is
# held back until it opened, and then shown: here libwayland's trace of its first requests,
# before those of the window's surface.
kill "$pid" 2> /dev/null || true
wait "$pid" 2> /dev/null || true
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$huemill" > "$work/native.log" 2>&1 &
pid=$!
for _ in $(seq 100); do
    grep -q 'wl_surface' "$work/native.log" && break
    kill -0 "$pid" 2> /dev/null || fail "the native Wayland start ended: $(head -c 2000 "$work/native.log")"
    sleep 0.1
done
grep -q 'wl_display@1.get_registry(new id wl_registry@2)' "$work/native.log" ||
    fail "libwayland's output while Qt started is not shown: $(head -c 2000 "$work/native.log")"
echo "the libraries' output from the start is shown once the window system is open"
