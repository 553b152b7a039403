// The effect fixture with the wipe table at hand: pictures of any size in
// the layer slots and direct calls of a wipe pattern.
#pragma once

#include "effects/effect_fixture.h"
#include "effects/wipes/effect_simple_wipe.h"
#include "effects/wipes/effect_simple_wipe_common.h"

class WipeTest : public EffectTest {
 public:
  using EffectTest::ExpectScreen;
  using EffectTest::ExpectScreenIs;
  using EffectTest::FillScreen;
  CEffectSimpleWipe* Wipes() { return dynamic_cast<CEffectSimpleWipe*>(C().GetEffect(59)); }

  // Fills layer picture n without attaching it to its layer.
  CPicture* Picture(int n, int w, int h, const std::function<uint32_t(int, int)>& colour, bool masked = false) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) px[static_cast<size_t>(y) * w + x] = colour(x, y);
    std::vector<uint8_t> mask(px.size(), 255);
    CPicture* p = C().GetLayerPicture(n);
    EXPECT_TRUE(FillPicture(p, w, h, px.data(), masked ? mask.data() : nullptr));
    return p;
  }

  void RunWipe(int slot, CPicture* from, CPicture* to, int frame, int total, const int* fo = nullptr,
               const int* to_offset = nullptr) {
    CEffectSimpleWipeCommon* w = Wipes()->WipeObject(slot);
    ASSERT_NE(w, nullptr) << "slot " << slot;
    w->Wipe(from, to, frame, total, fo, to_offset);
  }
};

// Two pictures that differ in every pixel and every channel.
inline uint32_t SourceColour(int x, int y) { return Coded(x, y); }
inline uint32_t TargetColour(int x, int y) { return Coded(x, y) ^ 0x00A5C3E1u; }
