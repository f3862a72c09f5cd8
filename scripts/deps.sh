#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test; only those missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-svg-dev libqt6svg6 libfontconfig-dev
    # The start-up window has the X server read its shared picture memory ahead (MIT-SHM, X-Resource).
    libxcb1-dev libxcb-shm0-dev libxcb-res0-dev
    libsdl2-dev libsdl2-mixer-dev
    # The songs are voiced by FluidSynth, into SDL2_mixer's music stream, with the small TimGM6mb General MIDI
    # soundfont, which the game names by its path.
    libfluidsynth-dev timgm6mb-soundfont
    # The cards, the banner and the texts are drawn with the DejaVu fonts.
    fonts-dejavu-core
    libgtest-dev
    # Headless window tests: a real X server as well as Qt's offscreen platform, and a window manager on it.
    xvfb xauth openbox
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
