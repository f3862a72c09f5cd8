#!/usr/bin/env bash
# Launch to first window drawn, the median of 7 runs, of the real program under Xvfb and openbox at 1920x1080 with
# the settings beside it (music on unless they say otherwise). Run by hand from the worktree after a build:
#   bash bench/launch_time.sh [BUILD_FOLDER]
set -euo pipefail
build=${1:-build}
program=$(realpath "$build/zerla")
probe=$(realpath "$build/zerla_first_window")
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $openbox $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
# Where there is no sound device SDL opens none by itself: its dummy driver stands in, so that music plays.
if [ -z "${SDL_AUDIODRIVER:-}" ] && [ ! -e /dev/snd ] && [ -z "${PULSE_SERVER:-}" ]; then export SDL_AUDIODRIVER=dummy; fi
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
openbox=$!
sleep 1
times=()
for _ in $(seq 7); do
    times+=("$("$probe" "$program" 2>/dev/null)")
    sleep 0.5
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 4p)
# Line 2 of the settings is the music choice: 0 is "None".
music=$(sed -n 2p "$(dirname "$program")/Config.vrl" 2>/dev/null | tr -d ' \r')
if [ "${music:-0}" = "0" ]; then goal="goal under 120 ms, music off"; else goal="goal under 150 ms, music on"; fi
echo "launch to first window drawn: ${median} ms, median of 7 (${times[*]}) (${goal})"
