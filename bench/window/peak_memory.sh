#!/bin/sh
# Peak resident memory of the real program on the demo, built at 800 x 600,
# 1920 x 1080 and 3840 x 2160 (its "mainControl" list's window size changed):
# headless on demo.input (the headless desktop is 1920 x 1080, so not at
# 3840 x 2160), and in a window under Xvfb with the title at rest for 8 s.
#   bench/window/peak_memory.sh [BUILD] [RUNS]    (default build, 3 runs)
set -eu
cd "$(dirname "$0")/../.."
BUILD=$(realpath "${1:-build}")
RUNS=${2:-3}
SRC=$(pwd)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT INT TERM
mkdir -p "$WORK/home"
chmod 700 "$WORK/home"
export HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/home" SDL_AUDIODRIVER=dummy
peak() { awk '/Maximum resident/ {print $6}'; }
for size in 800x600 1920x1080 3840x2160; do
  w=${size%x*}; h=${size#*x}
  mkdir -p "$WORK/src/scripts"
  cp -R demo "$WORK/src/"; cp scripts/build-demo "$WORK/src/scripts/"
  sed -i "s/^windowSizeX .*/windowSizeX $w/; s/^windowSizeY .*/windowSizeY $h/" "$WORK/src/demo/data/init/mainControl.xtx"
  "$WORK/src/scripts/build-demo" "$BUILD" "$WORK/demo" >/dev/null 2>&1
  for run in $(seq "$RUNS"); do
    headless=-
    if [ "$size" != 3840x2160 ]; then
      headless=$( (/usr/bin/time -v "$BUILD/zav" --headless --frames 600 --input "$SRC/demo/demo.input" "$WORK/demo" \
                  >/dev/null) 2>&1 | peak)
    fi
    window=$( (xvfb-run -a -s "-screen 0 4000x2300x24" /usr/bin/time -v timeout 8 "$BUILD/zav" "$WORK/demo" \
              >/dev/null) 2>&1 | peak)
    echo "$size run $run headless_peak_kb $headless window_title_peak_kb $window"
  done
  rm -rf "$WORK/src" "$WORK/demo"
done
