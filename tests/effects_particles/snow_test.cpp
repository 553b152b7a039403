// Snow and petal fields: the order of the random draws, one move a frame
// however many layers draw the field, each layer's share of the size
// classes drawn from the right cells of the sheet, re-entry above the top,
// and the missing-sheet box.
#include <gtest/gtest.h>

#include "base/graphics/picture_load.h"
#include "effects/particles/effect_flower.h"
#include "effects/particles/effect_snow2.h"
#include "host/host_dialog.h"
#include "host/host_text.h"
#include "particle_fixture.h"

namespace {

constexpr int kSnowSize[6] = {64, 48, 32, 24, 16, 8};
// Each class has its own band of cells, so a row is the sum of the sizes before it: 64 + 48 = 112.
// The last band ends at 184 + 8 = 192, the sheet's height.
constexpr int kSnowRow[6] = {0, 64, 112, 144, 168, 184};

// A sheet pixel names its own place: the drawn screen shows where each
// sprite was cut from.
uint32_t SheetColour(int x, int y) { return 0x800000u | (static_cast<uint32_t>(x) << 8) | static_cast<uint32_t>(y); }

using Field = CParticleField::Particle;

// One flake laid out as the draws of the generator give it.
Field SpawnedFlake(bool twoDraws, int w, int h) {
  Field f{};
  // The draws below must stay in this order, since a swapped pair would shift every later value.
  // Of 25600 outcomes 1 gives class 0, 9 class 1, 1990 class 2, and 11600 the smallest class.
  const int r = GameRand() % 25600;
  f.sizeClass = r < 1 ? 0 : r < 10 ? 1 : r < 2000 ? 2 : r < 6000 ? 3 : r < 14000 ? 4 : 5;
  f.column = GameRand() % 4;
  auto start = [&](int range) {
    if (!twoDraws && range <= 32768) return GameRand() % range;
    // The high part is drawn in a statement of its own because C++ does not fix the order of two
    // calls inside one sum. Together they reach 16 * 32768 - 1, enough for 1200 * 40 = 48000.
    const int hi = GameRand() % 16;
    return (hi * 32768 + GameRand()) % range;
  };
  const int x = start(w * 40), y = start(h * 40);
  f.stepX = GameRand() % 300 - 150;
  f.stepY = GameRand() % 200 + 500;
  f.period = GameRand() % 10 + 20;
  const int size = kSnowSize[f.sizeClass];
  // Start positions are in 1/40 screen pixel, and this scaling makes world units cover less screen
  // for small flakes. A step of 600 moves a 64-pixel flake 15 pixels but an 8-pixel one under 2.
  f.worldX = x * 64 / size;
  f.worldY = y * 64 / size;
  f.screenX = f.worldX * size / 2560;
  f.screenY = f.worldY * size / 2560;
  return f;
}

class Snow : public ParticleTest {
 protected:
  static constexpr int kSW = 64, kSH = 48;
  void SetUp() override {
    ParticleTest::SetUp();
    // The sheet has to be in place before Make, because the effects load it there. Full mask
    // values keep its colours unblended, so screen pixels can be matched to sheet positions
    // exactly.
    WriteDwq("sys/ta_eff_snow", 256, 192, SheetColour, [](int, int) { return uint8_t{255}; });
    Make(kSW, kSH, 32);
  }
  CParticleField& F(int number) { return *Effect<CParticleField>(number); }

  // The screen the field should show on a black screen: the flakes of the
  // classes lo..hi in index order, each its cell of the sheet.
  std::vector<uint32_t> Drawn(const CParticleField& f, const int* sizes, const int* rows, int lo, int hi, int count) {
    std::vector<uint32_t> s(static_cast<size_t>(kSW) * kSH, 0);
    for (int i = 0; i < count; ++i) {
      // The count limits the indices looked at, not the flakes drawn: one skipped for its class
      // still uses up its place. Later flakes overwrite earlier ones where they overlap.
      const Field& p = f.Particles()[i];
      if (p.sizeClass < lo || p.sizeClass > hi) continue;
      const int size = sizes[p.sizeClass];
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
          const int sx = p.screenX + x, sy = p.screenY + y;
          if (sx < 0 || sy < 0 || sx >= kSW || sy >= kSH) continue;
          s[static_cast<size_t>(sy) * kSW + sx] = SheetColour(p.column * size + x, rows[p.sizeClass] + y);
        }
    }
    return s;
  }
};

