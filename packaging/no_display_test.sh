#!/usr/bin/env bash
# Starts the program where no window can be opened and checks that it says so in one line on
# standard error and ends with status 1, without an abort. Qt's own options on the command line
# change nothing: they neither name a display nor choose a platform that needs none.
# Usage: no_display_test.sh HUEMILL
set -euo pipefail
huemill=${1:?usage: no_display_test.sh HUEMILL}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Whether an X server answers display :$1 where a client would reach it: its abstract socket,
# its socket file, or its TCP port on this machine. A server can listen on the abstract socket
# alone, with no file to show for it (in a chroot, say).
x_server_answers() {
    python3 - "$1" << 'EOF'
import socket
import sys

number = int(sys.argv[1])
path = f"/tmp/.X11-unix/X{number}"
for family, address in ((socket.AF_UNIX, "\0" + path), (socket.AF_UNIX, path),
                        (socket.AF_INET, ("127.0.0.1", 6000 + number)),
                        (socket.AF_INET6, ("::1", 6000 + number))):
    with socket.socket(family) as connection:
        connection.settimeout(2)
        try:
            connection.connect(address)
            sys.exit(0)
        except OSError:
            pass
sys.exit(1)
EOF
}

# An X display number that no server answers, nor one starting up holds.
number=90
while [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]] || x_server_answers $number; do
    number=$((number + 1))
done

failed=0
# Each case: a name, the expected line, then the environment it starts in (variables set, or
# "-u NAME" for one taken away); arguments to the program follow a --.
check() {
    local name=$1 expected=$2
    shift 2
    local variables=() status=0
    while [[ $# -gt 0 && $1 != -- ]]; do variables+=("$1"); shift; done
    [[ $# -gt 0 ]] && shift
    timeout 10 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" \
        env "${variables[@]}" "$huemill" "$@" > "$work/out" 2> "$work/err" || status=$?
    if [[ $status != 1 || -s $work/out || $(cat "$work/err") != "$expected" ]]; then
        echo "FAIL ($name): status $status, standard output '$(cat "$work/out")', standard error:" >&2
        cat "$work/err" >&2
        failed=1
    fi
}
check "no display set" "huemill: cannot open a window: DISPLAY is not set"
check "X display not answering" \
    "huemill: cannot open a window: the X display \":$number\" cannot be reached" DISPLAY=:$number
check "Wayland display not answering" \
    "huemill: cannot open a window: the Wayland display \"wayland-none\" cannot be reached" \
    WAYLAND_DISPLAY=wayland-none
# The Wayland library writes its own error past Qt when it has no runtime folder to look in.
check "Wayland display without a runtime folder" \
    "huemill: cannot open a window: the Wayland display \"wayland-none\" cannot be reached" \
    -u XDG_RUNTIME_DIR WAYLAND_DISPLAY=wayland-none
check "unknown Qt platform" \
    "huemill: cannot open a window: the Qt platform \"none\" could not be started" \
    QT_QPA_PLATFORM=none
check "a display named on the command line" \
    "huemill: cannot open a window: DISPLAY is not set" -- -display ":$number"
check "a platform that needs no display named on the command line" \
    "huemill: cannot open a window: DISPLAY is not set" -- -platform offscreen
exit "$failed"
