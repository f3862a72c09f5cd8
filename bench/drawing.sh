#!/usr/bin/env bash
# The drawing figures on a real X server: Xvfb with openbox, at 1920x1080 and at 3840x2160.
#   bash bench/drawing.sh [build folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
display=:${ZERLA_BENCH_DISPLAY:-71}
# Where there is no sound device SDL opens none by itself: its dummy driver stands in, so the card sound plays.
if [ -z "${SDL_AUDIODRIVER:-}" ] && [ ! -e /dev/snd ] && [ -z "${PULSE_SERVER:-}" ]; then export SDL_AUDIODRIVER=dummy; fi

for size in 1920x1080 3840x2160; do
    echo "== $size"
    Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp &
    xvfb=$!
    sleep 1
    DISPLAY=$display openbox &
    wm=$!
    sleep 1
    export DISPLAY=$display QT_QPA_PLATFORM=xcb
    "$build/zerla_bench" drawing
    "$build/zerla_bench" hands
    "$build/zerla_bench" hands music
    for run in 1 2 3 4 5; do "$build/zerla_bench" launch "$(date +%s%N)"; done
    kill "$wm" "$xvfb"
    wait "$wm" "$xvfb" 2>/dev/null || true
done
