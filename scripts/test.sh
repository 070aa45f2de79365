#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: unit,
# simulator scripts, Qt (headless), sound and real-window tests, then the
# Qt-free unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

cmake -S . -B build-sanitize -DZIDOLOM_UNIT_ONLY=ON -DZIDOLOM_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
cmake --build build-sanitize -j"$jobs"
(cd build-sanitize && ctest --output-on-failure -j"$jobs")
