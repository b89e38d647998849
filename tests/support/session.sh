# Sourced by the scripts that drive the built program on an X server: a private folder for the
# run (also its HOME, so nothing of the user's is read or written), the program ended with the
# script, and checks that count their failures.
# Usage: . session.sh SCRIPT_NAME; then start_program "$program" (or a command that runs it).
# It also gives the helpers that find a window by its name and type keys and text into it.
[[ -n ${DISPLAY:-} ]] || { echo "$1 needs an X server: run it with scripts/with-xvfb" >&2; exit 2; }
work=$(mktemp -d)
chmod 700 "$work"
export HOME=$work
pid=
end_session() {
    [[ -n $pid ]] && kill "$pid" 2> /dev/null
    rm -rf "$work"
}
trap end_session EXIT

failures=0
check() { # description, expected, actual
    if [[ $2 == "$3" ]]; then
        echo "ok: $1 ($3)"
    else
        echo "FAILED: $1: expected $2, saw $3"
        failures=$((failures + 1))
    fi
}
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits for a window whose name matches, and gives its id.
window_named() {
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2> /dev/null | head -n 1 || true)
        [[ -n $id ]] && { echo "$id"; return; }
        sleep 0.05
    done
    fail "no window named '$1'"
}
# Starts the command (the program, or a command that runs it) and waits for the main window,
# then activates it: sets pid and main.
start_program() {
    "$@" &
    pid=$!
    main=$(window_named '^Huemill - Final Beta$')
    xdotool windowactivate --sync "$main" 2> /dev/null || xdotool windowfocus --sync "$main"
    sleep 0.3
}
keys() { xdotool key --delay 40 "$@"; sleep 0.2; }
type_text() { xdotool type --delay 30 "$1"; sleep 0.2; }
# A list of one entry from a fresh window: the red channel 200 (#C8FFFF), then Options > Enable
# Lists, the name Warm, Add To List.
make_list() {
    keys Tab ctrl+a
    type_text 200
    keys alt+o l
    keys Tab Tab Tab
    type_text Warm
    keys Tab Tab space
}
# In a program started to be killed during its save (an strace injection), the one-entry list
# saved as the names file FILE; fails LABEL when the program is still alive five seconds later:
# save_killed LABEL FILE.
save_killed() {
    make_list
    through_dialog s 'Save|save' "$2"
    for _ in $(seq 50); do kill -0 "$pid" 2> /dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2> /dev/null && fail "$1: the save was not killed"
    wait "$pid" || true
    pid=
}
# File > Save List or File > Load List (key s or l) of a file through the real dialog, whose
# title matches the pattern: through_dialog KEY TITLE FILE.
through_dialog() {
    xdotool windowfocus --sync "$main"
    keys alt+f "$1"
    dialog=$(window_named "$2")
    xdotool windowfocus --sync "$dialog"
    type_text "$3"
    keys Return
}
