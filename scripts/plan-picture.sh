#!/usr/bin/env bash
# Remakes the README's pictures of the plan window: the real program under Xvfb gets a table with
# Ctrl+Shift+V, opens «План поверхности» with Ctrl+Shift+P, and copies its picture with Ctrl+C.
# docs/plan.png: a generated surface of 300 triangles; with --points, docs/surface.png: the surface
# that the tool builds from 150 generated survey points; with --site, docs/site.png: that surface
# under a parcel's boundary with a building in it; with --breaklines, docs/breaklines.png: a hill
# beside a road, in CSV with a line column, the road's edge a breakline; with --takeoff,
# docs/takeoff.png: that hill and road with three zones of a take-off, coloured by slope class.
# Usage: scripts/plan-picture.sh [--points | --site | --breaklines | --takeoff] [PROGRAM]
# (default build/app/triangle-area; needs the X packages of scripts/setup.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tables=(surface_table)
output=$root/docs/plan.png
case ${1:-} in
  --points)
    tables=(survey_points)
    output=$root/docs/surface.png
    shift
    ;;
  --site)
    tables=(survey_points site_boundary)
    output=$root/docs/site.png
    shift
    ;;
  --breaklines)
    tables=(road_survey)
    output=$root/docs/breaklines.png
    shift
    ;;
  --takeoff)
    tables=(road_survey takeoff_zones)
    output=$root/docs/takeoff.png
    shift
    ;;
esac
program=${1:-$root/build/app/triangle-area}
source "$root/tests/e2e/x_session.sh"

# A 15 × 10 grid of 10 m cells over a gentle hill, two triangles a cell; in triangle 138 one
# height was typed ten times too large, as happens in real data.
surface_table() {
  awk 'BEGIN {
    OFS = "\t"; print "X1", "Y1", "H1", "X2", "Y2", "H2", "X3", "Y3", "H3"
    for (j = 0; j < 10; j++) for (i = 0; i < 15; i++) {
      x0 = 10 * i; y0 = 10 * j; x1 = x0 + 10; y1 = y0 + 10
      n++; print x0, y0, h(x0, y0), x1, y0, h(x1, y0), x1, y1, h(x1, y1)
      n++; print x0, y0, h(x0, y0), x1, y1, (n == 138 ? 10 : 1) * h(x1, y1), x0, y1, h(x0, y1)
    }
  }
  function h(x, y) { return sprintf("%.2f", 100 + 12 * exp(-((x - 80)^2 + (y - 45)^2) / 1800) + 0.05 * y) }'
}

# 150 survey points over the same hill, X Y H a row, from a fixed pseudo-random sequence (Park and
# Miller's, exact in awk's doubles), so that the picture is the same on every machine.
survey_points() {
  awk 'BEGIN {
    OFS = "\t"; print "X", "Y", "H"; seed = 20261215
    for (i = 0; i < 150; i++) {
      x = 150 * next_fraction(); y = 100 * next_fraction()
      print sprintf("%.2f", x), sprintf("%.2f", y), h(x, y)
    }
  }
  function next_fraction() { seed = (seed * 16807) % 2147483647; return seed / 2147483647 }
  function h(x, y) { return sprintf("%.2f", 100 + 12 * exp(-((x - 80)^2 + (y - 45)^2) / 1800) + 0.05 * y) }'
}

# A parcel whose corners come from the plan, not from the survey, partly beyond the points, and
# the building in it as a hole; the last corner repeats the first, as GIS exports write it.
site_boundary() {
  printf 'X\tY\n12\t8\n128\t4\n142\t60\n96\t97\n20\t84\n12\t8\n\n70\t30\n95\t30\n95\t48\n70\t48\n'
}

# paste TABLE: the table on the X clipboard, and Ctrl+Shift+V once the program can read it.
paste() {
  "$1" | xclip -selection clipboard -i
  wait_until clipboard_is "$("$1")" || fail "xclip did not take the clipboard"
  xdotool key --clearmodifiers ctrl+shift+v
  wait_until clipboard_is "$("$1")"  # still offered while the program reads it
}

# 90 points over the hill above a road cut 3 m into it along y = 25 + 0.2·x, and the road's edge
# shot every 15 m as the line «Бровка», as a CSV export with a header.
road_survey() {
  awk 'BEGIN {
    OFS = ","; print "X", "Y", "H", "Line"; seed = 20270101
    for (i = 0; i < 90; i++) {
      x = 150 * next_fraction(); y = 28 + 72 * next_fraction()
      if (y > 27 + 0.2 * x) print sprintf("%.2f", x), sprintf("%.2f", y), h(x, y), ""
    }
    for (x = 0; x <= 150; x += 15) {
      y = 25 + 0.2 * x
      print sprintf("%.2f", x), sprintf("%.2f", y), sprintf("%.2f", h(x, y) - 3), "Бровка"
      print sprintf("%.2f", x), sprintf("%.2f", y - 12), sprintf("%.2f", h(x, y) - 3.2), ""
    }
  }
  function next_fraction() { seed = (seed * 16807) % 2147483647; return seed / 2147483647 }
  function h(x, y) { return sprintf("%.2f", 100 + 12 * exp(-((x - 80)^2 + (y - 45)^2) / 1800) + 0.05 * y) }'
}

# The zones of a take-off over the road survey: the bank cut above the road's edge, a lawn on the
# hill's flank, and a level pad with a planted bed left out of it as a hole.
takeoff_zones() {
  printf 'Зона\tX\tY\n'
  printf 'Откос\t%s\t%s\n' 0 25 150 55 150 67 0 37
  printf 'Газон\t%s\t%s\n' 15 50 58 58 60 92 20 94
  printf 'Площадка\t%s\t%s\n' 72 62 112 70 110 90 72 90
  printf '\n'
  printf 'Площадка\t%s\t%s\n' 86 72 98 72 98 82 86 82
}

clipboard_has_image() { xclip -o -selection clipboard -t TARGETS 2>/dev/null | grep -qx image/png; }

start_x_session
start_program env -u LC_ALL LC_NUMERIC=C "$program"
for table in "${tables[@]}"; do paste "$table"; done
xdotool key --clearmodifiers ctrl+shift+p
wait_until plan_shows || fail "the plan window did not show"
plan=$(plan_window)
xdotool windowactivate --sync "$plan" 2>/dev/null || xdotool windowfocus --sync "$plan"
printf '' | xclip -selection clipboard -i
xdotool key --clearmodifiers ctrl+c
wait_until clipboard_has_image || fail "the plan's picture did not reach the clipboard"
mkdir -p "$(dirname "$output")"
xclip -o -selection clipboard -t image/png >"$output"
xdotool key --clearmodifiers Escape
echo "wrote $output"
