#!/bin/sh
# Click to the changed screen: the real program in an 800 x 600 window under
# Xvfb on the demo; the time from a press of the left button (XTest) to the
# first picture on the X screen in which the part the click changes differs,
# read from outside by screen_probe: the title's first button (it shows
# itself pressed) and the story's first page at rest (a click takes the
# next page: its text area, left of the blinking cursor, is watched). Each
# run starts the program afresh (the same two cores for it and the server).
# Prints each run and the medians, against the goal of one frame time (the
# demo's "frameTime" of 50 ms) plus 5 ms:
#   click_to_screen title_ms T page_ms P goal_ms 55
#   bench/window/click_to_screen.sh [BUILD] [RUNS]    (default build, 5)
set -eu
cd "$(dirname "$0")/../.."
PROBE_DISPLAY=95
. bench/window/probe_server.sh
"scripts/build-demo" "$BUILD" "$WORK/demo" >/dev/null 2>&1

: > "$WORK/t"
: > "$WORK/p"
i=0
while [ "$i" -lt "$RUNS" ]; do
  i=$((i + 1))
  taskset -c "$CPUS" "$BUILD/zav" "$WORK/demo" >/dev/null 2>&1 &
  ZAV=$!
  # The title's menu has come in well within 8 seconds.
  sleep 8
  t=$("$WORK/screen_probe" click 400 276 800 600 293,254,214,46 3000 | awk '{ print $3 }')
  # The first page is written out well within 12 seconds and then waits.
  sleep 12
  p=$("$WORK/screen_probe" click 400 300 800 600 40,470,540,110 3000 | awk '{ print $3 }')
  kill $ZAV
  wait $ZAV 2>/dev/null || true
  echo "run $i title_ms ${t:-none} page_ms ${p:-none}"
  [ -n "$t" ] && echo "$t" >> "$WORK/t"
  [ -n "$p" ] && echo "$p" >> "$WORK/p"
done
echo "click_to_screen title_ms $(median < "$WORK/t") page_ms $(median < "$WORK/p") goal_ms 55"
