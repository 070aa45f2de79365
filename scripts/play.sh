#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DZIDOLOM_BENCHMARKS=OFF
cmake --build build -j"$(nproc)" --target zidolom
exec build/zidolom
