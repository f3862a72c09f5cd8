#!/usr/bin/env bash
# Builds the game and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
dir=$(bash "$root/scripts/build.sh" | tail -n 1)
exec "$dir/zerla"
