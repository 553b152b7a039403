// The music room run headless as a player meets it: a game that boots into
// the room with two play-once tracks and one-pixel-a-level bars; no bars
// before play, each clicked track's own peak, no bars once it has ended.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "modes/extras/listen_bgm_spectrum.h"
#include "support/scratch.h"
#include "writers/png_io.h"
#include "writers/sound_writer.h"

namespace {

// A tiny game is written to a scratch directory, run by the built program with scripted clicks,
// and judged by its screenshots. BarHeights counts bar-coloured pixels and Tallest picks the
// highest bar, which must lie within one of the band that a locally built CListenBGMSpectrum gives
// the tone. The frames of clicks and shots must stay interleaved, or a shot shows the wrong track.
const std::string kBuild = ZAV_BINARY_DIR;
constexpr int kBars = 16, kBarX = 420, kBarStep = 24, kBarW = 20, kBarBase = 400;

// Bar heights in pixels of the bar colour above the base line.
std::vector<int> BarHeights(const std::string& png) {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  // -1 marks a shot that can't be read or has the wrong size, so it can't pass for sixteen empty
  // bars.
  std::vector<int> out(kBars, -1);
  if (!ReadPngXrgb(png, &w, &h, &px) || w != 800 || h != 600) return out;
  for (int b = 0; b < kBars; ++b) {
    // One column through the bar's middle is enough: bar 0 is read at x = 430 and bar 15 at 790,
    // still inside the 800 pixels.
    const int x = kBarX + b * kBarStep + kBarW / 2;
    int n = 0;
    for (int y = kBarBase - 1; y >= kBarBase - 100; --y)
      if (px[static_cast<size_t>(y * w + x)] == 0x80FFC0u) ++n;
    out[static_cast<size_t>(b)] = n;
  }
  return out;
}

int Tallest(const std::vector<int>& v) { return static_cast<int>(std::max_element(v.begin(), v.end()) - v.begin()); }

TEST(ListenBGMRun, BarsShowTheClickedTracksMusicAndGoWhenItEnds) {
  ScratchDir dir;
  setenv("XDG_RUNTIME_DIR", dir.Path().c_str(), 1);
  dir.Write("g/wgq/tr1.wgq", WgqImage(EncodeOggVorbis(SineWave(2, 44100, 44100 * 3, 440.0, 12000))));
  dir.Write("g/wgq/tr2.wgq", WgqImage(EncodeOggVorbis(SineWave(2, 44100, 44100 * 3, 3000.0, 12000))));
  dir.Write("g/init/game.xtx", std::string("windowSizeX 800\nwindowSizeY 600\ncodeByte 1\n"));
  dir.Write("g/init/mainControl.xtx", std::string(""));
  dir.Write("g/init/nothing.xtx", std::string("nextMode listenbgm\n"));
  dir.Write("g/spt/bgmlist.xtx", std::string("tr1\ntr2\n"));
  dir.Write("g/qoz/listenbgmlist.xtx", std::string("Morning tr1 0 3 x @ @ -\nEvening tr2 0 3 x @ @ -\n"));
  dir.Write("g/init/ListenBGM.xtx",
            std::string("spectrumPrintFlag 1\nspectrumPrintType 1\nspectrumSizeY 100\nspectrumSizeX 20\n"
                        "spectrumNextX 24\nspectrumPrintX 420\nspectrumPrintY 400\nspectrumCalcuPoint 1024\n"));
  // Rows start at (76, 199) and step 26 down.
  dir.Write("in.txt", std::string("10 move 100 210\n20 click left 100 210\n60 click left 100 236\n"));
  // The clicks come on frames 20 and 60: (210 - 199) / 26 is row 0 and (236 - 199) / 26 is row 1.
  // Shot d leaves 130 frames after the second click for that track to end.
  const std::string cmd = kBuild + "/zav --headless --frames 200 --input in.txt --shot 15:a.png --shot 40:b.png " +
                          "--shot 80:c.png --shot 190:d.png g >/dev/null 2>errors.txt";
  ASSERT_NE(std::system(cmd.c_str()), -1);

  CListenBGMSpectrum bands(1024, 16, 200, 10000);
  auto bandOf = [&](double hz) {
    // 440 Hz falls on bin 10 and 3000 Hz on bin 69; the loop keeps the last band that starts at or
    // below the bin.
    const int bin = static_cast<int>(hz * 511 / 22050);
    int band = 0;
    for (int b = 0; b < kBars; ++b)
      if (bands.FirstBins()[static_cast<size_t>(b)] <= bin) band = b;
    return band;
  };
  EXPECT_EQ(BarHeights("a.png"), std::vector<int>(kBars, 0));
  const std::vector<int> first = BarHeights("b.png");
  EXPECT_NEAR(Tallest(first), bandOf(440), 1);
  EXPECT_GT(first[static_cast<size_t>(Tallest(first))], 40);
  const std::vector<int> second = BarHeights("c.png");
  EXPECT_NEAR(Tallest(second), bandOf(3000), 1);
  EXPECT_GT(second[static_cast<size_t>(Tallest(second))], 40);
  EXPECT_EQ(BarHeights("d.png"), std::vector<int>(kBars, 0));
}

}  // namespace
