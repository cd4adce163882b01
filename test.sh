#!/usr/bin/env bash
# Sets up the build, then builds and runs every test headless through ctest, one CMake preset
# (CMakePresets.json) a build: the main build, a sanitizer build for the monkey test, the fuzz
# targets with clang, and the model cross-built with MinGW-w64 (compiled only, not run).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
start=$SECONDS
install_packages "${TRIANGLE_BUILD_PACKAGES[@]}" "${TRIANGLE_TEST_PACKAGES[@]}" \
  "${TRIANGLE_FUZZ_PACKAGES[@]}" "${TRIANGLE_X_PACKAGES[@]}" \
  "${TRIANGLE_PACKAGING_PACKAGES[@]}" "${TRIANGLE_CROSS_PACKAGES[@]}"
echo "== stage packages took $((SECONDS - start)) s"

# stage PRESET [test]: configures and builds with the preset, runs its ctest preset when asked,
# and says how long it all took.
stage() {
  local preset=$1 start=$SECONDS
  echo "== stage $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  [ "${2:-}" != test ] || ctest --preset "$preset"
  echo "== stage $preset took $((SECONDS - start)) s"
}

stage main test
stage asan test
stage fuzz test
stage mingw
