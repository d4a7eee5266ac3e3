#!/usr/bin/env bash

# SPDX-FileCopyrightText: The 骰局 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package, as a player gets it: builds it with scripts/package (which fails on any
# lintian error or warning), installs it with apt, which brings in what it depends on, checks
# the installed manual page, desktop entry and metainfo, plays a round with /usr/games/dicora as
# an unprivileged user on a virtual X display and finds the save in that user's data directory;
# checks that root playing it reads the save from the data directory too, never beside the
# program; then purges the package and checks that none of its files is left.
#   check_package.sh <source dir>
# Runs as root, through sudo without a password when started by another user. The machine is
# left as it was found: the package is purged, also when a step fails or the test is stopped,
# and so is every package that installing it brought in.
set -euo pipefail
source_dir=$(cd "$1" && pwd)
id=io.github.dicora.dicora
started=$SECONDS

skip() {
    echo "package check: $*; skipped" >&2
    exit 77
}
fail() {
    echo "package check: $*" >&2
    exit 1
}

if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null || ! sudo -n true 2>/dev/null; then
        skip "installing a package needs root or sudo without a password"
    fi
    exec sudo -n "$0" "$source_dir"
fi
for tool in dpkg-buildpackage dh lintian apt-get man Xvfb xdotool setpriv; do
    command -v "$tool" >/dev/null || skip "$tool is missing (scripts/install-deps installs it)"
done
if dpkg-query -W -f='${db:Status-Abbrev}' dicora 2>/dev/null | grep -q '^.i'; then
    skip "dicora is installed on this machine already, and would not be left as it was"
fi

scratch=$(mktemp -d)
# shellcheck source-path=SCRIPTDIR source=play.sh
. "$(dirname "$0")/play.sh"
# shellcheck source-path=SCRIPTDIR source=metainfo.sh
. "$(dirname "$0")/metainfo.sh"

installed_packages() {
    dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package}\n' | awk '$1 ~ /^.i/ {print $2}' | sort
}
apt_get() {
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 -y -q "$@"
}
before=$scratch/packages.before
installed_packages >"$before"
we_installed=false
cleanup() {
    local status=$?
    stop_xvfb
    if $we_installed; then
        apt_get remove --purge dicora >/dev/null 2>&1 || true
        # What came in with the package goes again; what was there before stays.
        local added
        added=$(comm -13 "$before" <(installed_packages) | tr '\n' ' ')
        if [ -n "$added" ]; then
            # shellcheck disable=SC2086 # one word a package
            apt_get remove --purge $added >/dev/null 2>&1 ||
                echo "package check: could not remove $added" >&2
        fi
    fi
    chmod -R u+w "$scratch" 2>/dev/null || true
    rm -rf "$scratch"
    echo "package check: $((SECONDS - started)) s in all" >&2
    exit "$status"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP

# Build and lintian.
"$source_dir/scripts/package" >"$scratch/package.log" 2>&1 ||
    fail "scripts/package failed:"$'\n'"$(tail -n 20 "$scratch/package.log")"
deb=$(tail -n 1 "$scratch/package.log")
[ -f "$deb" ] || fail "scripts/package left no package: $(cat "$scratch/package.log")"
built=$SECONDS
echo "package check: built $(basename "$deb") and ran lintian in $((built - started)) s:"
tags=$(grep -v '^running with root privileges' "$scratch/package.log" | sed '$d')
echo "${tags:-  lintian: no tags}"

# Install, with what it depends on.
we_installed=true
apt_get install --no-install-recommends "$deb" >"$scratch/apt.log" 2>&1 ||
    fail "apt-get install failed: $(cat "$scratch/apt.log")"
dpkg-query -W -f='${db:Status-Abbrev}' dicora | grep -q '^ii' || fail "dicora is not installed"
mapfile -t files < <(dpkg -L dicora | while IFS= read -r path; do
    [ -f "$path" ] || [ -L "$path" ] && echo "$path"
done)
echo "package check: installed $(dpkg-query -W -f='${Installed-Size}' dicora) KiB in ${#files[@]} files;" \
    "depends on $(dpkg-query -W -f='${Depends}' dicora)"
for path in /usr/games/dicora /usr/share/man/man6/dicora.6.gz \
    /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml \
    /usr/share/icons/hicolor/{32x32,48x48,64x64,128x128,256x256}/apps/$id.png \
    /usr/share/doc/dicora/copyright; do
    printf '%s\n' "${files[@]}" | grep -qx "$path" || fail "$path is not in the package"
done
[ -x /usr/games/dicora ] || fail "/usr/games/dicora is not executable"

# The manual page as man shows it, and as lintian checks it.
man -w 6 dicora | grep -qx /usr/share/man/man6/dicora.6.gz || fail "man does not find dicora(6)"
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
    /usr/share/man/man6/dicora.6.gz 2>&1 >/dev/null) || fail "man cannot read dicora.6: $warnings"
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
desktop-file-validate /usr/share/applications/$id.desktop || fail "desktop entry not valid"
check_metainfo /usr/share/metainfo/$id.metainfo.xml /usr "$source_dir"

