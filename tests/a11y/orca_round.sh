#!/usr/bin/env bash

# SPDX-FileCopyrightText: The 骰局 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A game played by ear with Orca and the keyboard alone: the private desktop of desktop.sh, Orca
# on it with its debug log, and the keys a player presses (xdotool). Three gamblers, two whole
# rounds, help opened and closed with Escape, a listing, the on-demand keys; then the game is
# started again and resumed, and its total must be told at once. After each key what Orca says
# is checked. Each key waits for what Orca says to it, so the game goes at Orca's pace. There is
# no sound: no speech server runs, and what Orca would say is in its log all the same.
#   orca_round.sh <the built game> [where to keep Orca's whole log]
# Prints the transcript: each key, then what Orca said to it, one utterance a line. About a
# minute and a half; skipped (77) when Orca, xdotool or the desktop's parts are missing.
set -euo pipefail
game_built=$(realpath "$1")
keep_log=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
what="orca game"
skip_hint="scripts/install-deps installs it"
# shellcheck source-path=SCRIPTDIR source=desktop.sh
. "$here/desktop.sh"

for tool in orca xdotool; do command -v "$tool" >/dev/null || skip "$tool is missing"; done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is missing"
start_desktop
log=$scratch/orca.log
transcript=$scratch/transcript
: >"$transcript"
before_cleanup() {
    [ -z "$keep_log" ] || cp "$log" "$keep_log"
    [ ! -s "$transcript" ] || cat "$transcript"
}

# Orca refuses to start beside another Orca of the same user, which it looks for with pgrep
# across the whole machine (another desktop's, another run's); on this private desktop it is
# alone, and is shown a pgrep that finds none.
mkdir -p "$scratch/orca-bin"
printf '#!/bin/sh\nexit 1\n' >"$scratch/orca-bin/pgrep"
chmod +x "$scratch/orca-bin/pgrep"
# Orca writes its debug log in blocks; opened line-buffered it can be read as it speaks.
"${base_env[@]}" PATH="$scratch/orca-bin:/usr/bin:/bin" /usr/bin/python3 -c '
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
orca=${pids[-1]}

# What Orca has said, one utterance a line. Its log has every utterance as "SPEECH OUTPUT: '…'"
# followed by the voice ("{…}"), "None" or a list ("[{…}]"), or by nothing; an utterance of
# several lines goes on in lines indented by 18 spaces.
spoken() {
    [ -s "$log" ] || return 0
    /usr/bin/python3 - "$log" <<'PY'
import re, sys
text = open(sys.argv[1], encoding="utf-8", errors="replace").read()
ends = r"'(?:\s?(?:\{|None|\[)|[ \t]*(?=\n(?! {18})|\Z))"
for said in re.findall(r"SPEECH OUTPUT: '(.*?)" + ends, text, re.S):
    print(re.sub(r"\n {18}", "\n", said).replace("\n", " / "))
PY
}
said_count() { spoken | wc -l; }
# Waits until Orca has said something matching the pattern (a grep -E one) after the first
# `from` utterances.
wait_for_speech() {
    local from=$1 pattern=$2 seconds=${3:-20}
    for _ in $(seq $((seconds * 10))); do
        spoken | tail -n +$((from + 1)) | grep -qE -- "$pattern" && return 0
        kill -0 "$orca" 2>/dev/null || fail "Orca has stopped: $(tail -n 5 "$scratch/orca.out")"
        sleep 0.1
    done
    fail "Orca did not say /$pattern/ within $seconds s; it said: $(spoken | tail -n +$((from + 1)))"
}
# What Orca said since the last key, into the transcript.
noted=0
note_speech() {
    local now
    now=$(said_count)
    spoken | tail -n +$((noted + 1)) | head -n $((now - noted)) | sed 's/^/    /' >>"$transcript"
    noted=$now
}
# Presses a key.
press() {
    note_speech
    echo "[$1]" >>"$transcript"
    DISPLAY=$display xdotool key --clearmodifiers "$1"
}
# Presses a key and waits until Orca has said the pattern.
key() {
    local from
    from=$(said_count)
    press "$1"
    wait_for_speech "$from" "$2" "${3:-20}"
}
# No window manager: the window the game opens gets the keyboard's focus from here, once it is
# on the screen (before that X refuses the focus: BadMatch).
focus_window() {
    local window
    for _ in $(seq 100); do
        window=$(DISPLAY=$display xdotool search --onlyvisible --name "^$1\$" 2>/dev/null |
            head -n 1 || true)
        if [ -n "$window" ] && DISPLAY=$display xdotool windowfocus "$window" 2>/dev/null; then
            return 0
        fi
        sleep 0.1
    done
    fail "no window $1 to focus"
}
# Opens the table and waits until Orca has said it and the total.
open_table() {
    local from=$1 total=$2
    focus_window "骰局 V1.0"
    wait_for_speech "$from" "開始 push button"
    wait_for_speech "$from" "^總金 \\\$$total\.?\$"
}