TEST_F(Snow, EveryStartLaysTheFieldOutInTheOrderOfTheDraws) {
  for (const int number : {57, 14}) {
    ASSERT_TRUE(F(number).Loaded());
    GameSrand(4242);
    ASSERT_EQ(Start(10, number, {100, 3, 5}), 1);
    EXPECT_EQ(L(10)[28], 100);
    EXPECT_EQ(L(10)[29], 100);
    // The same seed replays the draws Start has just made, so the fields agree only if Start takes
    // them in the same order, with no extra draw before or between flakes.
    GameSrand(4242);
    for (int i = 0; i < CEffectSnow2::kFlakes; ++i) {
      const Field want = SpawnedFlake(number == 14, kSW, kSH);
      const Field& got = F(number).Particles()[i];
      ASSERT_EQ(got.sizeClass, want.sizeClass) << number << " flake " << i;
      EXPECT_EQ(got.column, want.column);
      EXPECT_EQ(got.stepX, want.stepX);
      EXPECT_EQ(got.stepY, want.stepY);
      EXPECT_EQ(got.period, want.period);
      EXPECT_EQ(got.phase, 0);
      EXPECT_EQ(got.worldX, want.worldX);
      EXPECT_EQ(got.worldY, want.worldY);
      EXPECT_EQ(got.screenX, want.screenX);
      EXPECT_EQ(got.screenY, want.screenY);
    }
  }
}

TEST_F(Snow, TwoLayersShareOneFieldThatMovesOnceAFrame) {
  ASSERT_EQ(Start(10, 57, {100, 3, 5}), 1);
  ASSERT_EQ(Start(20, 57, {100, 0, 2}), 1);
  for (int frame = 0; frame < 80; ++frame) {
    // A copy is needed, as the field itself changes in Frame. With two layers drawing it, a second
    // move would show as a phase two ahead and a doubled fall.
    const std::vector<Field> before = F(57).Particles();
    Frame();
    for (int i = 0; i < CEffectSnow2::kFlakes; ++i) {
      const Field& a = before[i];
      const Field& b = F(57).Particles()[i];
      const int size = kSnowSize[b.sizeClass];
      // Falling steps are positive, 500 to 699, so a smaller worldY can only mean re-entry. The
      // size is taken from the flake after the move, which keeps the check right if its class
      // changed.
      if (b.worldY < a.worldY) {
        // Fallen out at the bottom: new values, re-entering above the top.
        EXPECT_GE(a.worldY + a.stepY, 0);
        EXPECT_EQ(b.worldY, -1000);
        EXPECT_EQ(b.screenY, -1000 * size / 2560) << "a " << size << "-pixel flake";
        continue;
      }
      ASSERT_EQ(b.phase, a.phase + 1 == a.period ? 0 : a.phase + 1) << "flake " << i << " frame " << frame;
      ASSERT_EQ(b.worldY, a.worldY + a.stepY);
      ASSERT_EQ(b.screenY, b.worldY * size / 2560);
    }
  }
}

TEST_F(Snow, EachLayerDrawsItsSizeClassesFromTheirCells) {
  const struct {
    // A range of -1..-1 stands for all six classes, while 6..9 matches none and must leave the
    // screen black.
    int lo, hi, classLo, classHi;
  } cases[] = {{3, 5, 3, 5}, {0, 2, 0, 2}, {-1, -1, 0, 5}, {2, 2, 2, 2}, {6, 9, 6, 9}};
  for (const auto& c : cases) {
    ASSERT_EQ(Start(10, 57, {100, c.lo, c.hi}), 1);
    for (int frame = 0; frame < 3; ++frame) {
      Frame();
      const std::vector<uint32_t> want = Drawn(F(57), kSnowSize, kSnowRow, c.classLo, c.classHi, 100);
      ExpectScreen([&](int x, int y) { return want[static_cast<size_t>(y) * kSW + x]; },
                   ("classes " + std::to_string(c.lo) + ".." + std::to_string(c.hi)).c_str());
    }
  }
}

TEST_F(Snow, ALoadStartsTheFieldAgainFromTheStoredWords) {
  ASSERT_EQ(Start(10, 14, {50, 1, 4}), 1);
  Frames(7);
  EXPECT_EQ(L(10)[27], 7);
  // Seeding just before the load makes its first draws predictable. Flake 0 then matches a fresh
  // spawn only if the load lays the field out again instead of keeping the positions of the seven
  // frames.
  GameSrand(77);
  C().ReSetParams();
  EXPECT_EQ(L(10)[27], 0);
  EXPECT_EQ(L(10)[28], 50);
  EXPECT_EQ(L(10)[30], 1);
  EXPECT_EQ(L(10)[31], 4);
  GameSrand(77);
  const Field want = SpawnedFlake(true, kSW, kSH);
  EXPECT_EQ(F(14).Particles()[0].worldX, want.worldX);
  EXPECT_EQ(F(14).Particles()[0].worldY, want.worldY);
}

TEST_F(Snow, AWideScreenGetsFlakesAcrossItsWholeWidth) {
  // One draw reaches 32767 / 40 = 819 pixels only; wider screens take two.
  Make(1200, 8, 16);
  // The width needs 1200 * 40 = 48000 start values, more than one draw can give. A flake beyond
  // pixel 1000 therefore shows that the second draw is used, even for effect 57.
  GameSrand(9);
  ASSERT_EQ(Start(10, 57), 1);
  int widest = 0;
  for (const Field& f : F(57).Particles()) widest = std::max(widest, f.screenX);
  EXPECT_GT(widest, 1000);
}

