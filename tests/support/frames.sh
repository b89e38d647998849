# Sourced after session.sh by the scripts that look at windows under a real window manager: a
# window's place and size, its frame as the window manager draws it (_NET_FRAME_EXTENTS), the
# window that takes the focus next, and checks that a frame lies centred on the screen or whole
# in it, or a figure at most a limit. Places and sizes are the screen's pixels.
read -r screen_width screen_height <<< "$(xdpyinfo | awk '/dimensions:/ {sub("x", " ", $2); print $2}')"
screen_centre="$((screen_width / 2)),$((screen_height / 2))"

at_most() { # description, limit, actual
    if (($3 <= $2)); then echo "ok: $1 ($3 <= $2)"; else
        echo "FAILED: $1: $3 > $2"
        failures=$((failures + 1))
    fi
}
property() { xprop -id "$1" -notype "$2" | sed 's/^[^=]*= \{0,1\}//'; }
# The window that has the focus once it is another than the one given.
new_active_window() {
    for _ in $(seq 100); do
        id=$(xdotool getactivewindow 2> /dev/null || true)
        [[ -n $id && $id != "$1" ]] && { echo "$id"; return; }
        sleep 0.05
    done
    echo "no new window took the focus" >&2
    exit 1
}
geometry() { # id: client left, top, width, height
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
# The frame's left, top, width and height from the client's place and the frame's extents.
frame_geometry() { # id
    local x y w h left right top bottom
    read -r x y w h <<< "$(geometry "$1")"
    IFS=', ' read -r left right top bottom <<< "$(property "$1" _NET_FRAME_EXTENTS)"
    echo "$((x - left)) $((y - top)) $((left + w + right)) $((top + h + bottom))"
}
frame_centre() { # id
    local x y w h
    read -r x y w h <<< "$(frame_geometry "$1")"
    echo "$((x + w / 2)),$((y + h / 2))"
}
# Centred within a pixel, or within the given number (a program scaled up places its windows
# in steps of its scale): an odd-sized frame has no middle pixel.
check_centred() { # description, id [, pixels]
    local x y off=${3:-1}
    IFS=, read -r x y <<< "$(frame_centre "$2")"
    if ((x - screen_width / 2 <= off && screen_width / 2 - x <= off \
        && y - screen_height / 2 <= off && screen_height / 2 - y <= off)); then
        echo "ok: $1 ($x,$y; screen centre $screen_centre)"
    else
        echo "FAILED: $1: frame centre $x,$y, screen centre $screen_centre"
        failures=$((failures + 1))
    fi
}
check_whole_on_screen() { # description, id
    local x y w h
    read -r x y w h <<< "$(frame_geometry "$2")"
    if ((x >= 0 && y >= 0 && x + w <= screen_width && y + h <= screen_height)); then
        echo "ok: $1 (frame ${w}x$h at $x,$y on ${screen_width}x$screen_height)"
    else
        echo "FAILED: $1: frame ${w}x$h at $x,$y on ${screen_width}x$screen_height"
        failures=$((failures + 1))
    fi
}
