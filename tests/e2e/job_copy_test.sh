#!/usr/bin/env bash
# The whole job kept across a restart with real X events: named points with a line and a boundary
# with a hole, «Копировать задание» (Ctrl+Shift+S), the program closed and started again, the copy
# pasted with Ctrl+Shift+V: the same report, the same plan picture, and a second copy equal to the
# first byte for byte. The triangle table alone, pasted instead, gives a plan without the line.
# Usage: job_copy_test.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
program=$1

# The X clipboard dies with the program that owns it, so its texts are kept in files, as a
# spreadsheet or a clipboard manager would keep them.
keep=$(mktemp -d)
chain_exit_trap "rm -rf '$keep'"

clipboard_starts() { clipboard_text | head -n1 | grep -qx "$1"; }

# keep_clipboard FILE: the clipboard's text, byte for byte.
keep_clipboard() { xclip -o -selection clipboard >"$keep/$1"; }

# Offers a kept file back on the clipboard.
offer_file() {
  xclip -selection clipboard -i <"$keep/$1"
  wait_until clipboard_starts "$(head -n1 "$keep/$1")" || fail "xclip did not take $1"
}

# copy_job FILE: Ctrl+Shift+S in the main window, its text kept.
copy_job() {
  xdotool windowactivate --sync "$WINDOW_ID" 2>/dev/null || true
  printf 'none' | xclip -selection clipboard -i
  xdotool key --clearmodifiers ctrl+shift+s
  wait_until clipboard_starts 'Задание' || fail "Ctrl+Shift+S copied $(clipboard_text | head -n3)"
  keep_clipboard "$1"
}

# report FILE: «Расчет», and the memo's whole text kept.
report() {
  click_at "${BUTTON[@]}"
  click_at "${MEMO[@]}"
  xdotool key --clearmodifiers ctrl+a ctrl+c
  wait_until clipboard_starts '1\. .*' || fail "the memo holds $(clipboard_text | head -n3)"
  keep_clipboard "$1"
}

has_png() { xclip -o -selection clipboard -t TARGETS 2>/dev/null | grep -qx 'image/png'; }

# plan_picture FILE: the plan opened with Ctrl+Shift+P and its picture copied with Ctrl+C.
plan_picture() {
  xdotool windowactivate --sync "$WINDOW_ID" 2>/dev/null || true
  xdotool key --clearmodifiers ctrl+shift+p
  wait_until plan_shows || fail "Ctrl+Shift+P showed no plan window"
  xdotool windowactivate --sync "$(plan_window)" 2>/dev/null || true
  printf 'none' | xclip -selection clipboard -i
  sleep 0.5 # the plan draws on its first show
  xdotool key --clearmodifiers ctrl+c
  wait_until has_png || fail "the plan's Ctrl+C gave no picture"
  xclip -o -selection clipboard -t image/png >"$keep/$1"
  xdotool key --clearmodifiers Escape
  wait_until bash -c "[ -z \"\$(xdotool search --onlyvisible --name '$PLAN_TITLE')\" ]" || true
  xdotool windowactivate --sync "$WINDOW_ID" 2>/dev/null || true
}

start_x_session
start_program env -u LC_ALL LC_NUMERIC=C "$program"

# A 3 × 3 grid with a line through its middle row, two points named; the boundary a quadrilateral inside it with a
# triangular hole.
offer_table $'X,Y,H,Line,P\r\n0,0,0.1,,ПК1\r\n1,0,0.7\r\n2,0,1.3\r\n0,1,0.3,Бровка,17\r\n1,1,0.9,Бровка\r\n2,1,1.1,Бровка\r\n0,2,0.2\r\n1,2,1.7\r\n2,2,1.4\r\n'
xdotool key --clearmodifiers ctrl+shift+v
expect_memo 'Поверхность по точкам: 9 точек, 1 линия перелома → 8 треугольников'
offer_table $'0.25\t0.25\r\n1.75\t0.5\r\n1.5\t1.75\r\n0.5\t1.5\r\n\r\n0.75\t0.75\r\n1.25\t0.75\r\n1\t1.25\r\n'
xdotool key --clearmodifiers ctrl+shift+v
expect_memo 'Граница участка: 7 вершин, 1 отверстие'
report report1
plan_picture plan1.png
copy_job job1
xdotool key --clearmodifiers ctrl+shift+c
wait_until clipboard_starts $'X1\tY1\tH1\tX2\tY2\tH2\tX3\tY3\tH3' || fail "Ctrl+Shift+C copied no table"
keep_clipboard triangles
grep -qx 'Граница участка' "$keep/job1" || fail "the job holds no boundary: $(cat "$keep/job1")"
grep -q '^Бровка' "$keep/job1" || fail "the job holds no marks: $(cat "$keep/job1")"
grep -qx $'ПК1\t0\t0\t0.1' "$keep/job1" || fail "the job holds no names: $(cat "$keep/job1")"

xdotool key --clearmodifiers alt+F4
expect_clean_exit

start_program env -u LC_ALL LC_NUMERIC=C "$program"
offer_file job1
xdotool key --clearmodifiers ctrl+shift+v
expect_memo 'Задание из буфера обмена: 8 треугольников, 1 линия перелома, граница участка: 7 вершин, 1 отверстие'
report report2
cmp -s "$keep/report1" "$keep/report2" ||
  fail "the report differs: $(cat "$keep/report1") / $(cat "$keep/report2")"
plan_picture plan2.png
cmp -s "$keep/plan1.png" "$keep/plan2.png" || fail "the plan's picture differs"
copy_job job2
cmp -s "$keep/job1" "$keep/job2" || fail "the second copy differs: $(diff "$keep/job1" "$keep/job2")"

# The triangles alone keep no line: the plan that they give is another.
xdotool key --clearmodifiers alt+F4
expect_clean_exit
start_program env -u LC_ALL LC_NUMERIC=C "$program"
offer_file triangles
xdotool key --clearmodifiers ctrl+shift+v
plan_picture plan3.png
cmp -s "$keep/plan1.png" "$keep/plan3.png" && fail "the triangles alone gave the job's plan"

xdotool key --clearmodifiers alt+F4
expect_clean_exit
