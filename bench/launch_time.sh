#!/usr/bin/env bash
# Launch to first window drawn, the median of 7 runs, of the real program under Xvfb and openbox at 1920x1080: with
# music on and with music off, beside a bare Qt window (the floor of any launch on this machine). The settings file
# beside the program is changed for the runs and put back. Run by hand from the worktree after a build:
#   bash bench/launch_time.sh [BUILD_FOLDER]
set -euo pipefail
build=${1:-build}
program=$(realpath "$build/zerla")
probe=$(realpath "$build/zerla_first_window")
bare=$(realpath "$build/zerla_bare_window")
settings="$(dirname "$program")/Config.vrl"
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
saved=$(mktemp)
had_settings=0
if [ -f "$settings" ]; then cp "$settings" "$saved" && had_settings=1; fi
restore() {
    if [ "$had_settings" = 1 ]; then cp "$saved" "$settings"; else rm -f "$settings"; fi
    rm -f "$saved"
    kill ${openbox:-} $xvfb 2>/dev/null || true
}
trap restore EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
# Where there is no sound device SDL opens none by itself: its dummy driver stands in, so that music plays.
if [ -z "${SDL_AUDIODRIVER:-}" ] && [ ! -e /dev/snd ] && [ -z "${PULSE_SERVER:-}" ]; then export SDL_AUDIODRIVER=dummy; fi
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
openbox=$!
sleep 1

# Prints the median of 7 launches of the command given, and the 7 figures.
median_of_7() {
    local times=()
    for _ in $(seq 7); do
        times+=("$("$probe" "$@" 2>/dev/null)")
        sleep 0.5
    done
    echo "$(printf '%s\n' "${times[@]}" | sort -n | sed -n 4p) ms, median of 7 (${times[*]})"
}

# The settings: rate 2, then the music choice (101 every song in turn, 0 none), then the card size.
printf ' 2 \r\n 101 \r\n 60 \r\n' >"$settings"
echo "launch to first window drawn, music on:  $(median_of_7 "$program") (goal under 150 ms)"
printf ' 2 \r\n 0 \r\n 60 \r\n' >"$settings"
echo "launch to first window drawn, music off: $(median_of_7 "$program") (goal under 120 ms)"
echo "a bare Qt window with a menu bar:        $(median_of_7 "$bare")"
