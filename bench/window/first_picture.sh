#!/bin/sh
# First picture: the time from the exec of a program to the first picture
# its 800 x 600 window shows on the X screen, for the least an SDL program
# does to show one (minimal_window.c) and for the real program on the demo,
# both measured the same way from outside by screen_probe under one Xvfb
# (the same two cores for all three), taken alternately after one start of
# each that is not counted (caches warm, the demo's system file written, as
# at a player's second start). Prints each run and the medians:
#   first_picture minimal_ms M zav_first_ms F ratio F/M zav_frame_ms G ratio G/M
# F is the first picture of the game's window (its start fill), G the
# first frame of the game (the logo screen coming in).
#   bench/window/first_picture.sh [BUILD] [RUNS]    (default build, 5)
set -eu
cd "$(dirname "$0")/../.."
PROBE_DISPLAY=94
. bench/window/probe_server.sh
# shellcheck disable=SC2046
cc -O2 -o "$WORK/minimal_window" bench/window/minimal_window.c $(pkg-config --cflags --libs sdl2)
# The demo with a grey start fill ("fillStartWindowFlag" -4 takes the first
# system colour, c8c8c8), so that the fill, the white start message and the
# first frame (white, with the game's cursor drawn at the centre, where the
# probe puts the pointer) are told apart.
mkdir -p "$WORK/src/scripts"
cp -R demo "$WORK/src/"
cp scripts/build-demo "$WORK/src/scripts/"
echo "fillStartWindowFlag -4" >> "$WORK/src/demo/data/init/mainControl.xtx"
"$WORK/src/scripts/build-demo" "$BUILD" "$WORK/demo" >/dev/null 2>&1

minimal() { taskset -c "$CPUS" "$WORK/screen_probe" start 800 600 1 5000 -- "$WORK/minimal_window" FFFFFF; }
zav() { taskset -c "$CPUS" "$WORK/screen_probe" start 800 600 3 10000 -- "$BUILD/zav" "$WORK/demo" 2>/dev/null; }

minimal >/dev/null || true
zav >/dev/null || true
: > "$WORK/m"
: > "$WORK/f"
: > "$WORK/g"
i=0
while [ "$i" -lt "$RUNS" ]; do
  i=$((i + 1))
  m=$(minimal | awk '/^picture 1 / { print $4 }')
  out=$(zav || true)
  f=$(echo "$out" | awk '/^picture 1 / { print $4 }')
  g=$(echo "$out" | awk '/^picture / && $6 != $8 { print $4; exit }')
  echo "run $i minimal_ms $m zav_first_ms $f zav_frame_ms $g"
  echo "$m" >> "$WORK/m"
  echo "$f" >> "$WORK/f"
  echo "$g" >> "$WORK/g"
done
m=$(median < "$WORK/m")
f=$(median < "$WORK/f")
g=$(median < "$WORK/g")
echo "$m $f $g" | awk '{ printf "first_picture minimal_ms %.1f zav_first_ms %.1f ratio %.2f zav_frame_ms %.1f ratio %.2f\n", $1, $2, $2 / $1, $3, $3 / $1 }'
