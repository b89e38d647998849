#!/usr/bin/env bash
# Installs the built program into a scratch folder as the Debian package would (prefix /usr)
# and checks that every file lands where the desktop, the icon theme, AppStream and the
# program's own help viewer look for it.
# Usage: install_test.sh BUILD_FOLDER
set -euo pipefail
build=${1:?usage: install_test.sh BUILD_FOLDER}

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr > /dev/null
usr=$root/usr

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

expected=(
    bin/huemill
    share/huemill/HUEM.HLP
    share/applications/huemill.desktop
    share/icons/hicolor/scalable/apps/huemill.svg
    share/icons/hicolor/32x32/apps/huemill.png
    share/metainfo/io.github.huemill.Huemill.metainfo.xml
)
for file in "${expected[@]}"; do
    [[ -f $usr/$file ]] || fail "$file was not installed"
done
[[ -x $usr/bin/huemill ]] || fail "bin/huemill is not executable"
unexpected=$(cd "$usr" && find . -type f | sed 's|^\./||' | sort | grep -vxF -f <(printf '%s\n' "${expected[@]}") || true)
[[ -z $unexpected ]] || fail "unexpected files installed: $unexpected"

# The help viewer looks in ../share/huemill/ from the program's folder.
[[ -f $usr/bin/../share/huemill/HUEM.HLP ]] || fail "the help file is not where the program looks"

# A PNG's IHDR chunk holds the width and height as 32-bit big-endian numbers at byte 16.
png=$usr/share/icons/hicolor/32x32/apps/huemill.png
[[ $(head -c 8 "$png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "huemill.png is not a PNG"
[[ $(od -An -j16 -N8 -tx1 "$png" | tr -d ' \n') == 0000002000000020 ]] || fail "huemill.png is not 32 by 32"

# The desktop entry starts the installed program and names the installed icon, and the
# metainfo names the desktop entry.
desktop=$usr/share/applications/huemill.desktop
grep -qx 'Exec=huemill' "$desktop" || fail "the desktop entry does not run huemill"
grep -qx 'Icon=huemill' "$desktop" || fail "the desktop entry does not name the huemill icon"
grep -q '<launchable type="desktop-id">huemill.desktop</launchable>' \
    "$usr/share/metainfo/io.github.huemill.Huemill.metainfo.xml" \
    || fail "the metainfo does not launch huemill.desktop"

# The validators, where installed, check the formats themselves.
if command -v desktop-file-validate > /dev/null; then
    desktop-file-validate --no-hints "$desktop" || fail "desktop-file-validate rejects the entry"
fi
if command -v appstreamcli > /dev/null; then
    appstreamcli validate --no-net "$usr/share/metainfo/io.github.huemill.Huemill.metainfo.xml" \
        > /dev/null || fail "appstreamcli rejects the metainfo"
fi
echo "installed files in place"
