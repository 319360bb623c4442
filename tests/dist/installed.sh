#!/usr/bin/env bash
# Installs the game into a temporary prefix as a packager would, checks what a desktop reads of it, starts the
# installed game once without a window from the command of its menu entry, and makes the Debian package.
#   installed.sh CMAKE CPACK BUILD-FOLDER
set -euo pipefail
cmake=$1 cpack=$2 build=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
id=org.pellucor.Pellucor

fail() {
    echo "installed.sh: $*" >&2
    exit 1
}

"$cmake" --install "$build" --prefix "$prefix" >/dev/null
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
    fail "$(appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml")"
for side in 16 24 32 48 64 128 256 512; do
    icon=$prefix/share/icons/hicolor/${side}x$side/apps/$id.png
    file "$icon" | grep -q "PNG image data, $side x $side" || fail "no icon of $side pixels: $(file "$icon")"
done

# From another folder, with nothing of the build on the way: it must find its resources under its own prefix.
command=$(sed -n 's/^Exec=//p' "$prefix/share/applications/$id.desktop")
mkdir "$work/home" "$work/elsewhere"
status=0
(cd "$work/elsewhere" && env -i PATH="$prefix/bin:/usr/bin:/bin" HOME="$work/home" SDL_VIDEODRIVER=offscreen \
    SDL_AUDIODRIVER=dummy timeout --preserve-status --signal=TERM 5 $command 2>"$work/errors") || status=$?
[[ $status == 0 && ! -s $work/errors ]] || fail "the installed game ended with $status: $(cat "$work/errors")"
[[ -s $work/home/.local/share/pellucor/saves.db ]] || fail "the installed game opened no store"
# It still takes its resources from elsewhere when told to.
if env -i HOME="$work/home" "$prefix/bin/pellucor" --resources "$work/none" 2>"$work/errors"; then
    fail "the installed game took no notice of --resources"
fi
grep -q "no resource folder $work/none" "$work/errors" || fail "$(cat "$work/errors")"

(cd "$build" && "$cpack" -G DEB -B "$work/package" >/dev/null)
package=$(echo "$work"/package/pellucor_*_*.deb)
depends=$(dpkg-deb --field "$package" Depends)
[[ $depends == *libsdl2-2.0-0* ]] || fail "the package needs no SDL: $depends"
[[ $depends != *-dev* ]] || fail "the package needs what only a build needs: $depends"
contents=$(dpkg-deb --contents "$package")
for file in bin/pellucor share/pellucor/text/Define.txt share/applications/$id.desktop share/doc/pellucor/copyright; do
    grep -q " ./usr/$file$" <<<"$contents" || fail "the package has no /usr/$file"
done
