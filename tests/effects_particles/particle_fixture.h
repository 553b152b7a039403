// The effect test screen in a scratch folder, so that effects that load
// their own sprite sheets from the data find the sheets the test writes.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "effects/effect_fixture.h"
#include "effects/game_random.h"
#include "support/scratch.h"
#include "writers/dwq_writer.h"

class ParticleTest : public EffectTest {
 protected:
  void SetUp() override {
    dir_ = std::make_unique<ScratchDir>();
    GameSrand(1);
    EffectTest::SetUp();
  }
  void TearDown() override {
    EffectTest::TearDown();
    dir_.reset();
  }

  // Writes the picture file "dwq\<name>.dwq" of w x h pixels, colour(x, y),
  // with a mask of mask(x, y) (none when mask is empty).
  void WriteDwq(const std::string& name, int w, int h, const std::function<uint32_t(int, int)>& colour,
                const std::function<uint8_t(int, int)>& mask = {}) {
    const std::vector<uint8_t> bytes = BuildDwq(DwqKind::kBmp, PaintedDwqImage(w, h, colour, mask));
    ASSERT_FALSE(bytes.empty());
    dir_->Write("dwq/" + name + ".dwq", bytes);
  }

  // Gives the layer a w x h picture with mask(x, y) (255 when not given).
  void SetMaskedPicture(int layer, int w, int h, const std::function<uint32_t(int, int)>& colour,
                        const std::function<uint8_t(int, int)>& mask) {
    std::vector<uint32_t> px;
    std::vector<uint8_t> m;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        px.push_back(colour(x, y));
        m.push_back(mask(x, y));
      }
    ASSERT_TRUE(FillPicture(C().GetLayerPicture(layer), w, h, px.data(), m.data()));
    C().SetLayerPicture(layer, layer);
  }

  template <class T>
  T* Effect(int number) {
    return dynamic_cast<T*>(C().GetEffect(number));
  }

  std::unique_ptr<ScratchDir> dir_;
};
