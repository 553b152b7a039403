/*
 * Supplies the neutral behaviour that effects inherit and override where they need more. An effect
 * that does not override SetParam refuses to start, and the answers about putting the layer and
 * redrawing at the end come from the habit bits given at construction.
 */
#include "effects/common_effect.h"

#include <algorithm>

int CCommonEffect::SetParam(EffectLayer&, int, const int32_t*, int) { return 0; }
int CCommonEffect::CountIsEnd(EffectLayer&, int) { return (habits_ & kRedrawsAtEnd) != 0 ? 1 : 0; }
void CCommonEffect::FrameEnd(EffectLayer&, int) {}
void CCommonEffect::Init(EffectLayer*, int) {}
void CCommonEffect::Calcu(EffectLayer&, int) {}
void CCommonEffect::Print(EffectLayer&, int) {}
int CCommonEffect::PrintsByRows(EffectLayer&, int) { return 0; }
void CCommonEffect::PrintRows(EffectLayer&, int, int, int) {}
int CCommonEffect::CheckPut(EffectLayer&, int) { return (habits_ & kDrawsLayer) != 0 ? 0 : 1; }
int CCommonEffect::CheckChange(EffectLayer&, int) { return 1; }
void CCommonEffect::ReSetParam(EffectLayer&, int) {}
int CCommonEffect::GetKind() { return 0; }
int CCommonEffect::QueryA() { return 0; }
int CCommonEffect::QueryB() { return 0; }
int CCommonEffect::CheckRecord(EffectLayer&, int) { return 1; }

// The frame and total words stay as they are; a picture number of -1 means there is no still
// picture to go on showing.
int CCommonEffect::EndToStill(EffectLayer& record, int layer) {
  record[kLayerEffect] = 0;
  if (record[kLayerPicture] == -1) {
    record[kLayerActive] = 0;
    record[kLayerOpaque] = IsOpaqueLayer(layer) ? 1 : 0;
  }
  return 1;
}

void CCommonEffect::Start(EffectLayer& record, int number, int32_t total) {
  record[kLayerActive] = 1;
  record[kLayerEffect] = number;
  record[kLayerFrame] = 0;
  record[kLayerTotal] = total;
}

EffectParams::EffectParams(int count, const int32_t* params, int cap) {
  cap = std::clamp(cap, 0, kMaxCap);
  // Null params force a count of 0, so the copy below reads nothing. A count of 5 with cap 3 keeps
  // 3, and a negative count keeps none.
  count_ = params ? std::clamp(count, 0, cap) : 0;
  std::copy(params, params + count_, value_);
}

void EffectParams::Store(EffectLayer& record, int first, std::initializer_list<int32_t> defaults) const {
  int k = first;
  // The number of defaults sets how many words are written: first = 4 with five defaults fills
  // words 32 to 36.
  for (const int32_t fallback : defaults) Put(record, k++, fallback);
}
