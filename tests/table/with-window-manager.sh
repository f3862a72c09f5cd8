#!/usr/bin/env bash
# Runs a program on an X server of its own, of the given screen size, with openbox managing the windows as a
# desktop does: it frames, maximises and restores them, and answers in its own time. Needs no display.
# Usage: with-window-manager.sh WIDTHxHEIGHT program [arguments...]
set -euo pipefail
size=$1
shift
if [ -z "${ZERLA_WINDOW_MANAGER_UP:-}" ]; then
    export ZERLA_WINDOW_MANAGER_UP=1
    exec xvfb-run -a -s "-screen 0 ${size}x24" "$0" "$size" "$@"
fi

signal=$(mktemp -d)
openbox --sm-disable --startup "touch $signal/up" 2>/dev/null &
wm=$!
trap 'kill "$wm" 2>/dev/null || true; wait "$wm" 2>/dev/null || true; rm -rf "$signal"' EXIT
for _ in $(seq 200); do
    [ -e "$signal/up" ] && break
    sleep 0.05
done
[ -e "$signal/up" ] || { echo "openbox did not start" >&2; exit 1; }
"$@"
