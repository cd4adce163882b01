# A private X server with a window manager for driving the real program; sourced by the e2e tests.
# Usage: start_x_session; start_program BINARY; ... ; the EXIT trap tears everything down.

readonly WINDOW_TITLE='Определение фактической площади'
X_PIDS=()

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs a command every 0.1 s until it succeeds, for at most 10 s.
wait_until() {
  local tries
  for tries in $(seq 100); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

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
start_x_session() {
  X_TMP=$(mktemp -d)
  trap stop_x_session EXIT
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$X_TMP/display" 2>"$X_TMP/xvfb.log" &
  X_PIDS+=($!)
  wait_until test -s "$X_TMP/display" || fail "Xvfb did not start: $(cat "$X_TMP/xvfb.log")"
  export DISPLAY=":$(head -n1 "$X_TMP/display")"
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  openbox --sm-disable >"$X_TMP/openbox.log" 2>&1 &
  X_PIDS+=($!)
  wait_until window_manager_runs || fail "openbox did not start: $(cat "$X_TMP/openbox.log")"
}

# Starts the program (a command and its arguments, such as `env VAR=value program`) in the
# background; PROGRAM_PID and WINDOW_ID are set once its window shows.
start_program() {
  "$@" >"$X_TMP/program.out" 2>"$X_TMP/program.err" &
  PROGRAM_PID=$!
  WINDOW_ID=''
  local tries
  for tries in $(seq 150); do
    WINDOW_ID=$(xdotool search --onlyvisible --name "^${WINDOW_TITLE}\$" 2>/dev/null | head -n1) || true
    [ -n "$WINDOW_ID" ] && break
    kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended before its window showed: $(cat "$X_TMP/program.err")"
    sleep 0.1
  done
  [ -n "$WINDOW_ID" ] || fail "no window titled '$WINDOW_TITLE' appeared"
  xdotool windowactivate --sync "$WINDOW_ID" 2>/dev/null || xdotool windowfocus --sync "$WINDOW_ID"
}

# Waits up to 10 s for the program to end and fails unless its exit code is 0.
expect_clean_exit() {
  local tries
  for tries in $(seq 100); do
    kill -0 "$PROGRAM_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$PROGRAM_PID" 2>/dev/null && fail "the program did not end"
  local code=0
  wait "$PROGRAM_PID" || code=$?
  [ "$code" = 0 ] || fail "exit code $code: $(cat "$X_TMP/program.err")"
}

# Clicks at a point given in the window's client coordinates. The X server delivers the click
# and the keys after it in order, so nothing needs to wait between them.
click_at() {
  xdotool mousemove --window "$WINDOW_ID" "$1" "$2" click 1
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
