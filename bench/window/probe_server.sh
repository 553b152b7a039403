# Sourced by the window benchmarks that read the screen from outside: sets
# BUILD, RUNS and CPUS from the arguments, makes the scratch folder WORK
# (removed at the end with the server), builds screen_probe into it, starts
# an 800 x 600 Xvfb on display :$PROBE_DISPLAY with a black root on the
# cores CPUS, and points the programs at it. Gives median, which reads
# numbers a line. The script's own arguments are [BUILD] [RUNS].
#   PROBE_DISPLAY=N; . bench/window/probe_server.sh
BUILD=$(realpath "${1:-build}")
RUNS=${2:-5}
CPUS=${CPUS:-2,3}
WORK=$(mktemp -d)
trap 'kill $XVFB 2>/dev/null; rm -rf "$WORK"' EXIT INT TERM
cc -O2 -o "$WORK/screen_probe" bench/window/screen_probe.c -lX11 -lXext /usr/lib/x86_64-linux-gnu/libXtst.so.6
taskset -c "$CPUS" Xvfb ":$PROBE_DISPLAY" -screen 0 800x600x24 -br -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
sleep 1
export DISPLAY=":$PROBE_DISPLAY" SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$WORK" HOME="$WORK"
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
