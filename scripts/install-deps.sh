#!/usr/bin/env bash
# Installs what building, playing and testing Zidolom needs on Debian 12,
# skipping packages that are already there.
set -euo pipefail

packages=(
    build-essential cmake pkg-config python3
    # The players' own locale (hr_HR.UTF-8) is built from these for the tests.
    locales
    qt6-base-dev libgl-dev libopenal-dev libsndfile1-dev libasound2-dev libxcb1-dev
    # Qt's own texts in Croatian: the name prompt's buttons, a text field's menu.
    qt6-translations-l10n
    # Films of a replay: FFmpeg's libraries (the GIF's palette through libavfilter),
    # and the ffmpeg and ffprobe commands the tests and benchmark read films with.
    libavformat-dev libavcodec-dev libavfilter-dev libswscale-dev libswresample-dev ffmpeg
    libgtest-dev libgmock-dev libbenchmark-dev clang-format nlohmann-json3-dev
    # The script fuzzer: clang with its libFuzzer and sanitizer runtimes.
    clang libclang-rt-14-dev
    # Real windows and sound for the end-to-end and cue tests: a window manager,
    # a panel with a taskbar, and OCR to read what the windows say.
    xvfb xauth xdotool imagemagick x11-utils openbox tint2 wmctrl
    tesseract-ocr tesseract-ocr-hrv
    # Installing and packaging: the desktop's validators and what CPack's DEB needs.
    desktop-file-utils appstream dpkg-dev file lintian
    # hardening-check, which reads the protections a build has.
    devscripts
    # The game under a Wayland compositor, headless.
    weston qt6-wayland
    pulseaudio pulseaudio-utils sox libpulse0
    # GNU time, for the benchmarks' peak-memory figures.
    time
    # The Qt-free part built for Windows and run under Wine, and built against
    # LLVM's C++ library (macOS's); GoogleTest is built from its sources for each.
    g++-mingw-w64-x86-64-posix wine64 libc++-dev libc++abi-dev googletest
    # The game in a browser: the core compiled to WebAssembly (emscripten's
    # optimiser needs acorn), and a real headless browser to test the page in.
    emscripten node-acorn nodejs chromium chromium-driver python3-selenium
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
