#!/usr/bin/env bash
# Installs what building, playing and testing Zidolom needs on Debian 12,
# skipping packages that are already there.
set -euo pipefail

packages=(
    build-essential cmake pkg-config python3
    qt6-base-dev qt6-multimedia-dev libgl-dev libopenal-dev
    libgtest-dev libgmock-dev libbenchmark-dev clang-format nlohmann-json3-dev
    # Real windows and sound for the end-to-end and cue tests.
    xvfb xauth xdotool imagemagick x11-utils openbox
    # The game under a Wayland compositor, headless.
    weston qt6-wayland
    pulseaudio pulseaudio-utils sox libpulse0
    # A window manager on the private desktop of the window benchmarks.
    openbox
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
