/*
 * Draws a new random number for each row on every call, so a row can switch back and forth between
 * frames.
 */
#include "effects/wipes/rows/effect_simple_wipe_random_strip.h"

#include <algorithm>

#include "base/graphics/screen_buffer.h"
#include "effects/game_random.h"
#include "effects/wipes/wipe_pixels.h"

void CEffectSimpleWipeRandomStrip::Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
                                        const int* toOffset) {
  if (!Prepare(from, to, frame, total, fromOffset, toOffset)) return;
  const int share = std::min(std::max(frame, 0), total_);
  for (int y = 0; y < ScreenHeight; ++y) {
    // With a share of 5 in 20, remainders below 5 take the target.
    const bool target = GameRand() % total_ < share;
    WipeCopy(ScreenRow(y), target ? ToRow(y) : FromRow(y), ScreenWidth);
  }
}