# The desktop entry starts `dicora`: a player's PATH (Debian's default, /etc/login.defs) must
# lead to /usr/games.
player_path=$(sed -n 's/^ENV_PATH[[:space:]]*PATH=//p' /etc/login.defs 2>/dev/null)
player_path=${player_path:-/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games}
[ "$(PATH=$player_path command -v dicora)" = /usr/games/dicora ] ||
    fail "dicora is not found as /usr/games/dicora on the PATH $player_path"
check_command_line "$player_path"

# A player: nobody, with a home of its own, starting the game by name as the desktop does.
chmod 755 "$scratch"
home=$scratch/home
mkdir -p "$home"
chown nobody:nogroup "$home"
start_xvfb
start_game "$home" "$player_path" setpriv --reuid=nobody --regid=nogroup \
    --clear-groups -- dicora --zoom 100
save=$home/.local/share/Dicora/Dicora/Dicora.dat
play_round "$save"
stop_game
[ "$(stat -c %U "$save")" = nobody ] || fail "the save $save is not the player's"

# Root, who could write /usr/games: the installed game still looks for the save only in the data
# directory, so it offers to resume the player's game, copied into root's home.
root_home=$scratch/root-home
mkdir -p "$root_home/.local/share/Dicora/Dicora"
cp "$save" "$root_home/.local/share/Dicora/Dicora/"
start_game "$root_home" "$player_path" /usr/games/dicora --zoom 100
window_of '^骰局$' >/dev/null # 載入進度嗎？
xdotool search --onlyvisible --name '請於800X600' >/dev/null 2>&1 &&
    fail "root's game opened a fresh game instead of offering the saved one"
stop_xvfb
[ ! -e /usr/games/Dicora.dat ] || fail "the game wrote its save into /usr/games"
echo "package check: the installed game played a round as nobody and saved in $save;" \
    "as root it found the save in the data directory"

# Purge; nothing of the package is left.
apt_get remove --purge dicora >"$scratch/apt.log" 2>&1 ||
    fail "apt-get remove --purge failed: $(cat "$scratch/apt.log")"
if dpkg-query -W -f='${db:Status-Abbrev}' dicora 2>/dev/null | grep -q '^.[^n]'; then
    fail "dicora is still known to dpkg: $(dpkg-query -W -f='${db:Status-Abbrev}' dicora)"
fi
left=()
for path in "${files[@]}"; do
    [ -e "$path" ] || [ -L "$path" ] && left+=("$path")
done
[ -d /usr/share/doc/dicora ] && left+=(/usr/share/doc/dicora)
[ ${#left[@]} -eq 0 ] || fail "left after the purge: ${left[*]}"
echo "package check: purged, no file of the package left; $((SECONDS - built)) s after the build"
