#!/usr/bin/env bash
# The built program under several languages, as a person of each would use it: enable the lists,
# paste a name in the language's alphabet into the name box, paste a word the language's code
# page cannot hold after it (refused, so it leaves no "?"), add the colour, and save the list
# through the real save dialog; the names file holds the name in the language's code page, and
# the values file lies beside it under the name derived from the names file's.
# A Vietnamese letter with two marks reaches the disk as the letter and tone mark 1258 holds, and
# one typed as a letter and a mark as the letter 1258 has for the two. The Persian keyboard's yeh
# and Romanian's s with a comma below reach it as the look-alikes 1256 and 1250 have.
# Usage: scripts/with-xvfb languages_session.sh PATH_TO_HUEMILL
set -euo pipefail
program=${1:?usage: languages_session.sh PATH_TO_HUEMILL}

. "$(dirname "$0")/../support/session.sh" languages_session.sh
paste_text() { printf '%s' "$1" | xclip -selection clipboard; keys ctrl+v; }

# LANG, a name, its bytes in the code page (printf escapes), a word the code page lacks, the
# names file and the values file beside it.
languages=(
    "C|Café|Caf\\351|Kırmızı|C.clr|C.hex"
    "tr_TR.UTF-8|Kırmızı|K\\375rm\\375z\\375|Синий|tr.clr|tr.hex"
    "pl_PL.UTF-8|Żółty|\\257\\363\\263ty|Kırmızı|pl.clr|pl.hex"
    "ru_RU.UTF-8|Синий|\\321\\350\\355\\350\\351|Żółty|палитра.цвет|палитрат.hex"
    "el_GR.UTF-8|Μπλε|\\314\\360\\353\\345|Синий|el.clr|el.hex"
    "vi_VN.UTF-8|Hồng|H\\364\\314ng|Синий|vi-1.clr|vi-1.hex"
    "vi_VN.UTF-8|Bạc|Ba\\362c|Синий|vi-2.clr|vi-2.hex"
    "vi_VN.UTF-8|Vàng|V\\340ng|Синий|vi-3.clr|vi-3.hex"
    "fa_IR.UTF-8|سفید|\\323\\335\\355\\317|Синий|fa.clr|fa.hex"
    "ro_RO.UTF-8|Roșu|Ro\\272u|Синий|ro.clr|ro.hex"
    "tg_TJ.UTF-8|Сурх|\\321\\363\\360\\365|Kırmızı|tg.clr|tg.hex"
    "uz_UZ.UTF-8@cyrillic|Кўк|\\312\\242\\352|Kırmızı|uz.clr|uz.hex"
)
for entry in "${languages[@]}"; do
    IFS='|' read -r locale name bytes foreign names values <<< "$entry"
    start_program env LC_ALL= LC_CTYPE= LANG="$locale" "$program"
    # Options > Enable Lists; the name box is three stops after Set The Color.
    keys alt+o l
    keys Tab Tab Tab Tab
    paste_text "$name"
    paste_text "$foreign"
    keys Tab Tab space
    keys alt+f s
    dialog=$(window_named 'Save|save')
    xdotool windowfocus --sync "$dialog"
    xdotool type --delay 30 "$work/$names"
    keys Return
    for _ in $(seq 50); do [[ -f $work/$values ]] && break; sleep 0.1; done
    check "names file under LANG=$locale" "$(printf "$bytes\r\n" | od -An -tx1 | tr -s ' \n' ' ')" \
        "$(od -An -tx1 "$work/$names" 2> /dev/null | tr -s ' \n' ' ')"
    check "values file beside $names" "#FFFFFF" "$(head -n 1 "$work/$values" 2> /dev/null | tr -d '\r')"
    xdotool windowfocus --sync "$main"
    keys ctrl+x
    for _ in $(seq 50); do kill -0 "$pid" 2> /dev/null || break; sleep 0.1; done
    wait "$pid" || fail "the program exited with an error under LANG=$locale"
    pid=
done
[[ $failures -eq 0 ]] || exit 1
echo "PASS"
