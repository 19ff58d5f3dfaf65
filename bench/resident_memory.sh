#!/bin/sh
# Resident memory of the game while a screen runs headless, and its peak since start (from /proc).
# Usage: bench/resident_memory.sh [PROGRAM] [SECONDS] [MODE...]
#        (defaults: build/princess, 3, every start mode but the loading screen)
# Prints, per mode, the resident set once the mode has run SECONDS of game time, and the high-water
# mark since start, in MB.
set -eu
program=${1:-build/princess}
seconds=${2:-3}
shift 2 2>/dev/null || shift $#
modes=${*:-$("$program" --help | sed -n 's/^Start modes[^:]*: //p' | tr ' ' '\n' | grep -v '^loading$')}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status_mb() { awk -v key="$2:" '$1 == key {printf "%.0f", $2 / 1024}' "/proc/$1/status"; }
for mode in $modes; do
    # Commands come through a pipe as they are written, so the game waits in the mode to be measured.
    mkfifo "$work/commands"
    "$program" --headless --size 1334x750 --offline --seed 1 --writable "$work/$mode" --start "$mode" \
        --script - <"$work/commands" >"$work/out" 2>&1 &
    game=$!
    exec 3>"$work/commands"
    echo "wait $seconds" >&3
    echo "dump $work/dump.json" >&3
    while [ ! -s "$work/dump.json" ]; do sleep 0.2; done
    sleep 0.5
    echo "$mode: resident $(status_mb "$game" VmRSS) MB, peak $(status_mb "$game" VmHWM) MB"
    echo quit >&3
    exec 3>&-
    wait "$game" 2>/dev/null || true
    rm -f "$work/commands" "$work/dump.json"
done
