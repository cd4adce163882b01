#!/usr/bin/env bash
# The window as a screen reader hears it, over the accessibility bus (AT-SPI): a value typed into
# a cell is the cell's accessible name, its position the description; a wheel turn over the
# unfocused selector takes neither the focus nor the triangle away from the cell; and the count
# field's context menu is Russian whatever the locale.
# Usage: accessibility_test.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
program=$1
# pyatspi belongs to the system's Python, whatever python3 comes first on the PATH.
readonly PROBE=(/usr/bin/python3 "$(dirname "$0")/atspi_probe.py")

expect_cell() {
  "${PROBE[@]}" "$PROGRAM_PID" cell "$1" "$2" || fail "cell $1: see above"
}

# Pop-up menus are announced, not found in the tree: the probe must listen before KEY opens one.
expect_menu_on_key() {
  local ready="$X_TMP/listening" probe_pid
  rm -f "$ready"
  "${PROBE[@]}" "$PROGRAM_PID" menu "$2" "$ready" &
  probe_pid=$!
  wait_until test -e "$ready" || fail "the menu probe did not start listening"
  xdotool key --clearmodifiers "$1"
  wait "$probe_pid" || fail "the menu opened by $1: see above"
}

start_x_session
start_accessibility_bus
start_program env -u LC_ALL -u LANGUAGE LANG=C LC_NUMERIC=C QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program"

click_at "${COUNT_FIELD[@]}"
xdotool type --delay 20 '2'
xdotool key Return
expect_cell 'X вершины 2' 0

type_into_cell 1 2 -12.5
expect_cell 'X вершины 2' -12.5
expect_cell 'Y вершины 1' 0

# The cell editor keeps the focus: the wheel over the selector switches nothing, and the next
# key still goes into the cell.
xdotool mousemove --window "$WINDOW_ID" "${SELECTOR[@]}" click 5
xdotool type --delay 20 '5'
expect_cell 'X вершины 2' -12.55

# The menu key opens the count field's context menu once the probe listens for it.
click_at "${COUNT_FIELD[@]}"
expect_menu_on_key Menu 'Копировать'
xdotool key Escape

xdotool key --clearmodifiers alt+F4
expect_clean_exit