TEST_F(Snow, MissingSheetsDrawNothingAndAreReportedOnlyWhenAsked) {
  for (const int report : {0, 1}) {
    ScratchDir empty;
    HostSetBoxEcho(false);
    // The switch matters while Make loads the sheets, so it is set just before and cleared right
    // after to keep later loads unaffected.
    SetDwqLoadErrorSwitch(report);
    Make(kW, kH, 16);
    SetDwqLoadErrorSwitch(0);
    HostSetBoxEcho(true);
    std::vector<HostBoxRecord> boxes;
    // Boxes are picked by the not-found text, so that an unrelated message would not change the
    // count.
    for (const HostBoxRecord& b : HostTakeBoxes())
      if (b.text.find(SjisLiteral("見つかりません")) != std::string::npos) boxes.push_back(b);
    if (report) {
      ASSERT_EQ(boxes.size(), 3u) << "effects 12, 14 and 57";
      EXPECT_EQ(boxes[0].caption, "Error");
      EXPECT_EQ(boxes[0].text, SjisLiteral("ta_eff_saku.dwq 又は eff_saku.dwqが見つかりません"));
      EXPECT_EQ(boxes[1].text, SjisLiteral("ta_eff_snow.dwq 又は eff_snow.dwqが見つかりません"));
      EXPECT_EQ(boxes[2].text, boxes[1].text);
    } else {
      EXPECT_TRUE(boxes.empty());
    }
    SetSolidPicture(0, 0x00123456, false);
    ASSERT_EQ(Start(1, 57, {20, -1, -1}), 1);
    ASSERT_EQ(Start(2, 12), 1);
    Frames(3);
    ExpectScreenIs(0x00123456, "only the layer's own picture");
  }
}

TEST_F(Snow, FallbackSheetKeepsItsPalette) {
  ScratchDir other;
  DwqImage img;
  img.w = 256;
  img.h = 192;
  img.px.assign(static_cast<size_t>(256) * 192, 0x00FFFFFF);
  img.px[0] = 0;  // the colour key of a picture without a mask
  std::vector<uint8_t> idx;
  std::vector<uint32_t> pal;
  Palettize(img, &idx, &pal);
  // Only the second name is present here, and in the 8-bit kind. White flakes on screen therefore
  // need both the fallback and the colours looked up through its palette.
  other.Write("dwq/sys/eff_snow.dwq", BuildDwq(DwqKind::kBmp8, img));
  Make(kSW, kSH, 16);
  EXPECT_TRUE(F(57).Loaded());
  ASSERT_EQ(Start(10, 57), 1);
  Frame();
  int white = 0;
  for (int i = 0; i < kSW * kSH; ++i) white += (ScreenPixels[i] & 0xFFFFFF) == 0xFFFFFF;
  EXPECT_GT(white, 0) << "the paletted flakes are drawn";
}

class Petals : public ParticleTest {
 protected:
  void SetUp() override {
    ParticleTest::SetUp();
    WriteDwq("sys/ta_eff_saku", 160, 56, SheetColour, [](int, int) { return uint8_t{255}; });
    Make(48, 40, 32);
  }
};

TEST_F(Petals, FixedClassesFlutterFramesAndTheLayersCount) {
  auto& f = *Effect<CParticleField>(12);
  ASSERT_TRUE(f.Loaded());
  // Petal classes follow from the index, not from a draw: the class changes between petals 84 and
  // 85, whatever the seed.
  EXPECT_EQ(f.Particles()[0].sizeClass, 2);
  EXPECT_EQ(f.Particles()[84].sizeClass, 1);
  EXPECT_EQ(f.Particles()[85].sizeClass, 0);
  ASSERT_EQ(Start(10, 12, {20, 0, 2, 500}), 1);
  EXPECT_EQ(L(10)[28], 99999);
  EXPECT_EQ(L(10)[32], 200);
  for (int frame = 0; frame < 40; ++frame) {
    Frame();
    for (const Field& p : f.Particles()) {
      // One period is split into eight steps that run up to column 4 and back: 0 1 2 3 4 3 2 1.
      // Phase 15 of 24 gives k = 5 and so column 3.
      const int k = p.phase * 8 / p.period;
      ASSERT_EQ(p.column, k >= 5 ? 8 - k : k);
    }
  }
  // A count of 0 draws none while the field still moves.
  ASSERT_EQ(Start(10, 12, {20, 0, 2, 0}), 1);
  // Taken after Start, which may lay the field out again, so the difference in worldX below comes
  // from the one Frame alone.
  const std::vector<Field> before = f.Particles();
  Frame();
  ExpectScreenIs(0, "no petals drawn");
  EXPECT_NE(before[0].worldX, f.Particles()[0].worldX);
  EXPECT_EQ(C().GetEffect(12)->CountIsEnd(L(10), 10), 1);
}

}  // namespace
