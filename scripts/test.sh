#!/usr/bin/env bash
# Builds the game and runs every test. With --sanitize: under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
dir=$(bash "$root/scripts/build.sh" "$@" | tail -n 1)
cd "$dir"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