amount='\$[0-9]+'
dice='[一二三四五六] [一二三四五六] [一二三四五六]'
speech='電腦說話中： [^ ]+：'

# The closing of each gambler's speech, the last one followed by the end of the round: the
# result, the total, and the focus back on 開始.
play_out() {
    local seat
    for seat in 1 2; do key space "^[^ ]+： /"; done
    key space "^你(賺|輸)了$amount 總金 $amount 本局完結，可按開始"
}

# A round with the smallest bet: $100 on 大, by the keys that go straight there.
round() {
    key space "^([^ ]+買『[^』]+』 ＄[0-9]+ ){3}電腦下注完畢：" 40
    key c '^\$100籌碼 X[0-9]+ push button'
    key space "^手上 \\\$100\.?\$"
    key x '^\$1000籌碼 X[0-9]+ push button'
    key space "^手上 \\\$1100\.?\$"
    key shift+F10 "^手上 \\\$100\.?\$"
    key b '^大( .+)? push button'
    key space "^玩家買『大』 ＄100\.?\$"
    key F2 "^總金 $amount，手上 \\\$0，玩家買『大』 ＄100，下注時間\.?\$"
    key F4 "^([^ ]+(買『.+』 ＄[0-9]+|未下注)，身家 ＄[0-9]+；?){3}\.?\$"
    key k "^開骰 push button"
    key space "^開骰中\.?\$"
    wait_for_speech "$(said_count)" "^$dice $speech" 30
    key F3 "^$dice\.?\$"
    play_out
}

wait_for_speech 0 "^Screen reader on"
start_game "$game_built"
from=$(said_count)
focus_window "請於800X600的解像度下執行"
wait_for_speech "$from" "陪賭人數 scroll bar 3"
key Tab "確定 push button"
from=$(said_count)
press space
open_table "$from" 10000
key F2 "^總金 \\\$10000，手上 \\\$0，未下注，可按開始\.?\$"
key F3 "^未開過骰\.?\$"
round
key F5 "^你(賺|輸)了$amount 總金 $amount 本局完結，可按開始\.?\$"
key F6 "^[^ ]+： /"

# The second round: a refused chip, a listing, help and the arrows on the way.
key space "^([^ ]+買『[^』]+』 ＄[0-9]+ ){3}電腦下注完畢：" 40
key z '^\$10000籌碼 X0( push button)?\.?$'
key space "^沒有\\\$10000籌碼\.?\$"
key Left "^圍六( .+)? push button"
key Down "^已到最下\.?\$"
key k "^開骰 push button"
key Down "^各人身家 push button"
key space "^alert 骰局"
# With no window manager the table gets the keyboard back from here when a box or help closes.
from=$(said_count)
press Escape
focus_window "骰局 V1.0"
wait_for_speech "$from" "各人身家 push button"
key ctrl+4 "^圍四( .+)? push button"
key Right "^說明 push button"
from=$(said_count)
press space
focus_window "骰局之說明"
wait_for_speech "$from" "骰局之說明 dialog"
from=$(said_count)
press Escape
focus_window "骰局 V1.0"
wait_for_speech "$from" "說明 push button"
key c '^\$100籌碼 X[0-9]+ push button'
key space "^手上 \\\$100\.?\$"
key s '^小( .+)? push button'
key space "^玩家買『小』 ＄100\.?\$"
key k "^開骰 push button"
key space "^開骰中\.?\$"
wait_for_speech "$(said_count)" "^$dice $speech" 30
play_out
note_speech
total=$(spoken | grep -oE "總金 \\\$[0-9]+ 本局完結" | tail -n 1 | grep -oE "[0-9]+" | head -n 1)
[ -n "$total" ] || fail "no total was told"

# The game started again resumes the save, and tells its total at once.
stop "$game"
unset 'pids[-1]'
from=$(said_count)
start_game "$game_built"
focus_window "骰局"
wait_for_speech "$from" "載入進度嗎"
from=$(said_count)
press Return
open_table "$from" "$total"
note_speech
echo "orca game: two rounds and a resumed game spoken by Orca on $display" >&2
