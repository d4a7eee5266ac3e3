#!/usr/bin/env bash

# SPDX-FileCopyrightText: The 骰局 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The built program's command line, run as a player runs it, with no display at all: what it
# prints on which stream and its exit status, a case a line. The program is copied into a
# scratch folder on the PATH, so that it is started as "dicora", as when installed.
#   check_command_line.sh <the built game>
set -uo pipefail
game_built=$(realpath "$1")
scratch=$(mktemp -d /tmp/dicora-cli.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/bin" "$scratch/home"
cp "$game_built" "$scratch/bin/dicora"
failures=0

# Whether a stream's text holds what is wanted: nothing at all when nothing is.
holds() {
    if [ -z "$2" ]; then [ -z "$1" ]; else [[ $1 == *"$2"* ]]; fi
}

# One case: the command (words, the first started through the PATH), the exit status, and a
# text that standard output and one that standard error must hold ("" for nothing at all).
check() {
    local status=$1 want_out=$2 want_err=$3
    shift 3
    local got
    (cd "$scratch" && env -i HOME="$scratch/home" PATH="$scratch/bin:/usr/bin:/bin" \
        LANG=C.UTF-8 timeout 20 "$@" >"$scratch/out" 2>"$scratch/err")
    got=$?
    local out err ok=yes
    out=$(cat "$scratch/out")
    err=$(cat "$scratch/err")
    [ "$got" -eq "$status" ] || ok=no
    holds "$out" "$want_out" || ok=no
    holds "$err" "$want_err" || ok=no
    printf '%-4s %-40s exit %s\n' "$ok" "$*" "$got"
    sed 's/^/       out: /' "$scratch/out"
    sed 's/^/       err: /' "$scratch/err"
    if [ "$ok" = no ]; then
        echo "       expected exit $status, out holding '$want_out', err holding '$want_err'"
        failures=$((failures + 1))
    fi
}

check 0 "Usage: dicora [options]" "" dicora --help
check 0 "-v, --version" "" dicora -h
check 0 "骰局 (dicora) " "" dicora --version
check 2 "" "dicora: Unknown option 'zoo'." dicora --zoo
check 2 "" "Try 'dicora --help' for the options." dicora --zoo
check 2 "" "dicora: unexpected argument 'x'." dicora x
check 1 "" "no display found; start it on a desktop, or on a virtual display as:
  xvfb-run -a dicora" dicora
check 1 "" "xvfb-run -a ./bin/dicora -reverse" ./bin/dicora -reverse
check 0 "--zoom <PERCENT>" "" dicora --help
check 2 "" "dicora: --zoom takes a whole percent from 100 to 400, not '50'" dicora --zoom 50
check 2 "" "dicora: --zoom takes a whole percent from 100 to 400, not 'big'" dicora --zoom big
check 2 "" "dicora: Missing value after '--zoom'." dicora --zoom
check 1 "" "xvfb-run -a dicora --zoom 150" dicora --zoom 150

if [ "$failures" -ne 0 ]; then
    echo "command line: $failures cases failed"
    exit 1
fi
echo "command line: every case answered as expected"
