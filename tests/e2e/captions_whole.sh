#!/usr/bin/env bash
# Every caption of the main window whole in its box, looked at on the screen with the fonts the
# session has (ctest runs it also with only DejaVu's faces): a caption cut at its box's edge
# leaves ink in the box's last columns, a word-wrapped sample that needs more lines than its box
# has leaves ink in its last rows. Where the text room ends inside a control is read from the
# layout: a label's or radio button's box, a push button's inside its 3-pixel frame and bevel,
# the group box's caption 8 pixels in from its right edge. The channels' labels "R:", "G:" and
# "B:" fill their 14-pixel boxes to the last column even in the layout's own faces, so ink there
# says nothing; caption_fit_test measures them.
# Usage: [FONTCONFIG_FILE=...] scripts/with-xvfb --wm openbox captions_whole.sh PATH_TO_HUEMILL [PNG]
set -euo pipefail
program=${1:?usage: captions_whole.sh PATH_TO_HUEMILL [PNG]}
. "$(dirname "$0")/../support/session.sh" captions_whole.sh
. "$(dirname "$0")/../support/frames.sh"
shot=${2:-$work/captions.png}

start_program "$program"
# Options > Enable Lists shows the name box's label and enables the list buttons.
xdotool key --delay 40 alt+o l
xdotool mousemove 0 0
sleep 0.5
import -window root "$shot"
read -r mx my _ mh <<< "$(geometry "$main")"
client_top=$((my + mh - 338))

# The darkest pixel of a strip, from 0 (black) to 100 (white); the captions are black and
# every background they lie on is lighter than half.
darkest() { # left, top, width, height in client coordinates
    convert "$shot" -crop "$3x$4+$((mx + $1))+$((client_top + $2))" +repage -colorspace gray \
        -format "%[fx:round(minima * 100)]" info:
}
no_ink() { # description, left, top, width, height
    local level
    level=$(darkest "$2" "$3" "$4" "$5")
    if ((level >= 45)); then echo "ok: $1 (darkest $level)"; else
        echo "FAILED: $1: ink at the edge (darkest $level)"
        failures=$((failures + 1))
    fi
}
# The last two columns of a box.
right_edge() { no_ink "$1 ends inside its box" $(($2 + $4 - 2)) "$3" 2 "$5"; }

right_edge "Label6 \"Hex Value:\"" 16 261 70 16
right_edge "Label1 \"Custom Color Name:\"" 15 283 133 16
right_edge "RadioButton1 \"Background\"" 16 24 97 17
right_edge "RadioButton2 \"Text Sample 1\"" 16 42 113 17
right_edge "RadioButton3 \"Text Sample 2\"" 16 60 113 17
for button in "SetClrBtn 149 6 126 22" "AddToLstBtn 149 28 126 22" "DelFrLstBtn 149 50 126 22" \
    "ViewLstBtn 149 72 126 22" "Button1 9 237 52 22" "CloseBtn 202 279 65 19"; do
    read -r name left top width height <<< "$button"
    right_edge "$name" $((left + 3)) $((top + 3)) $((width - 6)) $((height - 6))
done
no_ink "GroupBox1 \"Set the Color of:\" ends 8 pixels in" $((8 + 129 - 8)) 7 6 14
# The samples: the last rows of their boxes, above the next box and the background's outline.
no_ink "Label2's lines end inside its box" 12 $((166 + 24 - 2)) 253 2
no_ink "Label3's lines end inside its box" 10 $((190 + 45 - 4)) 241 2
exit $((failures > 0))
