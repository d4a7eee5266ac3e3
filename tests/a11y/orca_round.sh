#!/usr/bin/env bash

# SPDX-FileCopyrightText: The 骰局 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What Orca says through a fresh game's first round played with the keyboard alone: the
# private desktop of desktop.sh, Orca on it with its debug log, and the keys a player presses
# (xdotool): the number of gamblers in the dialog, 開始, a $1000 chip, 大, 開骰, each speech
# closed. Each key waits for what Orca says to it, so the round goes at Orca's pace. Prints
# what Orca spoke, one utterance a line, as its log has it; there is no sound.
#   orca_round.sh <the built game> [gamblers, 0 to 3: 1] [where to keep Orca's whole log]
# Not a test of the suite: Orca and xdotool are no build dependencies (apt-get install orca
# xdotool). About 30 seconds.
set -euo pipefail
game_built=$(realpath "$1")
people=${2:-1}
keep_log=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
what="orca round"
skip_hint="apt-get install orca xdotool"
# shellcheck source-path=SCRIPTDIR source=desktop.sh
. "$here/desktop.sh"

for tool in orca xdotool; do command -v "$tool" >/dev/null || skip "$tool is missing"; done
[[ $people =~ ^[0-3]$ ]] || fail "the number of gamblers is 0 to 3, not $people"
start_desktop
log=$scratch/orca.log
before_cleanup() { [ -z "$keep_log" ] || cp "$log" "$keep_log"; }

# Orca writes its debug log in blocks; opened line-buffered it can be read as it speaks. No
# speech server answers here (speech-dispatcher is not started), which Orca logs and goes on:
# what it would say is in the log all the same.
"${base_env[@]}" /usr/bin/python3 -c '
import builtins, runpy, sys
log, plain_open = sys.argv[1], builtins.open
def line_buffered(file, mode="r", *args, **kwargs):
    if file == log:
        return plain_open(file, mode, buffering=1, encoding="utf-8")
    return plain_open(file, mode, *args, **kwargs)
builtins.open = line_buffered
sys.argv = ["orca", "--debug-file=" + log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
' "$log" >"$scratch/orca.out" 2>&1 &
pids+=($!)

# What Orca has said, one utterance a line ("SPEECH OUTPUT: '…'" and the lines it goes on to).
spoken() {
    [ -s "$log" ] || return 0
    /usr/bin/python3 - "$log" <<'PY'
import re, sys
text = open(sys.argv[1], encoding="utf-8", errors="replace").read()
for said in re.findall(r"SPEECH OUTPUT: '(.*?)' ?\{", text, re.S):
    print(re.sub(r"\n {18}", "\n", said).replace("\n", " / "))
PY
}
said_count() { spoken | wc -l; }
# Waits until Orca has said something matching the pattern (a grep -E one) after the first
# `from` utterances.
wait_for_speech() {
    local from=$1 pattern=$2 seconds=${3:-20}
    for _ in $(seq $((seconds * 10))); do
        spoken | tail -n +$((from + 1)) | grep -qE "$pattern" && return 0
        sleep 0.1
    done
    fail "Orca did not say /$pattern/ within $seconds s; it said: $(spoken | tail -n +$((from + 1)))"
}
# Presses a key and waits until Orca has said the pattern.
key() {
    local from
    from=$(said_count)
    DISPLAY=$display xdotool key --clearmodifiers "$1"
    wait_for_speech "$from" "$2" "${3:-20}"
}
# Presses Tab until Orca names the control.
tab_to() {
    for _ in $(seq 30); do
        spoken | tail -n 1 | grep -qF "$1 push button" && return 0
        key Tab "push button"
    done
    fail "Tab never reached $1"
}
# No window manager: the window the game opens gets the keyboard's focus from here.
focus_window() {
    local window
    for _ in $(seq 100); do
        window=$(DISPLAY=$display xdotool search --name "^$1\$" 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || fail "no window $1"
    DISPLAY=$display xdotool windowfocus "$window"
}

wait_for_speech 0 "^Screen reader on"
start_game "$game_built"
from=$(said_count)
focus_window "請於800X600的解像度下執行"
wait_for_speech "$from" "陪賭人數 scroll bar"
for _ in $(seq $((3 - people))); do key Left "^[0-6]$"; done
key Tab "確定 push button"
from=$(said_count)
DISPLAY=$display xdotool key space
focus_window "骰局 V1.0"
wait_for_speech "$from" "開始 push button"
key space "^電腦下注完畢：" 30
tab_to "\$1000籌碼"
key space "^space"
tab_to 大
key space "^space"
tab_to 開骰
if [ "$people" -eq 0 ]; then
    key space "^總金 " 30
else
    key space "notification 對話" 30
    for ((seat = 1; seat < people; seat++)); do key space "notification 對話"; done
    key space "^總金 "
fi
sleep 1 # what follows the total, if anything
spoken
echo "orca round: a round with $people gambler(s) spoken by Orca on $display" >&2
