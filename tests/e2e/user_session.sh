#!/usr/bin/env bash
# The built program used as a person would, under its own X server: type a channel value,
# copy the colour with Ctrl+C and read the clipboard from another process, enable the lists,
# name and add two colours, save them through the real save dialog, load them back through the
# real open dialog, and quit with Ctrl+X.
# Usage: scripts/with-xvfb user_session.sh PATH_TO_HUEMILL [FOLDER]   (the list files are kept in
# FOLDER if given)
set -euo pipefail
program=${1:?usage: user_session.sh PATH_TO_HUEMILL}

. "$(dirname "$0")/../support/session.sh" user_session.sh
clipboard() { xclip -o -selection clipboard 2> /dev/null || true; }

start_program "$program"

# The focus starts on "Set The Color"; the next stop is the red field.
keys Tab ctrl+a
type_text 200
keys ctrl+c
[[ $(clipboard) == "#C8FFFF" ]] || fail "clipboard holds '$(clipboard)', not #C8FFFF"

# Options > Enable Lists. The tab order runs Set The Color, the three channel fields, the name
# box, Factor, Add To List, then the radio buttons.
keys alt+o l
keys Tab Tab Tab
type_text Warm
keys Tab Tab space
keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab ctrl+a
type_text 135
keys Tab Tab Tab
type_text Sky
keys Tab Tab space

# File > Save List, through the real dialog.
keys alt+f s
dialog=$(window_named 'Save|save')
xdotool windowfocus --sync "$dialog"
type_text "$work/warm.clr"
keys Return
for _ in $(seq 50); do [[ -f $work/warm.hex ]] && break; sleep 0.1; done
[[ -f $work/warm.clr && -f $work/warm.hex ]] || fail "the list files were not written"
printf 'Warm\r\nSky\r\n' | cmp -s - "$work/warm.clr" || fail "names file: $(od -c "$work/warm.clr")"
printf '#C8FFFF\r\n#87FFFF\r\n\r\n' | cmp -s - "$work/warm.hex" || fail "values file: $(od -c "$work/warm.hex")"
[[ -n ${2:-} ]] && cp "$work/warm.clr" "$work/warm.hex" "$2/"

# File > Load List reads the pair back through the open dialog.
xdotool windowfocus --sync "$main"
keys alt+f l
dialog=$(window_named 'Open|open|Load')
xdotool windowfocus --sync "$dialog"
type_text "$work/warm.clr"
keys Return
sleep 0.5
kill -0 "$pid" 2> /dev/null || fail "the program ended while loading"

xdotool windowfocus --sync "$main"
keys ctrl+x
for _ in $(seq 50); do kill -0 "$pid" 2> /dev/null || break; sleep 0.1; done
kill -0 "$pid" 2> /dev/null && fail "Ctrl+X did not end the program"
wait "$pid" || fail "the program exited with an error"
pid=
echo "PASS"
