#!/usr/bin/env bash
# Runs a command under an X server of its own (Xvfb, no window manager), which ends with it, so
# that the benchmarks that show the real window need no display and disturb none.
# Usage: bench/under_xvfb.sh COMMAND [ARGS...]
set -euo pipefail
[[ $# -gt 0 ]] || { echo "usage: under_xvfb.sh COMMAND [ARGS...]" >&2; exit 2; }

runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
display=:$((200 + RANDOM % 100))
Xvfb "$display" -nolisten tcp -screen 0 1024x768x24 > /dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2> /dev/null; rm -rf "$runtime"' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo > /dev/null 2>&1 && break; sleep 0.1; done
"$@"
