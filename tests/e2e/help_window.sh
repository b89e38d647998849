#!/usr/bin/env bash
# Help under a real window manager, as a person sees it on the screen the script runs on (small,
# or scaled up with QT_SCALE_FACTOR): F1 opens the help window whole on the screen, frame
# included, no larger than 520 by 600 at the program's scale, and resizable. With the help file
# missing, F1 five times and Help > Contents leave one box, centred on the screen, and F1 from
# the main window brings that box forward again.
# Usage: [QT_SCALE_FACTOR=N] scripts/with-xvfb --wm openbox|xfwm4 --screen WxHxD help_window.sh
#        PATH_TO_HUEMILL [FOLDER]   (the screenshots are kept in FOLDER if given)
set -euo pipefail
program=${1:?usage: help_window.sh PATH_TO_HUEMILL [FOLDER]}
shots=${2:-}
. "$(dirname "$0")/../support/session.sh" help_window.sh
. "$(dirname "$0")/../support/frames.sh"
[[ -n $shots ]] && mkdir -p "$shots"
scale=${QT_SCALE_FACTOR:-1}

keys() { xdotool key --delay 40 "$@"; sleep 0.3; }
shoot() { [[ -z $shots ]] || import -window root "$shots/$1.png"; }
windows_named() { xdotool search --onlyvisible --name "$1" 2> /dev/null | wc -l; }
activate() { xdotool windowactivate --sync "$1" 2> /dev/null || xdotool windowfocus --sync "$1"; sleep 0.3; }
stop() { kill "$pid"; wait "$pid" 2> /dev/null || true; pid=; }

echo "   screen ${screen_width}x$screen_height, scale $scale"

# The help file next to the program.
start_program "$program"
keys F1
help=$(new_active_window "$main")
sleep 0.3
shoot help
read -r _ _ width height <<< "$(geometry "$help")"
check_whole_on_screen "help window's frame whole on the screen" "$help"
at_most "help window's width" $((520 * scale)) "$width"
at_most "help window's height" $((600 * scale)) "$height"
hints=$(xprop -id "$help" WM_NORMAL_HINTS)
if grep -q 'maximum size' <<< "$hints" &&
    [[ $(grep 'minimum size' <<< "$hints" | sed 's/.*: //') == $(grep 'maximum size' <<< "$hints" | sed 's/.*: //') ]]; then
    echo "FAILED: the help window cannot be resized: $hints"
    failures=$((failures + 1))
else
    echo "ok: the help window can be resized"
fi
stop

# The same program in a folder of its own, where no help file lies beside it or in
# ../share/huemill.
mkdir -p "$work/bin"
cp "$program" "$work/bin/huemill"
start_program "$work/bin/huemill"
for _ in 1 2 3 4 5; do
    activate "$main"
    keys F1
done
activate "$main"
keys alt+h c
box=$(xdotool search --onlyvisible --name '^Huemill Help$' | head -n 1)
shoot missing
check "boxes up after F1 five times and Help > Contents" 1 "$(windows_named '^Huemill Help$')"
check_centred "the box's frame centred on the screen" "$box" "$scale"
activate "$main"
keys F1
check "F1 brings the box forward" "$box" "$(xdotool getactivewindow)"
check "boxes up after F1 once more" 1 "$(windows_named '^Huemill Help$')"
keys Return
check "boxes up after OK" 0 "$(windows_named '^Huemill Help$')"
stop

exit $((failures > 0))
