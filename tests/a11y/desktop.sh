# SPDX-FileCopyrightText: The 骰局 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Variables pass both ways between this file and the script that sources it.
# shellcheck shell=bash disable=SC2034,SC2154

# A private desktop for a screen reader's run, sourced by run_round.sh and orca_round.sh: a
# virtual X display (or a headless Wayland compositor), a D-Bus session, the accessibility bus
# and its registry, and the game, copied into a scratch folder with an empty home. Every process
# is a child of the sourcing script and carries a mark in its environment; all of them stop, and
# the scratch folder goes, on every way out.
#
# The sourcing script sets `what` (the name its messages begin with), may set `platform` (Qt's
# platform for the game: xcb, the default, or wayland) and `skip_hint` (where to get what is
# missing), and may define before_cleanup (what it keeps of the run); it calls start_desktop,
# then start_game with the built game (and game_env, when set, in the game's environment). It
# then has: $scratch, $home, $display, $session_bus, $a11y_bus, $game (the game's process id),
# base_env (the environment every process starts from) and pids (stopped in the reverse order).
# DICORA_XVFB_DISPLAYS may list the display numbers to try (e.g. "68 69"); by default a free
# one is picked at random from :900 to :989.

started=$SECONDS
platform=${platform:-xcb}
game_env=("${game_env[@]}") # what the game's environment has besides base_env

skip() {
    echo "$what: $*; skipped${skip_hint:+ ($skip_hint)}" >&2
    exit 77
}
fail() {
    echo "$what: $*" >&2
    exit 1
}

launcher=/usr/libexec/at-spi-bus-launcher
registryd=/usr/libexec/at-spi2-registryd

marked_processes() {
    local environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        grep -qzxF "$mark" "$environ" 2>/dev/null && echo "$pid"
    done
    return 0
}

