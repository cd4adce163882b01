# A private X server with a window manager for driving the real program; sourced by the e2e tests
# and the package test.
# Usage: start_x_session; start_program BINARY; ... ; the EXIT trap tears everything down, and then
# runs whatever EXIT trap the caller had set before.
# The tests that source this file read its constants, such as the controls' positions.
# shellcheck shell=bash disable=SC2034

readonly WINDOW_TITLE='Определение фактической площади'
readonly PLAN_TITLE="План поверхности — ${WINDOW_TITLE}"
readonly FORM_LAYOUT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../ui/form" && pwd)/form_layout.h

# layout_numbers FIELD: the numbers of kFormLayout's `.FIELD = ...,` line in ui/form/form_layout.h,
# the program's own layout, so that the clicks follow the window when it changes.
layout_numbers() {
  local numbers
  numbers=$(sed -n "s/^ *\.$1 = {\{0,1\}\([0-9, ]*\)}\{0,1\},.*/\1/p" "$FORM_LAYOUT" | tr -d ',')
  [ -n "$numbers" ] || { echo "no .$1 in $FORM_LAYOUT" >&2; return 1; }
  echo "$numbers"
}

# A field that the layout lost stops the test here, not as a click at (0, 0).
for field in panel countField selector button memo grid gridColumnWidth gridRowHeight; do
  layout_numbers "$field" >/dev/null || exit 1
done
unset field

# centre_of FIELD [LEFT TOP]: the middle of a control, given the position of its parent.
centre_of() {
  local left top width height
  read -r left top width height <<<"$(layout_numbers "$1")"
  echo "$((${2:-0} + left + width / 2)) $((${3:-0} + top + height / 2))"
}

# Client coordinates of the controls that the tests use; the count field, selector, grid and button
# lie on the panel.
read -r -a PANEL <<<"$(layout_numbers panel)"
read -r -a COUNT_FIELD <<<"$(centre_of countField "${PANEL[@]:0:2}")"
read -r -a SELECTOR <<<"$(centre_of selector "${PANEL[@]:0:2}")"
read -r -a BUTTON <<<"$(centre_of button "${PANEL[@]:0:2}")"
read -r -a MEMO <<<"$(centre_of memo)"
# The centres of the X, Y and H columns and of the rows of vertices 1, 2 and 3, past the grid's
# header column and row.
read -r -a GRID <<<"$(layout_numbers grid)"
COLUMN_WIDTH=$(layout_numbers gridColumnWidth)
ROW_HEIGHT=$(layout_numbers gridRowHeight)
COLUMN_X=() ROW_Y=()
for cell in 1 2 3; do
  COLUMN_X+=($((PANEL[0] + GRID[0] + cell * COLUMN_WIDTH + COLUMN_WIDTH / 2)))
  ROW_Y+=($((PANEL[1] + GRID[1] + cell * ROW_HEIGHT + ROW_HEIGHT / 2)))
done
readonly COUNT_FIELD SELECTOR BUTTON MEMO COLUMN_X ROW_Y
unset cell
X_PIDS=()

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# wait_within SECONDS COMMAND...: runs the command every 0.1 s until it succeeds, for at most
# SECONDS.
wait_within() {
  local _
  for _ in $(seq $(($1 * 10))); do
    "${@:2}" && return 0
    sleep 0.1
  done
  return 1
}

# Runs a command every 0.1 s until it succeeds, for at most 10 s.
wait_until() { wait_within 10 "$@"; }

# Its chain_exit_trap puts start_x_session's clean-up ahead of the EXIT trap the caller set.
# shellcheck source=../../scripts/setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/setup.sh"

# True once a window manager has announced itself on the root window.
window_manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

clipboard_text() { xclip -o -selection clipboard 2>/dev/null | tr -d '\r'; }
clipboard_is() { [ "$(clipboard_text)" = "$1" ]; }

stop_x_session() {
  local pid
  for pid in "${X_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "${X_TMP:-}"
}

# Starts Xvfb on a free display (it picks one and reports it) and openbox on it, so that
# Alt+F4 and focus behave as on a desktop.
# -noreset: by default the server resets whenever its last client leaves, and a client still
# connecting then is dropped; the polls below are such clients, and openbox connects meanwhile.
start_x_session() {
  X_TMP=$(mktemp -d)
  chain_exit_trap stop_x_session
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$X_TMP/display" \
    2>"$X_TMP/xvfb.log" &
  X_PIDS+=($!)
  wait_until test -s "$X_TMP/display" || fail "Xvfb did not start: $(cat "$X_TMP/xvfb.log")"
  DISPLAY=":$(head -n1 "$X_TMP/display")"
  export DISPLAY
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  # The first key from xdotool switches the core keyboard to the test device, and openbox answers
  # that keymap change by grabbing its key bindings anew; a key pressed in between, such as the
  # Alt+F4 that closes the program, reaches the program instead. One key before openbox runs
  # makes that switch while nothing listens.
  xdotool key shift
  openbox --sm-disable >"$X_TMP/openbox.log" 2>&1 &
  X_PIDS+=($!)
  wait_until window_manager_runs ||
    fail "openbox did not start: $(cat "$X_TMP/openbox.log") (Xvfb: $(cat "$X_TMP/xvfb.log"))"
}

