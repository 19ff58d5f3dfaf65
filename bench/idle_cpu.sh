#!/bin/sh
# CPU the game takes while a screen waits for a touch, in a real window under Xvfb on Mesa's GL.
# Usage: bench/idle_cpu.sh [PROGRAM] [SECONDS] [MODE...]   (defaults: build/princess, 10, home normal easy)
# Prints, per mode, the share of one core spent (user + system, from /proc) over SECONDS after a settle.
# IDLE_CPU_DISPLAY=:N picks the Xvfb display number (default: one drawn from the process id).
set -eu
program=${1:-build/princess}
seconds=${2:-10}
shift 2 2>/dev/null || shift $#
modes=${*:-home normal easy}
settle=4
ticks=$(getconf CLK_TCK)
display=${IDLE_CPU_DISPLAY:-:$((90 + $$ % 100))}
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
Xvfb "$display" -screen 0 1600x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
for mode in $modes; do
    DISPLAY=$display "$program" --window --size 1334x750 --offline --seed 1 --writable "$work/$mode" \
        --start "$mode" >/dev/null 2>&1 &
    game=$!
    sleep "$settle"
    before=$(cpu_ticks "$game")
    sleep "$seconds"
    after=$(cpu_ticks "$game")
    kill "$game"
    wait "$game" 2>/dev/null || true
    echo "$mode: $(echo "($after - $before) * 100 / ($ticks * $seconds)" | bc -l | xargs printf '%.1f') % of a core"
done