# Stops one process, its children first: a child killed after its parent would be left to
# init as a zombie until init gets round to it.
stop() {
    local pid=$1 child children
    children=$(ps -o pid= --ppid "$pid" 2>/dev/null || true)
    for child in $children; do kill "$child" 2>/dev/null || true; done
    for child in $children; do
        for _ in $(seq 100); do
            [ -e "/proc/$child" ] || break
            sleep 0.02
        done
    done
    kill "$pid" 2>/dev/null || true
    # A process that takes its time over a clean end (a screen reader saying goodbye to a bus
    # that has gone) is ended outright.
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

cleanup() {
    local status=$? i left
    trap - EXIT TERM INT HUP
    # What the sourcing script keeps of the run, before it goes.
    if declare -F before_cleanup >/dev/null; then before_cleanup || true; fi
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do stop "${pids[i]}"; done
    # Whatever the buses started on their own (nothing should be) goes as well.
    left=$(marked_processes)
    if [ -n "$left" ]; then
        echo "$what: processes left behind, killed:" >&2
        # shellcheck disable=SC2086 # one word a process
        ps -o pid,ppid,args -p $left >&2 || true
        # shellcheck disable=SC2086
        kill -KILL $left 2>/dev/null || true
        [ "$status" -ne 0 ] || status=1
    fi
    rm -rf "$scratch"
    echo "$what: $((SECONDS - started)) s in all" >&2
    exit "$status"
}

# Waits until a file has a first line, or the process that should write it has died.
first_line_of() {
    local file=$1 pid=$2 about=$3
    for _ in $(seq 200); do
        [ -s "$file" ] && head -n 1 "$file" && return 0
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    fail "$about did not start: $(cat "$scratch"/*.log 2>/dev/null)"
}

# Asks a bus whether a name has an owner, without starting a service for it.
has_owner() {
    dbus-send --bus="$1" --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$2" 2>/dev/null | grep -q true
}
wait_for_owner() {
    for _ in $(seq 200); do
        has_owner "$1" "$2" && return 0
        sleep 0.05
    done
    fail "nobody owns $2 on $1: $(cat "$scratch"/*.log 2>/dev/null)"
}

# The X display, on a free display number.
start_xvfb() {
    local number candidates
    if [ -n "${DICORA_XVFB_DISPLAYS:-}" ]; then
        read -r -a candidates <<<"$DICORA_XVFB_DISPLAYS"
    else
        candidates=()
        for _ in $(seq 10); do candidates+=("$((900 + RANDOM % 90))"); done
    fi
    display=
    for number in "${candidates[@]}"; do
        [ -e "/tmp/.X$number-lock" ] && continue
        # -noreset: a server that resets when its last client leaves refuses connections for a
        # moment on a busy machine.
        "${base_env[@]}" Xvfb ":$number" -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp \
            3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
        pids+=($!)
        for _ in $(seq 200); do
            [ -s "$scratch/display" ] && break
            kill -0 "${pids[-1]}" 2>/dev/null || break
            sleep 0.05
        done
        if [ -s "$scratch/display" ]; then
            display=:$number
            break
        fi
        stop "${pids[-1]}"
        unset 'pids[-1]'
    done
    [ -n "$display" ] ||
        fail "no Xvfb started on any of :${candidates[*]}: $(cat "$scratch/xvfb.log")"
    base_env+=(DISPLAY="$display")
}

# A Wayland compositor with no screen and no input device: weston's headless back end with its
# software renderer, drawing into memory, listening on a socket of the private runtime folder.
# Weston runs as root as well; a run where it cannot start is skipped, with weston's words.
# --debug lets weston-screenshooter take pictures of it.
start_weston() {
    local socket=wayland-dicora
    "${base_env[@]}" weston --backend=headless-backend.so --use-pixman --width=1024 \
        --height=768 --no-config --idle-time=0 --socket="$socket" --debug \
        --log="$scratch/weston.log" >"$scratch/weston.out" 2>&1 &
    pids+=($!)
    for _ in $(seq 200); do
        [ -S "$runtime/$socket" ] && grep -q "launching '.*weston-desktop-shell'" \
            "$scratch/weston.log" 2>/dev/null && break
        kill -0 "${pids[-1]}" 2>/dev/null || break
        sleep 0.05
    done
    if ! kill -0 "${pids[-1]}" 2>/dev/null || [ ! -S "$runtime/$socket" ]; then
        skip "weston cannot start here: $(tail -n 5 "$scratch/weston.log" "$scratch/weston.out" \
            2>/dev/null)"
    fi
    display=$socket
    base_env+=(WAYLAND_DISPLAY="$socket")
}

# Whether a plugin of Qt's platforms is installed, wherever this Qt keeps its plugins.
qt_plugin_present() {
    local folder
    for folder in /usr/lib/*/qt6/plugins/platforms /usr/lib/qt6/plugins/platforms; do
        [ -e "$folder/$1" ] && return 0
    done
    return 1
}

start_desktop() {
    local tool
    for tool in dbus-daemon dbus-send timeout; do
        command -v "$tool" >/dev/null || skip "$tool is missing"
    done
    if [ ! -x "$launcher" ] || [ ! -x "$registryd" ]; then skip "at-spi2-core is missing"; fi
    if [ "$platform" = wayland ]; then
        command -v weston >/dev/null || skip "weston is missing"
        qt_plugin_present libqwayland-generic.so || skip "Qt's Wayland plugin is missing"
    else
        command -v Xvfb >/dev/null || skip "Xvfb is missing"
    fi

    # A run killed outright (ctest kills a test that runs out of time with SIGKILL, which no
    # trap sees) leaves its scratch folder; the next run removes it once its runner is gone.
    for stale in /tmp/dicora-a11y.*/runner.pid; do
        if [ -f "$stale" ] && ! kill -0 "$(cat "$stale")" 2>/dev/null; then
            rm -rf "$(dirname "$stale")"
        fi
    done
    scratch=$(mktemp -d /tmp/dicora-a11y.XXXXXX)
    echo $$ >"$scratch/runner.pid"
    # Every process of the run carries this mark, so that the clean-up can prove none is
    # left, also of those the buses start by themselves.
    mark=DICORA_A11Y_RUN=$scratch
    pids=() # started by this script, stopped in the reverse order
    trap cleanup EXIT
    trap 'exit 143' TERM INT HUP

    home=$scratch/home
    runtime=$scratch/runtime
    mkdir -p "$home" "$runtime" "$scratch/game" "$scratch/bus" "$home/.config/speech-dispatcher"
    chmod 700 "$runtime"
    # No speech server: a screen reader's client would start one of its own, which plays to no
    # sound card and may hold the reader up; what it would say is in the reader's log all the
    # same.
    echo DisableAutoSpawn >"$home/.config/speech-dispatcher/speechd.conf"
    # Every process starts from this environment alone, whatever the caller's (ctest runs the
    # suite with the offscreen platform).
    base_env=(env -i "$mark" HOME="$home" XDG_RUNTIME_DIR="$runtime" PATH=/usr/bin:/bin
        LANG=C.UTF-8 GSETTINGS_BACKEND=memory)

    if [ "$platform" = wayland ]; then start_weston; else start_xvfb; fi

    # The session bus, private to this run and a child of this script (no --fork), listening
    # in the scratch folder.
    "${base_env[@]}" dbus-daemon --session --nofork --nosyslog --address="unix:dir=$scratch/bus" \
        --print-address=3 3>"$scratch/session-bus" >"$scratch/dbus.log" 2>&1 &
    pids+=($!)
    session_bus=$(first_line_of "$scratch/session-bus" "${pids[-1]}" "the session bus")
    base_env+=(DBUS_SESSION_BUS_ADDRESS="$session_bus")

    # The accessibility bus: the launcher starts its own bus daemon at once and answers for
    # org.a11y.Bus on the session bus, where Qt and the client ask for its address.
    "${base_env[@]}" "$launcher" --launch-immediately >"$scratch/launcher.log" 2>&1 &
    pids+=($!)
    wait_for_owner "$session_bus" org.a11y.Bus
    a11y_bus=$(dbus-send --bus="$session_bus" --print-reply=literal --dest=org.a11y.Bus \
        /org/a11y/bus org.a11y.Bus.GetAddress | tr -d ' ')
    [ -n "$a11y_bus" ] || fail "the accessibility bus has no address"

    # The registry, started here rather than by the bus on the first call, so that it is this
    # script's child and stops with it; it must be up before the game embeds itself.
    "${base_env[@]}" AT_SPI_BUS_ADDRESS="$a11y_bus" "$registryd" >"$scratch/registryd.log" 2>&1 &
    pids+=($!)
    wait_for_owner "$a11y_bus" org.a11y.atspi.Registry
}

# The game, copied so that it saves beside itself in the scratch folder (a build configured to
# save in the data folder saves in the empty home instead), with Qt's bridge always on.
start_game() {
    local game_built=$1
    [ -x "$game_built" ] || fail "no game at $game_built"
    cp "$game_built" "$scratch/game/dicora"
    (cd "$scratch/game" && exec "${base_env[@]}" "${game_env[@]}" QT_QPA_PLATFORM="$platform" \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ./dicora --zoom 100 >"$scratch/game.log" 2>&1) &
    pids+=($!)
    game=${pids[-1]}
}
