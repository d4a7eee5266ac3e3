#!/usr/bin/env bash

# SPDX-FileCopyrightText: The 骰局 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the game into a scratch prefix and checks the tree: exactly the program, the desktop
# entry, the metainfo and the icons, each valid; then starts the installed game on a virtual
# X display as a user who cannot write the program's folder, plays a round with the mouse and
# finds the save in that user's data directory.
#   check_install.sh <build dir> <application id>
set -euo pipefail
build=$1
id=$2

scratch=$(mktemp -d)
xvfb=
game=
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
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
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
    fail "metainfo not valid: $(appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml")"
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

display=:$((90 + RANDOM % 9))$((RANDOM % 10))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# Away from the source and build trees, with an empty home.
(cd / && env -i DISPLAY="$display" HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 \
    "${run_as[@]}" "$prefix/bin/dicora" >"$scratch/game.log" 2>&1) &
game=$!

window_of() {
    local found=
    for _ in $(seq 200); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [ -n "$found" ] &&
            break
        sleep 0.05
    done
    [ -n "$found" ] || fail "no window named $1 (log: $(cat "$scratch/game.log"))"
    sleep 0.5 # mapped; let it settle before the first press
    echo "$found"
}
# Presses the left button at a point of a window, in pixels of its client area.
press() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.3
}

save=$home/.local/share/Dicora/Dicora/Dicora.dat
# The opponent dialog: three presses on the scroll bar's left arrow bring the count from three
# to none, so the round has no chips in flight and no speeches to wait for.
setting=$(window_of '請於800X600')
for _ in 1 2 3; do press "$setting" 24 16; done
press "$setting" 148 40 # 確定
table=$(window_of '^骰局 V')
press "$table" 356 100 # 開始
press "$table" 388 264 # a $1000 chip into the hand
press "$table" 112 80  # onto 大
press "$table" 420 100 # 開骰: the dice roll for six seconds, then the round is saved
for _ in $(seq 300); do
    [ -f "$save" ] && break
    sleep 0.1
done
[ -f "$save" ] || fail "no save in $save after a round (log: $(cat "$scratch/game.log"))"
# The save of a table without gamblers is 12 bytes; the player had $10000 and won or lost the
# $1000 bet on 大.
[ "$(stat -c %s "$save")" -eq 12 ] || fail "the save $save is not 12 bytes"
money=$(od -An -td4 -N4 "$save" | tr -d ' ')
[ "$money" = 9000 ] || [ "$money" = 11000 ] || fail "the save holds \$$money, not \$9000 or \$11000"
[ -z "$(ls -A "$prefix/bin" | grep -v '^dicora$')" ] || fail "the game wrote beside itself"
echo "install check: tree, desktop entry, metainfo and icons valid; the installed game played a round and saved in $save"
