#!/usr/bin/env bash
# Sets up the build and starts the window.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
install_packages "${TRIANGLE_BUILD_PACKAGES[@]}"
cmake --preset program >/dev/null
cmake --build --preset program

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: DISPLAY is not set, so the window cannot be shown." >&2
  echo "Run it from a desktop session, or in a virtual one: xvfb-run ./run.sh (package xvfb)" >&2
  exit 1
fi
exec build/app/triangle-area
