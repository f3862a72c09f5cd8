#!/usr/bin/env bash
# Configures and builds into build/ (or build-sanitize/ with --sanitize). Used by play.sh and test.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

dir="$root/build"
options=()
if [ "${1:-}" = "--sanitize" ]; then
    dir="$root/build-sanitize"
    options+=(-DZERLA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
fi
cmake -S "$root" -B "$dir" -G Ninja "${options[@]}" >&2
cmake --build "$dir" --parallel >&2
echo "$dir"
