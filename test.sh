#!/usr/bin/env bash
# Sets up the build, then builds and runs every test headless through ctest, one CMake preset
# (CMakePresets.json) a build: the main build, a sanitizer build for the monkey test, the fuzz
# targets with clang, and the model cross-built with MinGW-w64 (compiled only, not run).
# ./test.sh --windows instead makes the Windows program: Qt for Windows (built once into the cache),
# triangle-area.exe and its tests under wine, whose packaging test leaves the installer and zip in
# build-windows/packages. ./test.sh --windows-setup only installs what that needs (CI does so while
# Qt for Windows builds beside its other runs).
# ./test.sh --no-fuzz and --no-asan leave out the fuzz and sanitizer stages (the CI's second run,
# in Debian 13, leaves out both to save time; the run here has them).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

# stage PRESET [test]: configures and builds with the preset, and runs its ctest preset when asked.
stage() {
  local preset=$1
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  [ "${2:-}" != test ] || ctest --preset "$preset"
}

windows=false windows_setup=false fuzz=true asan=true
for option in "$@"; do
  case $option in
    --windows) windows=true ;;
    --windows-setup) windows_setup=true ;;
    --no-fuzz) fuzz=false ;;
    --no-asan) asan=false ;;
    *)
      echo "usage: $0 [--windows | --windows-setup | [--no-fuzz] [--no-asan]]" >&2
      exit 2
      ;;
  esac
done

# install_windows_packages: what the Windows stage needs; Qt for Windows' list through its build
# script, the one place that installs it.
install_windows_packages() {
  scripts/build-qt-windows.sh --install-only
  install_packages "${TRIANGLE_BUILD_PACKAGES[@]}" "${TRIANGLE_X_PACKAGES[@]}" \
    "${TRIANGLE_CROSS_PACKAGES[@]}" "${TRIANGLE_WINDOWS_PACKAGES[@]}"
}

if $windows || $windows_setup; then
  timed windows-setup install_windows_packages
  $windows || exit 0
  timed windows-qt scripts/build-qt-windows.sh
  timed windows stage windows test
  ls -l build-windows/packages/TriangleArea-*
  exit 0
fi

fuzz_packages=()
if $fuzz; then fuzz_packages=("${TRIANGLE_FUZZ_PACKAGES[@]}"); fi
timed packages install_packages "${TRIANGLE_BUILD_PACKAGES[@]}" "${TRIANGLE_TEST_PACKAGES[@]}" \
  "${fuzz_packages[@]}" "${TRIANGLE_X_PACKAGES[@]}" \
  "${TRIANGLE_PACKAGING_PACKAGES[@]}" "${TRIANGLE_CROSS_PACKAGES[@]}"

timed main stage main test
if $asan; then timed asan stage asan test; fi
if $fuzz; then timed fuzz stage fuzz test; fi
timed mingw stage mingw
