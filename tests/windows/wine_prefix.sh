#!/usr/bin/env bash
# Makes or removes the wine prefix that the Windows tests share during one ctest run.
# Usage: wine_prefix.sh create|remove DIR
set -euo pipefail
readonly action=$1 dir=$2
wine_sh=$(dirname "$0")/wine.sh
export WINEPREFIX=$dir

case $action in
  create)
    rm -rf "$dir"
    mkdir -p "$dir"
    # No display: wineboot needs none, and no window of its own then appears.
    env -u DISPLAY "$wine_sh" "$dir" wineboot --init
    wineserver --wait
    ;;
  remove)
    if [ -d "$dir" ]; then wineserver --kill || true; fi
    rm -rf "$dir"
    ;;
  *)
    echo "usage: $0 create|remove DIR" >&2
    exit 2
    ;;
esac
