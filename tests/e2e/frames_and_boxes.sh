#!/usr/bin/env bash
# The built program under a real window manager, looked at as a person sees it: the about
# dialog's frame (empty title, utility window type, title bar and border only, no window menu, minimise,
# maximise or close functions asked for) centred on the screen; the warning box, the colour
# chooser and the error box centred, the error's long message wrapped within half the screen's
# width; the name box and the factor field white on the grey panel; the name box's drop-down rows
# 16 pixels high; Roll Up and Stay on Top as the window manager carries them out.
# Usage: scripts/with-xvfb --wm openbox|xfwm4|kwin_x11|mutter frames_and_boxes.sh PATH_TO_HUEMILL [FOLDER]
# (the screenshots are kept in FOLDER if given, or in $HUEMILL_SHOTS)
set -euo pipefail
program=${1:?usage: frames_and_boxes.sh PATH_TO_HUEMILL [FOLDER]}
shots=${2:-${HUEMILL_SHOTS:-}}
. "$(dirname "$0")/../support/session.sh" frames_and_boxes.sh
. "$(dirname "$0")/../support/frames.sh"
[[ -n $shots ]] && mkdir -p "$shots"
wm=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK | awk '{print $NF}')
wm=$(xprop -id "$wm" -notype _NET_WM_NAME | sed 's/.* = "\(.*\)"/\1/')

keys() { xdotool key --delay 40 "$@"; sleep 0.3; }
shoot() { # name: the whole screen, kept if asked for
    import -window root "$work/$1.png"
    [[ -n $shots ]] && cp "$work/$1.png" "$shots/$wm-$1.png"
    return 0
}
pixel() { # shot, x, y on the screen
    convert "$work/$1.png" -format "%[hex:u.p{$2,$3}]\n" info:
}

start_program "$program"

# The about dialog.
keys alt+h a
about=$(new_active_window "$main")
sleep 0.3
shoot about
check "about dialog's title is empty" "" "$(property "$about" _NET_WM_NAME)"
check "about dialog's window type" _NET_WM_WINDOW_TYPE_UTILITY "$(property "$about" _NET_WM_WINDOW_TYPE)"
check "about dialog asks for moving only, and title bar and border" "0x3, 0x4, 0xa, 0x0, 0x0" \
    "$(property "$about" _MOTIF_WM_HINTS)"
allowed=$(property "$about" _NET_WM_ALLOWED_ACTIONS)
echo "   $wm allows the about dialog: $allowed"
refused() { # action, description: the about dialog's actions leave it out
    [[ $allowed != *"_NET_WM_ACTION_$1"* ]] && echo "ok: $2" ||
        { echo "FAILED: $wm allows the about dialog's $2"; failures=$((failures + 1)); }
}
refused MAXIMIZE "no maximise"
# Openbox and xfwm4 offer closing whatever the hints say (the dialog ignores it), and openbox
# minimising too.
[[ $wm == KWin || $wm == Mutter ]] && refused CLOSE "no close"
[[ $wm != Openbox ]] && refused MINIMIZE "no minimise"
check_centred "about dialog's frame centred on the screen" "$about"
# OK at 111, 178, 77 by 27: the check mark's green, drawn from the picture 2 pixels in.
read -r ax ay _ _ <<< "$(geometry "$about")"
green=$(convert "$work/about.png" -crop "77x27+$((ax + 111))+$((ay + 178))" +repage -depth 8 txt:- |
    awk 'NR > 1 && ($3 == "#00A000" || $3 == "#006000") {split($1, at, ","); n++;
        if (left == "" || at[1] + 0 < left) left = at[1] + 0} END {print n + 0, left}')
read -r green_pixels green_left <<< "$green"
at_most "check mark on OK (green pixels, at least 20)" "$green_pixels" 20
check "check mark's first column, 1 pixel into the picture at 2" 3 "$green_left"
# Minimised anyway (openbox offers it whatever the hints say), the dialog comes straight back,
# and the main window with it.
xdotool windowminimize "$about"
sleep 1
check "about dialog back after minimising" IsViewable \
    "$(xwininfo -id "$about" | awk '/Map State/ {print $3}')"
check "main window back after minimising the dialog" IsViewable \
    "$(xwininfo -id "$main" | awk '/Map State/ {print $3}')"
check_centred "about dialog's frame centred again after minimising" "$about"
xdotool windowactivate --sync "$about" 2> /dev/null || true
keys Return

# Options > Enable Lists shows the name box; Factor enables its field.
xdotool windowactivate --sync "$main" 2> /dev/null || true
keys alt+o l
read -r mx my mw mh <<< "$(geometry "$main")"
client_top=$((my + mh - 338))
# Shots until the pixel at X, Y (on the screen) is white, for up to about three seconds: under
# mutter, and in a slow build, a step can take more than a moment to show.
until_white() {
    for _ in $(seq 20); do
        shoot fields
        [[ $(pixel fields "$1" "$2") == FFFFFF ]] && return
        sleep 0.15
    done
}
# The click on Factor is made once the name box is up, when the menu has surely gone.
until_white $((mx + 150)) $((client_top + 316))
xdotool mousemove $((mx + 30)) $((client_top + 248)) click 1
until_white $((mx + 275)) $((client_top + 247))
# GroupBox1 at 8, 7 frames the radio buttons from 24 down: its top line, the shadow grey, runs
# through the caption's middle, above the first button.
group_line=$(convert "$work/fields.png" -crop "1x40+$((mx + 130))+$((client_top + 7))" +repage \
    -depth 8 txt:- | awk 'NR > 1 && $3 == "#808080" {split($1, at, ","); print at[2] + 7; exit}')
