#!/usr/bin/env bash
# Makes or removes the wine prefix that the Windows tests share during one ctest run.
# Usage: wine_prefix.sh create|remove DIR
set -euo pipefail
readonly action=$1 dir=$2
export WINEPREFIX=$dir WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

case $action in
  create)
    rm -rf "$dir"
    mkdir -p "$dir"
    # No display: wineboot needs none, and no window of its own then appears.
    env -u DISPLAY wineboot --init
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
