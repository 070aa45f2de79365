#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: unit,
# simulator scripts, Qt (headless), sound, real-window and packaging tests; then
# the Qt-free unit tests again, built with clang against LLVM's libc++ (the C++
# library macOS has) under AddressSanitizer and UndefinedBehaviorSanitizer
# beside a minute of fuzzing the simulator's script language, and built for
# Windows and run under Wine; and one whole game with the real game built
# under the sanitizers; and the game built for a browser.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

# The tests and the benchmarks, whatever this shared tree was configured with
# before: the benchmarks are run by hand, and built here so they keep compiling.
# A Release build, as packagers and the Debian package build it; every build
# here stops on a warning, which a packager's build does not.
cmake -S . -B build -DBUILD_TESTING=ON -DZIDOLOM_BENCHMARKS=ON -DCMAKE_BUILD_TYPE=Release \
    -DZIDOLOM_WERROR=ON
cmake --build build -j"$jobs"
# Most of these tests wait on windows, games and sound servers rather than the
# processor, so three run for each processor.
(cd build && ctest --output-on-failure -j"$((3 * jobs))")

# The Qt-free part with clang against libc++ (the C++ library macOS has),
# under AddressSanitizer and UndefinedBehaviorSanitizer, with the script
# fuzzer: every unit test and tests/sim script, and a minute of fuzzing the
# simulator's script language beside them. GoogleTest is built alongside,
# since Debian's is built for libstdc++; a finding is left in
# build-clang/tests/fuzz/fuzzing/findings.
cmake -S . -B build-clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-stdlib=libc++ \
    -DZIDOLOM_GUI=OFF -DZIDOLOM_SANITIZE=ON -DZIDOLOM_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZIDOLOM_GTEST_SOURCE=/usr/src/googletest -DZIDOLOM_WERROR=ON
cmake --build build-clang -j"$jobs"
(cd build-clang && ctest --output-on-failure -j"$jobs")

# The Qt-free part for Windows: cross-built with MinGW-w64, its unit tests run
# under Wine in a prefix of the build's own, and every tests/sim script through
# zidolom-sim.exe answering byte for byte what build/zidolom-sim answers.
cmake -S . -B build-mingw -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DZIDOLOM_GUI=OFF \
    -DZIDOLOM_GTEST_SOURCE=/usr/src/googletest -DZIDOLOM_BUILD_MACHINE_SIM="$PWD/build/zidolom-sim" \
    -DZIDOLOM_WERROR=ON
cmake --build build-mingw -j"$jobs"
(cd build-mingw && ctest --output-on-failure -j"$jobs")

# The real game under the sanitizers: only the game is built, for one whole game.
cmake -S . -B build-asan-game -DZIDOLOM_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DZIDOLOM_WERROR=ON
cmake --build build-asan-game -j"$jobs" --target zidolom
(cd build-asan-game && ctest --output-on-failure -L sanitized)

# The game in a browser: the core built with emscripten, its zidolom-sim under
# node answering every script and kept recording byte for byte as
# build/zidolom-sim does, and the page in headless Chromium.
ZIDOLOM_WERROR=ON scripts/web.sh --build-only
(cd build-web && ctest --output-on-failure -j"$jobs")