at_most "group box's top line (client y) above RadioButton1 at 24" 23 "${group_line:-99}"
check "name box's field is white" FFFFFF "$(pixel fields $((mx + 150)) $((client_top + 316)))"
check "enabled factor field is white" FFFFFF "$(pixel fields $((mx + 275)) $((client_top + 247)))"

# Add To List with no name: the warning box.
xdotool mousemove $((mx + 212)) $((client_top + 39)) click 1
warning=$(new_active_window "$main")
sleep 0.3
shoot warning
check "warning box's caption" '"Warning"' "$(property "$warning" _NET_WM_NAME)"
check_centred "warning box's frame centred on the screen" "$warning"
read -r _ _ _ warning_height <<< "$(geometry "$warning")"
keys Return

# Set The Color: the colour chooser, Qt's own dialog, is centred too, and cancelled.
xdotool windowactivate --sync "$main" 2> /dev/null || true
xdotool mousemove $((mx + 212)) $((client_top + 17)) click 1
chooser=$(new_active_window "$main")
sleep 0.3
shoot chooser
check_centred "colour chooser's frame centred on the screen" "$chooser"
keys Escape

# Two names in the list, and the drop-down open with the first row highlighted.
xdotool windowactivate --sync "$main" 2> /dev/null || true
for name in Warm Sky; do
    xdotool mousemove $((mx + 100)) $((client_top + 316)) click 1
    keys ctrl+a
    xdotool type --delay 30 "$name"
    xdotool mousemove $((mx + 212)) $((client_top + 39)) click 1
    sleep 0.3
done
xdotool mousemove $((mx + 100)) $((client_top + 316)) click 1
keys alt+Down
keys Down
shoot dropdown
# A column of the list right of the names, from the box's bottom edge down: the highlighted
# row is the run of the style's highlight colour.
column=$(convert "$work/dropdown.png" -crop "1x80+$((mx + 250))+$((client_top + 328))" +repage \
    -depth 8 txt:- | awk 'NR > 1 {print $3}' | uniq -c)
echo "   drop-down column (pixels, colour):" $column
# Bluish pixels, blue well above red, are the highlight's.
row=0
while read -r colour; do
    ((0x${colour:5:2} > 0x${colour:1:2} + 80)) && row=$((row + 1))
done < <(convert "$work/dropdown.png" -crop "1x80+$((mx + 250))+$((client_top + 328))" +repage \
    -depth 8 txt:- | awk 'NR > 1 {print $3}')
check "highlighted drop-down row's height" 16 "$row"
keys Escape

# A 255-character text in the red field: the error box.
xdotool mousemove $((mx + 56)) $((client_top + 104)) click 1
keys ctrl+a
printf 'a%.0s' 1 | { cat; printf '9%.0s' $(seq 254); } | xclip -selection clipboard
keys ctrl+v
error=$(new_active_window "$main")
sleep 0.3
shoot error
read -r ex ey ew eh <<< "$(geometry "$error")"
check_centred "error box's frame centred on the screen" "$error"
at_most "error box's width, message wrapped within half the screen" $((screen_width / 2)) "$ew"
# The message's 293 characters take five lines where the warning's one line sits beside its
# icon: the error box is taller by more than two lines.
at_most "error box taller than the one-line warning box by over two lines" \
    $((eh - 2 * 15)) "$warning_height"
keys Return

# Options > Roll Up leaves the title bar and the menu bar: the client is as high as the menu bar,
# or under kwin as high as the frame's title bar and border together where that is more (kwin
# keeps every client at least that high).
xdotool windowactivate --sync "$main" 2> /dev/null || true
read -r _ _ _ mh <<< "$(geometry "$main")"
menu_height=$((mh - 338))
keys alt+o r
sleep 0.3
shoot rolled
read -r _ _ rolled_width rolled_height <<< "$(geometry "$main")"
rolled_expected=$menu_height
if [[ $wm == KWin ]]; then
    IFS=', ' read -r _ _ top bottom <<< "$(property "$main" _NET_FRAME_EXTENTS)"
    ((top + bottom > rolled_expected)) && rolled_expected=$((top + bottom))
    echo "   $wm: menu bar $menu_height high, smallest client $((top + bottom)) high"
fi
check "rolled-up client's size" "219x$rolled_expected" "${rolled_width}x$rolled_height"
keys alt+o r
read -r _ _ rolled_width rolled_height <<< "$(geometry "$main")"
check "rolled-down client's size" "291x$mh" "${rolled_width}x$rolled_height"

# Options > Stay on Top asks the window manager to keep the window above others. Qt makes the
# window anew for it, under another id.
kept_above() {
    [[ $(property "$main" _NET_WM_STATE) == *_NET_WM_STATE_ABOVE* ]] && echo yes || echo no
}
keys alt+o t
main=$(window_named '^Huemill - Final Beta$')
check "window kept above once Stay on Top is checked" yes "$(kept_above)"
check "frame's place with Stay on Top" "28 27" "$(frame_geometry "$main" | cut -d' ' -f1,2)"
keys alt+o t
main=$(window_named '^Huemill - Final Beta$')
check "window no longer kept above once Stay on Top is cleared" no "$(kept_above)"

exit $((failures > 0))
