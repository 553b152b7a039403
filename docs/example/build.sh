#!/bin/sh
# Builds the guide's example game from its sources, as docs/guide.md walks
# through it: build.sh BIN OUT, with BIN the folder of the tools (zav-script,
# zav-dwq, zav-vaw, zav-pack) and OUT an empty folder for the work; the game
# is OUT/game (iospack.qoz; copy zav beside it, or run zav OUT/game).
set -eu
BIN=$1
OUT=$2
HERE=$(cd "$(dirname "$0")" && pwd)
SRC="$OUT/src"

# 1. The data folders.
mkdir -p "$SRC/init" "$SRC/spt" "$SRC/dwq/ga" "$SRC/dwq/sys" "$SRC/cdvaw/mi" "$OUT/art" "$OUT/game"

# 2. Settings and name lists are Shift-JIS text: written in UTF-8 here and
# converted.
for f in "$HERE"/init/*.xtx; do iconv -f UTF-8 -t CP932 "$f" > "$SRC/init/$(basename "$f")"; done
for f in "$HERE"/spt/*.xtx; do iconv -f UTF-8 -t CP932 "$f" > "$SRC/spt/$(basename "$f")"; done
# Every screen reads its own list; those left at their defaults are empty.
for list in logo opening load save BackLog SelectMessage Config SystemMenu CodecError printResult \
    nameInput SelectHeroin selectchart SelectPlace SelectPlace2 PrintStatus SelectObject PrintAchievement \
    PrintTerm ListenVoice cardSystem kanjiInput PrintItem shop PrintParty PrintMovie optionButton dataFile \
    gameMouse messageCursor miniGame; do
  [ -e "$SRC/init/$list.xtx" ] || : > "$SRC/init/$list.xtx"
done

# The lists of the game's sounds, music, faces, commands and functions:
# empty while the game has none.
for list in spt/selist spt/bgmlist spt/facelist spt/command spt/function qoz/systemse qoz/sceneVoice; do
  mkdir -p "$SRC/$(dirname "$list")"
  [ -e "$SRC/$list.xtx" ] || : > "$SRC/$list.xtx"
done
# The scene table of the scene replay, in 32-bit little-endian words: its
# size (24 bytes), one character with one scene: script 0 from its first
# segment.
printf '\030\000\000\000\001\000\000\000\001\000\000\000\000\000\000\000\001\000\000\000\001\000\000\000' \
  > "$SRC/spt/scene.dat"
# The system file a first start begins from (settings, read marks).
mkdir -p "$SRC/sav"
"$BIN/zav-save" --defaults "$SRC/sav/sysfile.org"

# 3. Pictures. Any painting program will do; here a few flat ones are
# painted as PPM files: ppm W H then one "X0 X1 Y0 Y1 R G B" box a line.
ppm() {
  LC_ALL=C awk -v w="$1" -v h="$2" '
    { n++; x0[n]=$1; x1[n]=$2; y0[n]=$3; y1[n]=$4; r[n]=$5; g[n]=$6; b[n]=$7 }
    END {
      printf "P6\n%d %d\n255\n", w, h
      for (y = 0; y < h; y++) for (x = 0; x < w; x++) {
        c = 0
        for (i = 1; i <= n; i++) if (x >= x0[i] && x < x1[i] && y >= y0[i] && y < y1[i]) c = i
        printf "%c%c%c", r[c], g[c], b[c]
      }
    }'
}
# The title's background and the story's: "title" is a system picture
# (dwq\sys\), "garden" a picture of the script, in the folder of its
# first two letters (dwq\ga\).
printf '0 800 0 600 40 60 110\n0 800 420 600 30 40 80\n' | ppm 800 600 > "$OUT/art/title.ppm"
printf '0 800 0 600 150 200 240\n0 800 380 600 80 150 70\n' | ppm 800 600 > "$OUT/art/garden.ppm"
# The title's five buttons: four looks side by side (normal, pointer over,
# pressed, inactive), each the button's size (220 x 52).
for b in start load config extras quit; do
  printf '0 220 0 52 70 90 160\n220 440 0 52 120 150 230\n440 660 0 52 200 210 250\n660 880 0 52 90 90 90\n' |
    ppm 880 52 > "$OUT/art/ta_$b.ppm"
done
# The message window: two halves of the window's size one above the other;
# the engine draws the lower one.
# The message window: its body, the window's size (760 x 134), drawn at the
# player's window opacity. With "notTransWindowUse 1" a second row of the
# same size below it is drawn opaque over the body (a frame, say).
printf '0 760 0 134 20 30 70\n' | ppm 760 134 > "$OUT/art/ta_meswin.ppm"
"$BIN/zav-dwq" make bmp "$OUT/art/garden.ppm" "$SRC/dwq/ga/garden.dwq"
# Buttons and windows are drawn through their mask (white opaque, black
# see-through): without one they show nothing.
printf '0 880 0 52 255 255 255\n' | ppm 880 52 > "$OUT/art/button_mask.ppm"
printf '0 760 0 134 255 255 255\n' | ppm 760 134 > "$OUT/art/window_mask.ppm"
for b in start load config extras quit; do
  "$BIN/zav-dwq" make bmp "$OUT/art/ta_$b.ppm" "$OUT/art/button_mask.ppm" "$SRC/dwq/sys/ta_$b.dwq"
done
"$BIN/zav-dwq" make bmp "$OUT/art/ta_meswin.ppm" "$OUT/art/window_mask.ppm" "$SRC/dwq/sys/ta_meswin.dwq"
# The system pictures every game has, here as flat stand-ins: the choice
# window and its cursor, the message's wait cursor (eight frames side by
# side), the pointer, the picture shown for a missing one, the special
# characters of the text printer, the sliders' bar, the save slots' digits,
# and the sheets of the snow, petal and sparkle effects.
sys_picture() {  # NAME W H R G B
  printf '0 %d 0 %d %d %d %d\n' "$2" "$3" "$4" "$5" "$6" | ppm "$2" "$3" > "$OUT/art/$1.ppm"
  printf '0 %d 0 %d 255 255 255\n' "$2" "$3" | ppm "$2" "$3" > "$OUT/art/$1_mask.ppm"
  "$BIN/zav-dwq" make bmp "$OUT/art/$1.ppm" "$OUT/art/$1_mask.ppm" "$SRC/dwq/sys/$1.dwq"
}
sys_picture ta_win_select 560 200 20 30 70
sys_picture ta_select01 480 32 90 110 200
sys_picture mes_cur 192 24 255 255 255
sys_picture ta_mouse 32 32 255 255 255
sys_picture error 64 64 128 0 0
sys_picture spfont24 240 24 255 255 255
sys_picture ta_opt_bar 200 16 90 110 200
sys_picture ta_sl_font 160 16 255 255 255
for p in ta_eff_snow ta_eff_saku kirakira; do sys_picture $p 64 64 255 255 255; done

# 4. A voice: a WAV (here half a second of silence at 22050 Hz, mono, 16
# bits) made into a voice file; voices live in cdvaw\PP\ by the first two
# letters of their name.
{
  printf 'RIFF\044\126\000\000WAVEfmt \020\000\000\000\001\000\001\000\042\126\000\000\104\254\000\000\002\000\020\000'
  printf 'data\000\126\000\000'
  head -c 22016 /dev/zero
} > "$OUT/art/mi0001.wav"
"$BIN/zav-vaw" make "$OUT/art/mi0001.wav" "$SRC/cdvaw/mi/mi0001.vaw"

# 5. The scripts: sys.zs is script 0, the one a new game starts; titleback
# is the title screen's back script.
"$BIN/zav-script" -o "$SRC" "$HERE/scripts/sys.zs" "$HERE/scripts/titleback.zs"

# 6. One archive of it all.
"$BIN/zav-pack" "$SRC" "$OUT/game/iospack.qoz" >/dev/null
