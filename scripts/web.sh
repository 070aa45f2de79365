#!/usr/bin/env bash
# Builds the game for a browser into build-web/site/ (a static page: HTML,
# CSS, JavaScript and WebAssembly) and serves that folder on
# http://127.0.0.1:8080/, or on the port --port names. --build-only builds
# without serving. Installs what is missing first. ZIDOLOM_WERROR=ON stops the
# build on a warning, as the test command asks.
set -euo pipefail
cd "$(dirname "$0")/.."

port=8080
serve=1
while [ $# -gt 0 ]; do
    case "$1" in
        --port)
            [ $# -ge 2 ] || { echo "web.sh: --port needs a number" >&2; exit 2; }
            port="$2"
            shift 2
            ;;
        --build-only)
            serve=0
            shift
            ;;
        -h | --help)
            echo "Usage: scripts/web.sh [--port N] [--build-only]"
            exit 0
            ;;
        *)
            echo "web.sh: unknown option $1 (see --help)" >&2
            exit 2
            ;;
    esac
done
case "$port" in
    '' | *[!0-9]*) echo "web.sh: --port needs a number, got '$port'" >&2; exit 2 ;;
esac

scripts/install-deps.sh
# emscripten's optimiser finds Debian's acorn only there.
export NODE_PATH=/usr/share/nodejs
# The desktop build gives the playfield's pictures as its window paints them,
# and the zidolom-sim the browser build's must answer as.
[ -f build/CMakeCache.txt ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target web-pictures zidolom-sim
# The page's tests compare it with the desktop window, where the desktop build has tests.
desktop_playfield=
if grep -q '^BUILD_TESTING:BOOL=ON' build/CMakeCache.txt; then
    cmake --build build -j"$(nproc)" --target desktop_playfield
    desktop_playfield="$PWD/build/desktop_playfield"
fi
emcmake cmake -S . -B build-web -DZIDOLOM_GUI=OFF -DBUILD_TESTING=ON -DCMAKE_BUILD_TYPE=Release \
    -Dnlohmann_json_DIR="$PWD/cmake/web" -DZIDOLOM_BUILD_MACHINE_SIM="$PWD/build/zidolom-sim" \
    -DZIDOLOM_WEB_PICTURES="$PWD/build/web-pictures" -DZIDOLOM_DESKTOP_PLAYFIELD="$desktop_playfield" \
    -DZIDOLOM_WERROR="${ZIDOLOM_WERROR:-OFF}" >/dev/null
cmake --build build-web -j"$(nproc)"

[ "$serve" -eq 1 ] || exit 0
echo "Zidolom: http://127.0.0.1:$port/"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site
