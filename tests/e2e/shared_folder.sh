#!/usr/bin/env bash
# The list in folders that other people use, seen from outside through the real window and its
# file dialogs. The program runs as root without root's overrides (setpriv takes CAP_FOWNER,
# CAP_DAC_OVERRIDE and the like from it), so that the folder rules bind it as they bind any user;
# another user acts through setpriv --reuid. Another user's locks delay a load or a save by
# seconds at most, and meanwhile the window answers a screen reader; a note he plants that claims
# the user's pair, and names he plants, change nothing of his and stop neither her load nor her
# save; his file under the values name leaves nothing changed, no file of the user's that others
# may write, and a save that works once he is gone; a save killed before it replaced anything,
# then the folder made read-only, leaves the old pair to load; a save in place killed between the
# two files loads as one whole pair.
# Usage: scripts/with-xvfb scripts/with-atspi shared_folder.sh PATH_TO_HUEMILL
set -euo pipefail
program=${1:?usage: shared_folder.sh PATH_TO_HUEMILL}
[[ $(id -u) -eq 0 ]] || { echo "SKIP: acting as another user needs root"; exit 0; }
for tool in setpriv strace python3 import; do
    command -v $tool > /dev/null || { echo "SKIP: $tool is not installed"; exit 0; }
done

. "$(dirname "$0")/../support/session.sh" shared_folder.sh
# A failure keeps a picture of the screen where HUEMILL_SHOTS names a folder.
fail() {
    [[ -n ${HUEMILL_SHOTS:-} ]] && import -window root "$HUEMILL_SHOTS/shared_folder-failure.png"
    echo "FAIL: $*" >&2
    exit 1
}
chmod 755 "$work"
export XDG_STATE_HOME=$work/state
other=54321
as_other() { setpriv --reuid=$other --regid=$other --clear-groups sh -c "$1"; }
plain=(setpriv --bounding-set=-fowner,-dac_override,-dac_read_search,-chown,-fsetid)
title='^Huemill - Final Beta$'
# The main window and, while one is up, the error box, which has the program's title too.
windows() { xdotool search --onlyvisible --name "$title" 2> /dev/null | wc -l; }
# Seconds until an error box is up, at most ten; an empty answer when none came.
seconds_to_error_box() {
    local start=$SECONDS
    for _ in $(seq 100); do
        [[ $(windows) -ge 2 ]] && { echo $((SECONDS - start)); return; }
        sleep 0.1
    done
}
close_error_box() {
    keys Return
    for _ in $(seq 30); do [[ $(windows) -lt 2 ]] && return; sleep 0.1; done
    fail "the error box did not close"
}
no_error_box() { # label; a wait for a lock would show after two seconds
    sleep 3
    check "$1: no error box" 1 "$(windows)"
}
bytes() { od -An -c "$1" | tr -s ' ' | tr -d '\n'; }
quit_program() {
    xdotool windowfocus --sync "$main"
    keys ctrl+x
    wait "$pid" || fail "the program exited with an error"
    pid=
}
# While the program waits for a lock: its window's thread must not be the one in flock, and a
# screen reader's question must be answered within 0.1 s.
answers_while_waiting() { # label
    local thread answer
    thread=$(cat "/proc/$pid/task/$pid/wchan" 2> /dev/null || true)
    [[ $thread != locks_lock_inode_wait ]] || fail "$1: the window's thread waits for the lock"
    answer=$("$(dirname "$0")/reader_answer.py") || fail "$1: the program is not on the bus"
    [[ $answer -le 100 ]] || fail "$1: a screen reader waited $answer ms for an answer"
    check "$1: a screen reader answered in $answer ms while it waits" yes yes
}
new_names='Warm\r\n' new_values='#C8FFFF\r\n\r\n'
# Longer than the new ones, so that a values file written in place but not yet cut is neither.
old_names='Old\r\nOlder\r\n' old_values='#010203\r\n#040506\r\n\r\n'

# Another user holds every lock he can take on the folder and both files.
team=$work/team
mkdir -m 755 "$team"
start_program "${plain[@]}" "$program"
make_list
through_dialog s 'Save|save' "$team/warm.clr"
for _ in $(seq 50); do [[ -f $team/warm.hex ]] && break; sleep 0.1; done
setpriv --reuid=$other --regid=$other --clear-groups sh -c "exec 3<$team 4<$team/warm.clr \
    5<$team/warm.hex; flock -x 3; flock -x 4; flock -x 5; echo ready; exec sleep 60" \
    > "$work/holder" &
holder=$!
for _ in $(seq 50); do grep -q ready "$work/holder" && break; sleep 0.1; done
through_dialog l 'Open|open|Load' "$team/warm.clr"
sleep 0.3
answers_while_waiting "load under another user's lock"
answers_while_waiting "load under another user's lock, later"
check "load under another user's lock: no error box yet" 1 "$(windows)"
waited=$(seconds_to_error_box)
[[ -n $waited ]] || fail "the load under another user's lock gave no error box within ten seconds"
[[ $waited -le 4 ]] || fail "the load waited $waited seconds for another user's lock"
check "load under another user's lock: the window answers after seconds" yes yes
import -window root "$work/locked-load.png"
[[ -n ${HUEMILL_SHOTS:-} ]] && cp "$work/locked-load.png" "$HUEMILL_SHOTS/"
close_error_box
through_dialog s 'Save|save' "$team/warm.clr"
sleep 0.3
answers_while_waiting "save under another user's lock"
waited=$(seconds_to_error_box)
[[ -n $waited && $waited -le 4 ]] || fail "the save waited ${waited:-over ten} seconds for the lock"
check "save under another user's lock: the window answers after seconds" yes yes
close_error_box
kill "$holder"
wait "$holder" 2> /dev/null || true
through_dialog s 'Save|save' "$team/warm.clr"
no_error_box "save once he let go"

