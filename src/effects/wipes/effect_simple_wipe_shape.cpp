/*
 * Draws a wipe frame from one small record per screen row. Wipe prepares the pictures, makes sure
 * the table's row buffer is there, lets MakeShape fill it, then runs the blending or the copying
 * routine. Those fetch the buffer again through RowRecords, so the records must stay in place
 * until the drawing ends.
 */
#include "effects/wipes/effect_simple_wipe_shape.h"

#include <algorithm>
#include <cstring>

#include "base/graphics/screen_buffer.h"
#include "effects/wipes/simple_wipe_table.h"
#include "effects/wipes/wipe_blend_kernels.h"
#include "effects/wipes/wipe_pixels.h"


void CEffectSimpleWipeShape::Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
                                  const int* toOffset) {
  if (!Prepare(from, to, frame, total, fromOffset, toOffset)) return;
  if (!RowRecords()) return;
  MakeShape(PlayedFrame(reverse_), total_);
  if (soft_ == 1) {
    WipeBlendRuns();
  } else {
    WipeCopyRuns();
  }
}

void CEffectSimpleWipeShape::MakeShape(int, int) {}

int32_t* CEffectSimpleWipeShape::RowRecords() {
  return table_ ? table_->Rows(static_cast<size_t>(std::max(ScreenHeight, 1)) * RecordWords()) : nullptr;
}

void CEffectSimpleWipeShape::EdgeRecord(int32_t* rec, int x) const {
  const int W = ScreenWidth;
  if (!soft_) {
    rec[0] = std::min(W, std::max(x, 0));
    return;
  }
  const int E = edgeWidth_;
  const int s = E > 0 ? 256 / E : 4;
  const int target = std::min(W, std::max(x, 0));
  const int edgeEnd = std::min(W, std::max(x + E, 0));
  rec[0] = target;
  rec[1] = std::max(edgeEnd - target, 0);
  // With an edge of 32 the weight changes by 8 per pixel. For x = -8 the target count is 0, 24
  // blended pixels remain and the weight starts at 256 - 64 = 192, the part of the ramp left of
  // the screen being skipped.
  rec[2] = x < 0 ? 256 + s * x : 256;
  rec[3] = std::max(W - edgeEnd, 0);
}

void CEffectSimpleWipeShape::WipeCopyRuns() {
  if (runsPerRow_ == 1) {
    WipeCopyRunsRow();
    return;
  }
  const int32_t* rec = RowRecords();
  if (!rec) return;
  const int W = ScreenWidth, r = runsPerRow_;
  for (int y = 0; y < ScreenHeight; ++y, rec += r) {
    uint32_t* d = ScreenRow(y);
    const uint32_t* rows[2] = {FromRow(y), ToRow(y)};
    int x = 0;
    // Even runs show the source, odd runs the target. Runs adding up to less than the width leave
    // the rest of the row undrawn.
    for (int k = 0; k < r && x < W; ++k) {
      const int n = std::clamp(rec[k], 0, W - x);
      WipeCopy(d + x, rows[k & 1] + x, n);
      x += n;
    }
  }
}

void CEffectSimpleWipeShape::WipeCopyRunsRow() {
  const int32_t* rec = RowRecords();
  if (!rec) return;
  const int W = ScreenWidth;
  for (int y = 0; y < ScreenHeight; ++y) {
    // The single run counts target pixels from the left, whereas the first run in WipeCopyRuns is
    // source.
    const int n = std::clamp(rec[y], 0, W);
    uint32_t* d = ScreenRow(y);
    WipeCopy(d, ToRow(y), n);
    WipeCopy(d + n, FromRow(y) + n, W - n);
  }
}

void CEffectSimpleWipeShape::WipeBlendRuns() {
  const int32_t* rec = RowRecords();
  if (!rec) return;
  const int W = ScreenWidth;
  const int step = edgeWidth_ > 0 ? 256 / edgeWidth_ : 64;
  for (int y = 0; y < ScreenHeight; ++y, rec += 4) {
    uint32_t* d = ScreenRow(y);
    const uint32_t* s = FromRow(y);
    const uint32_t* t = ToRow(y);
    // Each count is cut to what the earlier ones left, so the three parts cannot pass the row's
    // end.
    const int tc = std::clamp(rec[0], 0, W);
    const int bc = std::clamp(rec[1], 0, W - tc);
    const int sc = std::clamp(rec[3], 0, W - tc - bc);
    WipeCopy(d, t, tc);
    const int a = std::clamp(rec[2], 0, 256);
    WipeBlendRun(d + tc, t + tc, s + tc, bc, a, 256 - a, step);
    WipeCopy(d + tc + bc, s + tc + bc, sc);
  }
}
