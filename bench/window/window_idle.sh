#!/bin/sh
# The real program in a window under Xvfb, on the demo, as on a player's
# desktop: the share of one core the title at rest and a page at rest take
# (5 s each, from /proc), at 800 x 600 and 3840 x 2160, and the peak
# resident memory. The reference is the same Xvfb with the demo's window
# gone: what the server alone takes (reported as xvfb_cpu).
#   bench/window/window_idle.sh [BUILD]    (default build)
set -eu
cd "$(dirname "$0")/../.."
BUILD=$(realpath "${1:-build}")
WORK=$(mktemp -d)
trap 'kill $XVFB 2>/dev/null; rm -rf "$WORK"' EXIT INT TERM
cc -O2 -o "$WORK/click" bench/window/click.c -lX11 /usr/lib/x86_64-linux-gnu/libXtst.so.6
# A display number nobody holds, so that two runs at once do not meet.
N=93
while [ -e "/tmp/.X$N-lock" ] || [ -e "/tmp/.X11-unix/X$N" ]; do N=$((N + 1)); done
Xvfb ":$N" -screen 0 4000x2300x24 >/dev/null 2>&1 &
XVFB=$!
sleep 1
export DISPLAY=":$N" XDG_RUNTIME_DIR="$WORK" HOME="$WORK" SDL_AUDIODRIVER=dummy
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
share() { # pid seconds -> percent of one core
  a=$(ticks "$1"); sleep "$2"; b=$(ticks "$1")
  echo "$a $b $2 $(getconf CLK_TCK)" | awk '{printf "%.2f", ($2 - $1) * 100 / ($3 * $4)}'
}
for size in 800x600 3840x2160; do
  w=${size%x*}; h=${size#*x}
  mkdir -p "$WORK/src/scripts"
  cp -R demo "$WORK/src/"; cp scripts/build-demo "$WORK/src/scripts/"
  sed -i "s/^windowSizeX .*/windowSizeX $w/; s/^windowSizeY .*/windowSizeY $h/" "$WORK/src/demo/data/init/mainControl.xtx"
  "$WORK/src/scripts/build-demo" "$BUILD" "$WORK/demo" >/dev/null 2>&1
  "$BUILD/zav" "$WORK/demo" >/dev/null 2>&1 &
  ZAV=$!
  sleep 8
  title=$(share $ZAV 5)
  # The title's first button starts the story; its first page is written
  # out well within 10 seconds and then waits.
  "$WORK/click" 400 276
  sleep 12
  page=$(share $ZAV 5)
  rss=$(awk '/VmHWM/ {print $2}' "/proc/$ZAV/status")
  kill $ZAV; wait $ZAV 2>/dev/null || true
  xvfb=$(share $XVFB 2)
  echo "$size title_cpu_percent $title page_cpu_percent $page peak_rss_kb $rss xvfb_cpu_percent $xvfb"
  rm -rf "$WORK/src" "$WORK/demo"
done