# A sticky folder that every user may write, of neither user (as /tmp is root's).
shared=$work/shared
mkdir -m 1777 "$shared"
chown 54323:54323 "$shared"
through_dialog s 'Save|save' "$shared/warm.clr"
no_error_box "first save in the sticky folder"
# His note of a save that claims her pair, a pipe and a link under names the program uses.
stamp="1 $(awk '{ print $22 }' /proc/1/stat) $(cat /proc/sys/kernel/random/boot_id)"
"$(dirname "$0")/plant_note.py" "$shared" warm.clr warm.hex "$stamp" $other
as_other "mkfifo $shared/.huemill-0000000000000001.save
    ln -s /etc/passwd $shared/.huemill-0000000000000002.tmp"
planted() { stat -c '%n %s %a %u %i' "$shared"/.huemill-* | sort; }
planted_before=$(planted)
pair_before=$(stat -c '%a %u %i' "$shared/warm.clr" "$shared/warm.hex")
through_dialog l 'Open|open|Load' "$shared/warm.clr"
no_error_box "load beside a note planted by another user"
check "his planted files untouched by the load" "$planted_before" "$(planted)"
check "the pair untouched by the load" "$pair_before" "$(stat -c '%a %u %i' "$shared/warm.clr" "$shared/warm.hex")"
through_dialog s 'Save|save' "$shared/warm.clr"
no_error_box "save beside names planted by another user"
check "names file beside planted names" "$(printf "$new_names" | bytes /dev/stdin)" "$(bytes "$shared/warm.clr")"
check "values file beside planted names" "$(printf "$new_values" | bytes /dev/stdin)" "$(bytes "$shared/warm.hex")"
check "his planted files untouched by the save" "$planted_before" "$(planted)"

# His file under the values name of a new pair, open to everyone.
as_other "umask 0; printf \"#EVIL0\\r\\n\" > $shared/new.hex; chmod 0606 $shared/new.hex"
through_dialog s 'Save|save' "$shared/new.clr"
[[ -n $(seconds_to_error_box) ]] || fail "the save beside his values file gave no error box"
close_error_box
check "no names file made beside his values file" no "$([[ -e $shared/new.clr ]] && echo yes || echo no)"
check "his values file untouched" "$(printf '#EVIL0\r\n' | bytes /dev/stdin)" "$(bytes "$shared/new.hex")"
check "no file of the user's that others may write" "" "$(find "$shared" -user 0 -perm -o+w)"
as_other "rm $shared/new.hex"
through_dialog s 'Save|save' "$shared/new.clr"
no_error_box "save once his file is gone"
check "new names file" "$(printf "$new_names" | bytes /dev/stdin)" "$(bytes "$shared/new.clr")"
check "new values file" "$(printf "$new_values" | bytes /dev/stdin)" "$(bytes "$shared/new.hex")"
check "the new pair's owner" "0 0" "$(stat -c %u "$shared/new.clr") $(stat -c %u "$shared/new.hex")"
check "no file of the user's that others may write" "" "$(find "$shared" -user 0 -perm -o+w)"
quit_program

# A save killed by strace at a chosen system call, over an old pair in a folder of its own;
# then the folder is made read-only, and a fresh program loads the pair and saves what it loaded
# elsewhere: what it loaded is the whole old pair.
killed_then_loaded() { # label, folder mode during the save, strace call, injection
    local dir=$work/$2
    rm -rf "$dir" "$work/check.clr" "$work/check.hex"
    mkdir -m 755 "$dir"
    printf "$old_names" > "$dir/warm.clr"
    printf "$old_values" > "$dir/warm.hex"
    chmod "$2" "$dir"
    start_program strace -f -o /dev/null -e trace="$3" -e inject="$4" "${plain[@]}" "$program"
    save_killed "$1" "$dir/warm.clr"
    chmod a-w "$dir"
    start_program "${plain[@]}" "$program"
    through_dialog l 'Open|open|Load' "$dir/warm.clr"
    no_error_box "$1: load"
    through_dialog s 'Save|save' "$work/check.clr"
    for _ in $(seq 50); do [[ -f $work/check.hex ]] && break; sleep 0.1; done
    quit_program
    check "$1: names loaded" "$(printf "$old_names" | bytes /dev/stdin)" "$(bytes "$work/check.clr")"
    check "$1: values loaded" "$(printf "$old_values" | bytes /dev/stdin)" "$(bytes "$work/check.hex")"
    chmod 755 "$dir"
}
# At its first rename, before it runs: the record is ready and nothing is replaced.
killed_then_loaded "killed before its first rename" 755 renameat renameat:signal=KILL:when=1
# In place (the folder takes no new file): after the names file, as the values file is cut.
killed_then_loaded "killed in place between the two files" 555 ftruncate ftruncate:signal=KILL:when=2

[[ $failures -eq 0 ]] || fail "$failures checks failed"
echo "PASS"
