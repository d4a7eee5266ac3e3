#!/usr/bin/env bash

# SPDX-FileCopyrightText: The 骰局 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A fresh game's first round played through the real accessibility bus, as a screen reader
# drives it: starts a virtual X display, a private D-Bus session, the accessibility bus and its
# registry, a copy of the game in a scratch folder with an empty home (desktop.sh), and
# play_round.py, an AT-SPI client on Debian's python3-pyatspi. Stops all of them and removes
# the scratch folder on every way out. With wayland, the desktop is a headless weston instead
# of the X display, and the game runs on Qt's Wayland platform.
#   run_round.sh <the built game> [xcb|wayland]
# DICORA_XVFB_DISPLAYS may list the display numbers to try (e.g. "68 69"); by default a free
# one is picked at random from :900 to :989.
set -euo pipefail
game_built=$(realpath "$1")
platform=${2:-xcb}
here=$(cd "$(dirname "$0")" && pwd)
what="a11y round ($platform)"
skip_hint="scripts/install-deps installs it"
# shellcheck source-path=SCRIPTDIR source=desktop.sh
. "$here/desktop.sh"

# The client must run on Debian's own Python, which has python3-pyatspi, whatever python3 the
# PATH finds first.
python=/usr/bin/python3
# The game's own words, without the Wayland requests it logs.
game_output() {
    grep -v -E '^\[ *[0-9.]+\] +(-> )?[a-z_0-9]+@[0-9]+\.' "$scratch/game.log" || true
}
if ! "$python" -c 'import pyatspi' 2>/dev/null; then skip "python3-pyatspi is missing"; fi
start_desktop
if [ "$platform" = wayland ]; then
    # What the game asks of the compositor for its windows, checked after the round.
    game_env=(WAYLAND_DEBUG=1)
fi
start_game "$game_built"

# The screen reader's part. Its own deadlines end it well inside ctest's time-out; timeout is
# the last guard.
set +e
"${base_env[@]}" PYTHONDONTWRITEBYTECODE=1 timeout --kill-after=5 150 "$python" \
    "$here/play_round.py" --pid "$game" \
    --save "$scratch/game/Dicora.dat" --save "$home/.local/share/Dicora/Dicora/Dicora.dat" &
client=$!
pids+=("$client")
wait "$client"
status=$?
unset 'pids[-1]'
set -e
if [ "$status" -ne 0 ]; then
    [ "$status" -ne 124 ] || echo "$what: the client ran out of its 150 s" >&2
    kill -0 "$game" 2>/dev/null || echo "$what: the game is no longer running" >&2
    echo "$what: the game's output: $(game_output)" >&2
    exit 1
fi
kill -0 "$game" 2>/dev/null || fail "the game ended during the round: $(game_output)"
if [ "$platform" = wayland ]; then
    "$python" "$here/wayland_windows.py" "$scratch/game.log" ||
        fail "the windows did not ask the compositor for what they should"
fi
echo "$what: played through the accessibility bus on $display"
