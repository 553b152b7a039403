#include "music_room_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "art_file.h"
#include "art_sheet.h"
#include "menu_buttons.h"
#include "writers/sound_writer.h"

namespace {

using demoart::Lerp;
using demoart::Rgb;
using demoart::Sheet;

// The room's layout, shared with demo/data/init/ListenBGM.xtx.
constexpr int kRowX = 76, kRowY = 199, kRowW = 294, kRowH = 27, kRowStep = 26, kRows = 8;
constexpr int kDigitW = 16, kDigitH = 22;

constexpr Rgb kGold{240, 220, 160};

void Fill(Sheet& s, int x, int y, int w, int h, Rgb c, double a) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) s.Put(i, j, c, a);
}

// Text of a size centred in the box (x, y, w, h).
void Text(Sheet& s, const char* utf8, int x, int y, int w, int h, int size, Rgb ink) {
  const std::vector<uint8_t> m = LabelMask(utf8, w + 18, h, 0, size);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) s.Put(x + i, y + j, ink, m[size_t(j) * (w + 18) + i] / 255.0);
}

// A rounded panel, darker inside, with a light rim.
void Panel(Sheet& s, int x, int y, int w, int h) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      const double d = demoart::RoundRect(i + 0.5 - w / 2.0, j + 0.5 - h / 2.0, w / 2.0, h / 2.0, 10);
      if (d > 0.5) continue;
      const bool rim = d > -2.0;
      s.Put(x + i, y + j, rim ? kGold : Rgb{14, 18, 40}, rim ? 0.9 : 0.55);
    }
}

Sheet Background() {
  Sheet s(800, 600);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      const double stripe = ((x + y) / 24) % 2 ? 0.035 : 0.0;
      s.Put(x, y, Lerp(Lerp({24, 34, 80}, {70, 40, 100}, y / 600.0), {255, 255, 255}, stripe), 1.0);
    }
  Fill(s, 60, 70, 680, 4, kGold, 1.0);
  Text(s, "音楽鑑賞", 60, 14, 680, 56, 34, {255, 250, 235});
  // Track number and time.
  Panel(s, 60, 88, 326, 48);
  Text(s, "TRACK", 72, 98, 80, 28, 16, {220, 226, 250});
  Text(s, "TIME", 212, 98, 60, 28, 16, {220, 226, 250});
  Fill(s, 316, 105, 4, 4, {240, 244, 255}, 1.0);
  Fill(s, 316, 115, 4, 4, {240, 244, 255}, 1.0);
  // The list, one faint line between rows.
  Panel(s, 60, 184, 326, kRows * kRowStep + 30);
  for (int r = 1; r < kRows; ++r) Fill(s, kRowX + 6, kRowY + r * kRowStep - 1, kRowW - 12, 1, {120, 130, 180}, 0.5);
  // Volume, the slider's empty track.
  Text(s, "音量", 53, 436, 60, 26, 16, {220, 226, 250});
  Fill(s, 53, 464, 338, 17, {16, 20, 40}, 1.0);
  for (int i = 0; i < 338; ++i) {
    s.Put(53 + i, 464, {150, 160, 200}, 1.0);
    s.Put(53 + i, 480, {150, 160, 200}, 1.0);
  }
  // The spectrum's panel.
  Panel(s, 420, 184, 330, 250);
  for (int k = 1; k <= 4; ++k) Fill(s, 436, 400 - 36 * k, 298, 1, {120, 130, 180}, 0.35);
  return s;
}

// Eight cells one under the other: a highlight bar whose glow rises and
// falls, cross-faded by the room's cursor anime.
Sheet Cursor() {
  Sheet s(kRowW, kRowH * 8);
  for (int k = 0; k < 8; ++k) {
    const double glow = 0.5 + 0.5 * std::sin(k * M_PI / 4);
    for (int y = 0; y < kRowH; ++y)
      for (int x = 0; x < kRowW; ++x) {
        const double d = demoart::RoundRect(x + 0.5 - kRowW / 2.0, y + 0.5 - kRowH / 2.0, kRowW / 2.0 - 1, kRowH / 2.0 - 1, 8);
        if (d > 0.5) continue;
        const bool rim = d > -1.8;
        const Rgb c = rim ? Lerp({200, 170, 90}, {255, 240, 170}, glow) : Lerp({90, 110, 200}, {130, 150, 240}, glow);
        s.Put(x, k * kRowH + y, c, rim ? 1.0 : 0.45 + 0.2 * glow);
      }
  }
  return s;
}