# The ids of the visible windows titled exactly TITLE. The title is compared as the window gives it
# in UTF-8 (_NET_WM_NAME): wine writes the legacy name in the C library's character set, which is
# plain ASCII when the user's locale is not installed.
visible_windows_named() {
  local id
  for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ]; then echo "$id"; fi
  done
}

# The ids of the visible windows with the program's title: its main window and its boxes.
windows_titled() { visible_windows_named "$WINDOW_TITLE"; }

# True once the program's window shows, and WINDOW_ID is set to it; fails the test when the
# program has ended before.
program_window_shows() {
  WINDOW_ID=$(windows_titled | head -n1)
  [ -n "$WINDOW_ID" ] && return 0
  kill -0 "$PROGRAM_PID" 2>/dev/null && return 1
  read_program_status
  fail "the program ended ($PROGRAM_STATUS) before its window showed: $(cat "$X_TMP/program.err")"
}

# Sets PROGRAM_STATUS to how the ended program went: its exit code, or the signal that killed it.
# Not in a command substitution: only this shell can wait for its child.
read_program_status() {
  local code=0
  wait "$PROGRAM_PID" || code=$?
  PROGRAM_STATUS="exit code $code"
  if [ "$code" -gt 128 ]; then PROGRAM_STATUS="killed by SIG$(kill -l "$((code - 128))")"; fi
}

# Starts the program (a command and its arguments, such as `env VAR=value program`) in the
# background; PROGRAM_PID and WINDOW_ID are set once its window shows.
start_program() {
  "$@" >"$X_TMP/program.out" 2>"$X_TMP/program.err" &
  PROGRAM_PID=$!
  WINDOW_ID=''
  wait_within 15 program_window_shows || fail "no window titled '$WINDOW_TITLE' appeared"
  xdotool windowactivate --sync "$WINDOW_ID" 2>/dev/null || xdotool windowfocus --sync "$WINDOW_ID"
  # Keys sent before the window manager has given it the keyboard would go nowhere.
  wait_until program_window_active || fail "the window did not get the keyboard"
}

program_window_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$WINDOW_ID" ]; }

program_ended() { ! kill -0 "$PROGRAM_PID" 2>/dev/null; }

# Waits up to 10 s for the program to end and fails unless its exit code is 0.
expect_clean_exit() {
  wait_until program_ended || fail "the program did not end"
  read_program_status
  [ "$PROGRAM_STATUS" = "exit code 0" ] || fail "$PROGRAM_STATUS: $(cat "$X_TMP/program.err")"
}

# Clicks at a point given in the window's client coordinates. The X server delivers the click
# and the keys after it in order, so nothing needs to wait between them.
click_at() {
  xdotool mousemove --window "$WINDOW_ID" "$1" "$2" click 1
}

# type_into_cell COLUMN ROW TEXT: replaces the text of the grid's data cell, the column 1..3 for
# X, Y, H and the row 1..3 for the vertex, as the form numbers them.
type_into_cell() {
  click_at "${COLUMN_X[$1 - 1]}" "${ROW_Y[$2 - 1]}"
  xdotool key --clearmodifiers F2 ctrl+a
  xdotool type --delay 20 -- "$3"
}

# Copies the memo's whole text and waits for it to be the expected report.
expect_memo() {
  click_at "${MEMO[@]}"
  xdotool key --clearmodifiers ctrl+a ctrl+c
  wait_until clipboard_is "$1" || fail "the memo holds: $(printf '%q' "$(clipboard_text)")"
}

# Puts the text on the X clipboard; xclip keeps serving it until another client takes it over.
offer_table() {
  printf '%s' "$1" | xclip -selection clipboard -i
  wait_until clipboard_is "$(printf '%s' "$1" | tr -d '\r')" || fail "xclip did not take the clipboard"
}

# The plan window's id, empty while none shows.
plan_window() { visible_windows_named "$PLAN_TITLE" | head -n1; }
plan_shows() { [ -n "$(plan_window)" ]; }

readonly BUS_LAUNCHER=/usr/libexec/at-spi-bus-launcher

# A private session bus, and the accessibility bus launched on it; the registry daemon starts
# on demand.
start_accessibility_bus() {
  dbus-daemon --session --nofork --nopidfile --print-address=4 4>"$X_TMP/bus" \
    2>"$X_TMP/dbus.log" &
  X_PIDS+=($!)
  wait_until test -s "$X_TMP/bus" || fail "no session bus: $(cat "$X_TMP/dbus.log")"
  export DBUS_SESSION_BUS_ADDRESS
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$X_TMP/bus")
  "$BUS_LAUNCHER" --launch-immediately 2>"$X_TMP/at-spi.log" &
  X_PIDS+=($!)
  wait_until accessibility_bus_answers ||
    fail "the accessibility bus did not start: $(cat "$X_TMP/at-spi.log")"
}

accessibility_bus_answers() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null 2>&1
}
