#include "effects/wipes/effect_simple_wipe.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/effect_ease.h"
#include "effects/game_random.h"
#include "effects/wipes/effect_simple_wipe_common.h"
#include "effects/wipes/wipe_layer_source.h"
#include "effects/wipes/wipe_table_fill.h"

namespace {

// A percent of a record word in hundredths, held inside the integer range.
int32_t Percent100(int32_t v) { return static_cast<int32_t>(std::clamp<int64_t>(int64_t{v} * 100, INT32_MIN, INT32_MAX)); }

}  // namespace

const int32_t* SimpleWipeTable::RandomTable() {
  if (randomTable.empty()) {
    const size_t n = static_cast<size_t>(std::max(ScreenHeight, 1)) * 2;
    randomTable.resize(n);
    for (int32_t& v : randomTable) v = GameRand() & 0x7fff;
  }
  return randomTable.data();
}

CEffectSimpleWipe::CEffectSimpleWipe(CEffectControl* control) : CCommonEffect(control, kDrawsLayer | kRedrawsAtEnd) {
  CreateWipeTable();
}

CEffectSimpleWipe::~CEffectSimpleWipe() { ReleaseWipeTable(); }

void CEffectSimpleWipe::CreateWipeTable() {
  ReleaseWipeTable();
  table_.rowBuffer.assign(static_cast<size_t>(std::max({ScreenWidth, ScreenHeight, 1})) * 8, 0);
  FillWipeTable(&table_);
}

void CEffectSimpleWipe::ReleaseWipeTable() {
  table_.randomTable.clear();
  table_.rowBuffer.clear();
  for (int i = SimpleWipeTable::kSlotCount - 1; i >= 0; --i) {
    if (!table_.slots[i]) continue;
    table_.slots[i]->Release();
    delete table_.slots[i];
    table_.slots[i] = nullptr;
  }
}

void CEffectSimpleWipe::MakeRandomTable() { table_.RandomTable(); }

CEffectSimpleWipeCommon* CEffectSimpleWipe::WipeObject(int type) {
  if (type < 0 || type >= SimpleWipeTable::kSlotCount) return nullptr;
  return table_.slots[type];
}

// Words: 29 frames, 30 wipe type, 31 target picture, 32/33 ease mode and
// period, 34/35 progress at the end and the start (percent), 36 target is
// the work screen, 37 source is the work screen.
int CEffectSimpleWipe::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  if (count < 2) return 0;
  const EffectParams p(count, params, 9);
  r[kLayerTotal] = p.Get(1, 0);
  r[29] = p.Get(1, 0);
  r[30] = std::max(p.Get(2, 0), 0);
  p.Store(r, 3, {13, 0, 0, 100, 0, 0, 0});
  r[kLayerFrame] = 0;
  r[kLayerActive] = 1;
  r[kLayerEffect] = kNumber;
  return 1;
}

// The layer stays on its last frame (normally the whole target) until the
// script sets another effect.

void CEffectSimpleWipe::Print(EffectLayer& r, int layer) {
  if (r[kLayerPicture] == -1 && r[37] == 0) return;
  if (r[31] == -1 && r[36] == 0) return;
  CPicture* work = control_->GetWorkScreenPicture();
  // Picture numbers index the records too: clamped once, used for both.
  const int fromLayer = std::clamp(r[kLayerPicture], 0, CEffectControl::kLayers - 1);
  const int toLayer = std::clamp(r[31], 0, CEffectControl::kLayers - 1);
  CPicture* from = r[37] ? work : control_->GetLayerPicture(std::clamp(layer, 0, CEffectControl::kLayers - 1));
  CPicture* to = r[36] ? work : control_->GetLayerPicture(toLayer);
  if (!WipePictureCovers(from) || !WipePictureCovers(to)) return;
  int fromOffset[2] = {0, 0}, toOffset[2] = {0, 0};
  if (!r[37]) {
    fromOffset[0] = WipeNegated(control_->layers[fromLayer][kLayerDst]);
    fromOffset[1] = WipeNegated(control_->layers[fromLayer][kLayerDst + 1]);
  }
  if (!r[36]) {
    toOffset[0] = WipeNegated(control_->layers[toLayer][kLayerDst]);
    toOffset[1] = WipeNegated(control_->layers[toLayer][kLayerDst + 1]);
  }
  const int32_t p = EffectEase(r[kLayerFrame], r[kLayerTotal], Percent100(r[35]), Percent100(r[34]), r[33], r[32]);
  CEffectSimpleWipeCommon* wipe = WipeObject(r[30]);
  if (!wipe) return;
  wipe->Wipe(from, to, p, 10000, fromOffset, toOffset);
}