Sheet Digits() {
  Sheet s(kDigitW * 10, kDigitH);
  const char* const kDigits[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  for (int d = 0; d < 10; ++d) Text(s, kDigits[d], d * kDigitW, 0, kDigitW, kDigitH, 20, {240, 244, 255});
  return s;
}

// Row 0 the locked title, row t the title of track t; frame 0 white and
// frame 1 a warm gold, so the cross-fading title glows.
Sheet Titles(const char* const* titles, int count) {
  Sheet s(kRowW * 2, kRowH * (count + 1));
  for (int r = 0; r <= count; ++r)
    for (int f = 0; f < 2; ++f) {
      const Rgb ink = r == 0 ? Rgb{150, 150, 165} : f == 0 ? Rgb{250, 250, 255} : Rgb{255, 226, 150};
      Text(s, r == 0 ? "？？？" : titles[r - 1], f * kRowW, r * kRowH, kRowW, kRowH, 18, ink);
    }
  return s;
}

// A note: a MIDI key, its start and length in beats, and its loudness.
struct Note {
  int key;
  double beat, beats, gain;
};

double Hz(int key) { return 440.0 * std::pow(2.0, (key - 69) / 12.0); }

// Soft piano-like tones: a few harmonics under a quick attack and a slow
// decay, the same on both channels, the track's end fading to its start.
bool SaveTrack(const std::string& path, double bpm, int beats, const std::vector<Note>& notes) {
  constexpr int kRate = 44100;
  const double beatSeconds = 60.0 / bpm;
  const int frames = int(beats * beatSeconds * kRate);
  std::vector<double> mix(size_t(frames), 0.0);
  for (const Note& n : notes) {
    const int start = int(n.beat * beatSeconds * kRate), len = int((n.beats + 0.6) * beatSeconds * kRate);
    const double hz = Hz(n.key);
    for (int i = 0; i < len && start + i < frames; ++i) {
      const double t = double(i) / kRate;
      const double env = std::min(1.0, i / 220.0) * std::exp(-t * 2.2) * std::min(1.0, (len - i) / 2000.0);
      const double tone = std::sin(2 * M_PI * hz * t) + 0.35 * std::sin(4 * M_PI * hz * t) + 0.12 * std::sin(6 * M_PI * hz * t);
      mix[size_t(start + i)] += tone * env * n.gain;
    }
  }
  SoundPcm pcm;
  pcm.channels = 2;
  pcm.samplesPerSecond = kRate;
  pcm.bitsPerSample = 16;
  pcm.bytes.reserve(size_t(frames) * 4);
  for (int i = 0; i < frames; ++i) {
    const int v = std::clamp(int(mix[size_t(i)] * 7000), -32767, 32767);
    for (int c = 0; c < 2; ++c) {
      pcm.bytes.push_back(uint8_t(v & 0xFF));
      pcm.bytes.push_back(uint8_t((v >> 8) & 0xFF));
    }
  }
  return SaveArtFile(path, WgqImage(EncodeOggVorbis(pcm)));
}

// Four bars of four beats: a melody of one note a beat over the chords'
// roots (two octaves down, held for the bar).
std::vector<Note> Song(const int (&melody)[16], const int (&roots)[4], double step) {
  std::vector<Note> out;
  for (int b = 0; b < 16; ++b) out.push_back({melody[b], b * step, step, 0.9});
  for (int bar = 0; bar < 4; ++bar) {
    out.push_back({roots[bar], bar * 4.0, 4.0, 0.8});
    out.push_back({roots[bar] + 7, bar * 4.0 + 2, 2.0, 0.45});
  }
  return out;
}

}  // namespace

bool PaintMusicRoomArt(const std::string& dir) {
  bool ok = Background().Save(dir, "bgm_bg");
  ok = Cursor().Save(dir, "ta_bgm_selc") && ok;
  ok = Digits().Save(dir, "ta_bgm_num1") && ok;
  static const char* const kTitles[3] = {"朝のひかり", "夕暮れの道", "星のうた"};
  ok = Titles(kTitles, 3).Save(dir, "ta_musictitle") && ok;
  // The transport buttons: four looks side by side, the second state of
  // play, pause and stop in the chosen look.
  const struct {
    const char* file;
    const char* label;
    int selected;
    int size = 16;
  } buttons[] = {{"ta_bgm_rew", "≪", 0},        {"ta_bgm_play1", "再生", 0},  {"ta_bgm_play2", "再生", 1},
                 {"ta_bgm_ff", "≫", 0},         {"ta_bgm_pause1", "一時停止", 0, 13}, {"ta_bgm_pause2", "一時停止", 1, 13},
                 {"ta_bgm_stop1", "停止", 0},    {"ta_bgm_stop2", "停止", 1}};
  for (const auto& b : buttons) {
    ButtonArt art{70, 44, b.label, -1, b.size};
    art.selected = b.selected;
    ok = PaintButtonSheet(dir + "/" + b.file + ".png", art) && ok;
  }
  // Three tracks of sixteen beats: a bright major walk, a slower minor
  // evening, and high bell tones on a pentatonic line.
  const int morning[16] = {76, 79, 84, 79, 81, 76, 72, 76, 77, 81, 84, 81, 79, 74, 71, 72};
  const int morningRoots[4] = {48, 45, 41, 43};
  const int evening[16] = {69, 72, 76, 72, 65, 69, 72, 69, 67, 71, 74, 71, 64, 68, 71, 76};
  const int eveningRoots[4] = {45, 41, 43, 40};
  const int stars[16] = {84, 86, 88, 91, 93, 91, 88, 86, 84, 88, 91, 93, 91, 88, 86, 84};
  const int starRoots[4] = {48, 45, 41, 43};
  ok = SaveTrack(dir + "/bgm01.wgq", 120, 16, Song(morning, morningRoots, 1.0)) && ok;
  ok = SaveTrack(dir + "/bgm02.wgq", 90, 16, Song(evening, eveningRoots, 1.0)) && ok;
  ok = SaveTrack(dir + "/bgm03.wgq", 100, 16, Song(stars, starRoots, 1.0)) && ok;
  return ok;
}
