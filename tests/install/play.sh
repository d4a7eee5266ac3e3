# SPDX-FileCopyrightText: The 骰局 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Plays the installed game on a virtual X display, for the install checks; sourced by them.
# The caller defines fail() and sets $scratch, a folder that the game's log goes into.
: "${scratch:?set by the install check}"

xvfb=
game=

# Starts Xvfb on a free display of its own and exports DISPLAY. The server says on its
# -displayfd when it is ready, so the display used is always this server's own: a display number
# that another server took in the meantime is given up for the next one. -noreset: by default
# the server resets when its last client leaves (each xdotool call, a game stopped), and on a
# busy machine a game connecting during that reset is refused.
start_xvfb() {
    local number ready=$scratch/xvfb.display
    for _ in $(seq 20); do
        number=$((90 + RANDOM % 9))$((RANDOM % 10))
        [ -e "/tmp/.X$number-lock" ] && continue
        : >"$ready"
        Xvfb ":$number" -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$ready" \
            >/dev/null 2>&1 &
        xvfb=$!
        for _ in $(seq 200); do
            [ -s "$ready" ] && break
            kill -0 "$xvfb" 2>/dev/null || break
            sleep 0.05
        done
        if [ -s "$ready" ] && kill -0 "$xvfb" 2>/dev/null; then
            export DISPLAY=:$number
            return 0
        fi
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
        xvfb=
    done
    fail "Xvfb did not start"
}

# Starts the game away from the source and build trees with a home of its own and a clean
# environment: start_game <home> <PATH> <command...>; the command may start with a setpriv.
start_game() {
    local home=$1 path=$2
    shift 2
    (cd / && exec env -i DISPLAY="$DISPLAY" HOME="$home" PATH="$path" LANG=C.UTF-8 \
        "$@" >"$scratch/game.log" 2>&1) &
    game=$!
}

stop_game() {
    if [ -n "$game" ]; then
        kill "$game" 2>/dev/null || true
        wait "$game" 2>/dev/null || true
        game=
    fi
}

stop_xvfb() {
    stop_game
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
        xvfb=
    fi
}

# The id of the first visible window whose name matches, waiting up to ten seconds for it.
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

# A fresh game's first round with the mouse: no computer gambler, $1000 on 大, and the throw;
# then waits for the save the round ends with. play_round <save file>
play_round() {
    local save=$1 setting table
    # Three presses on the scroll bar's left arrow bring the count from three to none, so the
    # round has no chips in flight and no speeches to wait for.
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
    # The save of a table without gamblers is 12 bytes; the player had $10000 and won or lost
    # the $1000 bet on 大.
    [ "$(stat -c %s "$save")" -eq 12 ] || fail "the save $save is not 12 bytes"
    local money
    money=$(od -An -td4 -N4 "$save" | tr -d ' ')
    [ "$money" = 9000 ] || [ "$money" = 11000 ] ||
        fail "the save holds \$$money, not \$9000 or \$11000"
}

# The installed command, started by name on the PATH as a player starts it, answers its command
# line without any display: its version, and without a display how to start it on a virtual one,
# naming it as it was started. check_command_line <PATH that finds it>
check_command_line() {
    local path=$1 out status
    out=$(cd / && env -i HOME=/nonexistent PATH="$path" LANG=C.UTF-8 dicora --version 2>&1) ||
        fail "dicora --version failed: $out"
    [[ $out == "骰局 (dicora) "* ]] || fail "dicora --version printed: $out"
    status=0
    out=$(cd / && env -i HOME=/nonexistent PATH="$path" LANG=C.UTF-8 dicora 2>&1) || status=$?
    [ "$status" -eq 1 ] && [[ $out == *"xvfb-run -a dicora"* ]] ||
        fail "dicora with no display: exit $status, $out"
}
