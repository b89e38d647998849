#!/usr/bin/env bash
# A save killed midway, seen from outside: the built program saves a list over an old pair
# through the real save dialog and is killed with SIGKILL (by strace, at a chosen system call)
# after the first rename, and once more after both renames before the folder is synced. A fresh
# program then loads the pair through the open dialog and saves it elsewhere: what it loaded is
# the whole new pair, and no file of the killed save is left.
# Usage: scripts/with-xvfb killed_save.sh PATH_TO_HUEMILL
set -euo pipefail
program=${1:?usage: killed_save.sh PATH_TO_HUEMILL}
command -v strace > /dev/null || { echo "SKIP: strace (package strace) is not installed"; exit 0; }

. "$(dirname "$0")/../support/session.sh" killed_save.sh
bytes() { od -An -c "$1" | tr -s ' ' | tr -d '\n'; }

old_names='Old\r\n' old_values='#010203\r\n\r\n'
new_names='Warm\r\n' new_values='#C8FFFF\r\n\r\n'

killed_save() { # label, strace injection, expected names and values on disk after the kill
    printf "$old_names" > "$work/warm.clr"
    printf "$old_values" > "$work/warm.hex"
    start_program strace -f -o /dev/null -e trace=renameat,fsync -e inject="$2" "$program"
    save_killed "$1" "$work/warm.clr"
    check "$1: names file on disk" "$(printf "$3" | bytes /dev/stdin)" "$(bytes "$work/warm.clr")"
    check "$1: values file on disk" "$(printf "$4" | bytes /dev/stdin)" "$(bytes "$work/warm.hex")"
    check "$1: notes of the step" 1 "$(ls -A "$work" | grep -c '^\.huemill-.*\.save$' || true)"
    check "$1: records of the step" 1 "$(ls -A "$work/.local/state/huemill" | grep -c '^pair-' || true)"

    # A fresh program loads the pair and saves what it loaded as another pair.
    start_program "$program"
    through_dialog l 'Open|open|Load' "$work/warm.clr"
    sleep 0.3
    through_dialog s 'Save|save' "$work/check.clr"
    for _ in $(seq 50); do [[ -f $work/check.hex ]] && break; sleep 0.1; done
    xdotool windowfocus --sync "$main"
    keys ctrl+x
    wait "$pid" || fail "$1: the fresh program exited with an error"
    pid=
    check "$1: names loaded" "$(printf "$new_names" | bytes /dev/stdin)" "$(bytes "$work/check.clr")"
    check "$1: values loaded" "$(printf "$new_values" | bytes /dev/stdin)" "$(bytes "$work/check.hex")"
    check "$1: files of the killed save left" "" "$(cd "$work" && ls -A | grep huemill || true)"
    rm -f "$work/check.clr" "$work/check.hex"
}

# The second rename's entry: the names file is new, the values file still old.
killed_save "after the first rename" renameat:signal=KILL:when=2 "$new_names" "$old_values"
# The seventh sync (both files, the record and its note, the state folder and the pair's folder
# before the renames, then the pair's folder after them): both renamed, the record left.
killed_save "after both renames" fsync:signal=KILL:when=7 "$new_names" "$new_values"

[[ $failures -eq 0 ]] || fail "$failures checks failed"
echo "PASS"
