// Layer records from a save file (the body of the EFFECT chunk): whatever
// the bytes, loading, checking and running them for a few frames must stay
// inside every table, picture and the back buffer.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "host/host_dialog.h"
#include "writers/picture_fill.h"

namespace {

CEffectControl* Manager() {
  static CEffectControl* control = [] {
    HostSetBoxEcho(false);
    HostSetProblemEcho(false);
    HostSetDebugEcho(false);
    static CScreenBuffer screen;
    screen.Create(40, 24, 0);
    auto* c = new CEffectControl(32);
    // Pictures of several sizes, with and without a mask, on some layers.
    for (int l = 0; l < CEffectControl::kLayers; l += 2) {
      const int w = 8 + (l * 5) % 40, h = 4 + (l * 3) % 24;
      std::vector<uint32_t> px(static_cast<size_t>(w) * h);
      for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint32_t>(i * 2654435761u);
      std::vector<uint8_t> mask(px.size());
      for (size_t i = 0; i < mask.size(); ++i) mask[i] = static_cast<uint8_t>(i * 37);
      FillPicture(c->GetLayerPicture(l), w, h, px.data(), l % 4 == 0 ? mask.data() : nullptr);
    }
    return c;
  }();
  return control;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CEffectControl* c = Manager();
  c->ResetAllLayers();
  if (!c->LoadRecords(data, size)) c->LoadRecords(data, size - size % kEffectLayerBytes);
  c->ReSetParams();
  for (int f = 0; f < 4; ++f) {
    c->Calcu();
    c->FrameEnd();
    c->CheckRedraw();
    c->Print(0, 1);
    c->Print(1, 1);
    c->CheckEnd();
    c->CountUp(f == 2 ? 1 << 30 : 1);
  }
  c->SkipAll();
  c->CheckEnd();
  c->PrintLayers(0, 31);
  HostTakeBoxes();
  HostTakeDebugLines();
  return 0;
}
