#!/usr/bin/env bash
# Builds the Debian package as a release build (its own folder inside BUILD_FOLDER), unpacks it,
# and checks that every file lands where the desktop, the icon theme, AppStream, man and the
# program's own help viewer look for it; then checks the package as Debian's tools do.
# Usage: install_test.sh SOURCE_FOLDER BUILD_FOLDER
set -euo pipefail
source=${1:?usage: install_test.sh SOURCE_FOLDER BUILD_FOLDER}
build=${2:?usage: install_test.sh SOURCE_FOLDER BUILD_FOLDER}/package-release

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cd "$source"
cmake --preset release -B "$build" > /dev/null
cmake --build "$build" --target package > "$build/package.log" 2>&1 || { cat "$build/package.log" >&2; fail "the package does not build"; }
deb=$build/huemill_1.0.0_amd64.deb
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
usr=$root/usr
app_id=io.github.huemill.huemill

expected=(
    bin/huemill
    share/huemill/HUEM.HLP
    share/applications/$app_id.desktop
    share/metainfo/$app_id.metainfo.xml
    share/icons/hicolor/scalable/apps/huemill.svg
    share/man/man1/huemill.1.gz
    share/doc/huemill/copyright
    share/doc/huemill/changelog.gz
)
sizes=(16 22 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/huemill.png")
done
for file in "${expected[@]}"; do
    [[ -f $usr/$file ]] || fail "$file is not in the package"
done
[[ -x $usr/bin/huemill ]] || fail "bin/huemill is not executable"
unexpected=$(cd "$usr" && find . -type f | sed 's|^\./||' | sort | grep -vxF -f <(printf '%s\n' "${expected[@]}") || true)
[[ -z $unexpected ]] || fail "unexpected files in the package: $unexpected"

# The help viewer looks in ../share/huemill/ from the program's folder.
[[ -f $usr/bin/../share/huemill/HUEM.HLP ]] || fail "the help file is not where the program looks"

# A PNG's IHDR chunk holds the width and height as 32-bit big-endian numbers at byte 16.
for size in "${sizes[@]}"; do
    png=$usr/share/icons/hicolor/${size}x${size}/apps/huemill.png
    [[ $(head -c 8 "$png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "the $size px icon is not a PNG"
    read -r width height < <(od -An -j16 -N8 -tu4 --endian=big "$png")
    [[ $width == "$size" && $height == "$size" ]] || fail "the $size px icon is $width by $height"
done

# The desktop entry starts the installed program and names the installed icon, and the
# metainfo launches the desktop entry.
desktop=$usr/share/applications/$app_id.desktop
metainfo=$usr/share/metainfo/$app_id.metainfo.xml
grep -qx 'Exec=huemill' "$desktop" || fail "the desktop entry does not run huemill"
grep -qx 'Icon=huemill' "$desktop" || fail "the desktop entry does not name the huemill icon"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $app_id.desktop"

# The manual page reads without a warning from groff.
warnings=$(man --warnings -l "$usr/share/man/man1/huemill.1.gz" 2>&1 > /dev/null)
[[ -z $warnings ]] || fail "man warns: $warnings"

# Debian's validators, each with all its hints and notes.
hints=$(desktop-file-validate "$desktop") || fail "desktop-file-validate rejects the entry: $hints"
[[ -z $hints ]] || fail "desktop-file-validate: $hints"
# Debian 12's AppStream (0.16) does not know yet the <developer> element that AppStream 1.0
# readers use; that one note is expected there, and only there.
notes=$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1) || fail "appstreamcli rejects the metainfo: $notes"
notes=$(grep -E '^[EWIP]:' <<< "$notes" || true)
if [[ $(appstreamcli --version) == *'version: 0.'* ]]; then
    notes=$(grep -vx "I: $app_id:[0-9]*: unknown-tag developer" <<< "$notes" || true)
fi
[[ -z $notes ]] || fail "appstreamcli: $notes"
tags=$(lintian --display-info --pedantic "$deb" 2> /dev/null) || fail "lintian fails: $tags"
[[ -z $tags ]] || fail "lintian: $tags"

# The shipped program is hardened as Debian builds it and carries no .comment section. Each
# listing is read whole first: grep -q ends at its first match, and the lister, still writing,
# would then fail the pipeline.
dynamic=$(readelf -d "$usr/bin/huemill")
grep -q 'BIND_NOW' <<< "$dynamic" || fail "the program is not linked with bind-now"
segments=$(readelf -lW "$usr/bin/huemill")
grep -q 'GNU_RELRO' <<< "$segments" || fail "the program has no read-only relocations"
symbols=$(nm -D "$usr/bin/huemill")
grep -q '__stack_chk_fail' <<< "$symbols" || fail "the program has no stack protector"
sections=$(readelf -SW "$usr/bin/huemill")
! grep -q '\.comment' <<< "$sections" || fail "the program keeps its .comment section"
echo "package checked: $(dpkg-deb -c "$deb" | grep -vc '/$') files"
