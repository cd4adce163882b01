#!/usr/bin/env bash
# Builds the Windows installer and zip into PACKAGE_DIR (the build's packages, which ./test.sh
# --windows hands out), installs the installer silently under wine into a prefix of its own, starts the installed program until its window shows and closes it, uninstalls silently,
# and checks that the program's folder, its Start-menu entry and its uninstall key are gone.
# Usage: package_test.sh CPACK CPACK_CONFIG PACKAGE_DIR
set -euo pipefail
source "$(dirname "$0")/../e2e/x_session.sh"
cpack=$1 config=$2 packages=$3
wine_sh=$(dirname "$0")/wine.sh
wine_prefix_sh=$(dirname "$0")/wine_prefix.sh
readonly SHORTCUT="$WINDOW_TITLE.lnk"
readonly UNINSTALL_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\TriangleArea'

work=$(mktemp -d)
prefix=$work/prefix
trap 'bash "$wine_prefix_sh" remove "$prefix"; rm -rf "$work"' EXIT
start_x_session
in_wine() { "$wine_sh" "$prefix" "$@"; }

rm -f "$packages"/TriangleArea-*
"$cpack" -G 'NSIS;ZIP' --config "$config" -B "$packages" >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$work/cpack.log")"
setups=("$packages"/TriangleArea-*-win64-setup.exe)
zips=("$packages"/TriangleArea-*-win64.zip)
[[ -f ${setups[0]} && -f ${zips[0]} ]] || fail "expected a setup and a zip, got: $(ls "$packages")"
zipped=$(unzip -Z1 "${zips[0]}")
for file in triangle-area.exe LICENSE.txt licenses/Qt/LGPL-3.0-only.txt licenses/Qt/RELINKING.txt \
  licenses/Qt/qt-third-party-notices.txt licenses/MinGW-w64/mingw-w64-runtime.txt; do
  grep -qx "$file" <<<"$zipped" || fail "the zip lacks $file"
done

bash "$wine_prefix_sh" create "$prefix" >"$work/prefix.log" 2>&1 ||
  fail "no wine prefix: $(cat "$work/prefix.log")"
in_wine "${setups[0]}" /S || fail "the silent installation failed"
programs=$(find "$prefix/drive_c/users" -path '*/AppData/Local/Programs' -type d)
[ -n "$programs" ] || fail "no AppData/Local/Programs in the prefix"
installed=$programs/TriangleArea
[ -f "$installed/triangle-area.exe" ] || fail "not installed in the user's programs: $(ls -R "$programs")"
[ -f "$installed/licenses/Qt/LGPL-3.0-only.txt" ] || fail "the licences were not installed"
start_menu_entry() { find "$prefix/drive_c/users" -name "$SHORTCUT" -path '*/Start Menu/Programs/*'; }
[ -n "$(start_menu_entry)" ] || fail "no Start-menu entry '$SHORTCUT'"
in_wine reg query "$UNINSTALL_KEY" >/dev/null 2>&1 || fail "no uninstall key in the user's registry"

start_program "$wine_sh" "$prefix" "$installed/triangle-area.exe"
xdotool key --clearmodifiers alt+F4
expect_clean_exit

# The uninstaller copies itself away and returns at once; the folder going is the sign it is done.
in_wine "$installed/Uninstall.exe" /S || fail "the silent uninstallation failed"
wait_within 60 test ! -e "$installed" || fail "left behind: $(find "$installed")"
[ -z "$(start_menu_entry)" ] || fail "the Start-menu entry is left: $(start_menu_entry)"
in_wine reg query "$UNINSTALL_KEY" >/dev/null 2>&1 && fail "the uninstall key is left"
echo "installed, started, closed and uninstalled without a trace"
