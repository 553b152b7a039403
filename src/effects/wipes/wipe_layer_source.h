// A screen-sized view of a layer picture or of the work screen, as the mask
// wipes read them: the picture pixel shown at screen (x, y) is
// Row(y)[x].
#pragma once

#include <cstdint>

// -v of a record word (a layer's position gives a picture offset), held
// inside the integer range.
inline int WipeNegated(int32_t v) { return v == INT32_MIN ? INT32_MAX : -v; }

struct EffectLayer;
class CEffectControl;
class CPicture;

struct WipeLayerSource {
  CPicture* picture = nullptr;
  const uint32_t* origin = nullptr;  // the pixel shown at the screen's top-left
  int stride = 0;                    // pixels from one row to the next

  const uint32_t* Row(int y) const { return origin + static_cast<int64_t>(y) * stride; }
};

// Layer picture n (clamped to 0..31) placed where the record of layer n
// (the same clamped number) puts it, its offset held so that the screen
// lies inside the picture. false when the picture is missing, has no 32-bit
// pixels or does not cover the screen.
bool LayerWipeSource(CEffectControl* control, int n, WipeLayerSource* out);
// The work screen at offset (0, 0); false when it is missing.
bool WorkWipeSource(CEffectControl* control, WipeLayerSource* out);

// The start of the two mask wipes: at least three parameters (frames,
// target picture, mask or map picture), at most ten into words 28 and
// 29-38; the fourth defaults to fourthDefault, the ninth (progress at the
// end) to 100, the others to 0. 0 without a change when fewer are given.
int SetMaskWipeWords(EffectLayer& record, int number, int count, const int32_t* params, int32_t fourthDefault);
// Their end: the counter held at the total, the last state drawn on.
int HoldMaskWipeEnd(EffectLayer& record);
