#!/usr/bin/env bash
# Runs a Windows program under wine in the tests' own prefix (never ~/.wine) and ends with the
# program's exit code; the cross-compiling emulator of the Windows build. Windows' regional
# settings follow LC_NUMERIC when it is set, as the Linux tests choose the decimal separator with
# it, and else LC_ALL or LANG.
# Usage: wine.sh PREFIX PROGRAM.exe [ARGUMENT...]
set -euo pipefail
export WINEPREFIX=$1
shift
# Wine's own errors only: a start that dies inside wine then says why in the test's output.
export WINEDEBUG=${WINEDEBUG:--all,err+all}
# Without these a fresh prefix stops at a dialog offering to install .NET and Gecko.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine takes the user locale from LC_ALL.
if [ -n "${LC_NUMERIC:-}" ]; then export LC_ALL=$LC_NUMERIC; fi
# Wine names files in the locale's character set, and the C locale's cannot hold the Russian name of
# the Start-menu entry; so a run with no locale gets C.UTF-8's.
if [ -z "${LC_ALL:-}${LC_CTYPE:-}${LANG:-}" ]; then export LC_CTYPE=C.UTF-8; fi
exec wine "$@"
