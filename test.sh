#!/usr/bin/env bash
# Sets up the build, then builds and runs every test headless through ctest:
# the main build, a sanitizer build for the monkey test, and the fuzz targets when clang is present.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
export QT_QPA_PLATFORM=offscreen

configure_and_build build
ctest --test-dir build --output-on-failure

configure_and_build build-asan -DTRIANGLE_SANITIZE=ON -DTRIANGLE_BUILD_BENCH=OFF
ctest --test-dir build-asan --output-on-failure -L sanitized

if command -v clang++ >/dev/null; then
  configure_and_build build-fuzz -DTRIANGLE_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
  ctest --test-dir build-fuzz --output-on-failure
fi
