#!/usr/bin/env bash

# SPDX-FileCopyrightText: The 骰局 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the game into a scratch prefix and checks the tree: exactly the program, the desktop
# entry, the metainfo, the icons and the manual page, each valid; then starts the installed game
# on a virtual X display as a user who cannot write the program's folder, plays a round with the
# mouse and finds the save in that user's data directory.
#   check_install.sh <build dir> <application id> <source dir>
set -euo pipefail
build=$1
id=$2
source_dir=$3

scratch=$(mktemp -d)
# shellcheck source-path=SCRIPTDIR source=play.sh
. "$(dirname "$0")/play.sh"
# shellcheck source-path=SCRIPTDIR source=metainfo.sh
. "$(dirname "$0")/metainfo.sh"
cleanup() {
    stop_xvfb
    chmod -R u+w "$scratch" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
    echo "install check: $*" >&2
    exit 1
}

prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

# The tree, file by file.
expected=(
    "bin/dicora"
    "share/applications/$id.desktop"
    "share/metainfo/$id.metainfo.xml"
    "share/man/man6/dicora.6"
)
for size in 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
actual=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[ "$actual" = "$wanted" ] || fail "install tree differs:"$'\n'"$(diff <(echo "$wanted") <(echo "$actual"))"
[ -x "$prefix/bin/dicora" ] || fail "bin/dicora is not executable"

desktop-file-validate "$prefix/share/applications/$id.desktop" ||
    fail "desktop entry not valid"
check_metainfo "$prefix/share/metainfo/$id.metainfo.xml" "$prefix" "$source_dir"
warnings=$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 -Z "$prefix/share/man/man6/dicora.6" \
    2>&1 >/dev/null) || fail "man cannot read the manual page: $warnings"
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
check_command_line "$prefix/bin:/usr/bin:/bin"
grep -qx "Exec=dicora" "$prefix/share/applications/$id.desktop" || fail "Exec is not dicora"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "Icon is not $id"

# Each icon is a PNG of the size its folder names (width and height from the IHDR chunk).
for size in 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] ||
        fail "$icon is not a PNG"
    dims=$(od -An -tu1 -j16 -N8 "$icon" | tr -s ' ' | sed 's/^ //')
    read -r w1 w2 w3 w4 h1 h2 h3 h4 <<<"$dims"
    width=$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4))
    height=$(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4))
    [ "$width" = "$size" ] && [ "$height" = "$size" ] ||
        fail "$icon is ${width}x$height, not ${size}x$size"
done

# The installed game, played. It needs an X server and a way to press the mouse.
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "install check: Xvfb or xdotool missing; the installed game was not played" >&2
    exit 77
fi

# A player without write access to the program's folder: root writes anywhere, so the game
# runs as nobody then.
home=$scratch/home
mkdir -p "$home"
chmod 755 "$scratch"
chmod -R a+rX "$prefix"
chmod -R a-w "$prefix/bin"
run_as=()
if [ "$(id -u)" -eq 0 ]; then
    chown nobody "$home"
    run_as=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi

start_xvfb
start_game "$home" /usr/bin:/bin "${run_as[@]}" "$prefix/bin/dicora" --zoom 100
save=$home/.local/share/Dicora/Dicora/Dicora.dat
play_round "$save"
[ -z "$(ls -A "$prefix/bin" | grep -v '^dicora$')" ] || fail "the game wrote beside itself"
echo "install check: tree, desktop entry, metainfo, icons and manual page valid; the installed game played a round and saved in $save"
