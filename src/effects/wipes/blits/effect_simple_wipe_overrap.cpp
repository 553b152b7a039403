/*
 * Turns the frame into a percentage and leaves the blending to the pictures' own blits, so it
 * makes its own picture and offset checks instead of calling Prepare.
 */
#include "effects/wipes/blits/effect_simple_wipe_overrap.h"

#include <algorithm>
#include <cstdint>

#include "base/graphics/picture.h"

void CEffectSimpleWipeOverrap::Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
                                    const int* toOffset) {
  if (!to || to->is8Bit || (from && from->is8Bit)) return;
  int fx = fromOffset ? fromOffset[0] : 0, fy = fromOffset ? fromOffset[1] : 0;
  int tx = toOffset ? toOffset[0] : 0, ty = toOffset ? toOffset[1] : 0;
  // ClampWipeOffset works on tx and ty in place, while the path without a source passes on the
  // offsets as the caller gave them.
  const int passedX = tx, passedY = ty;
  if (!WipePictureCovers(to) || (from && !WipePictureCovers(from))) return;
  ClampWipeOffset(to, &tx, &ty);
  // A total of 0 would divide by zero: it counts as 1.
  const int p = static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(frame) * 100 / std::max(total, 1), 0, 100));
  if (from) {
    ClampWipeOffset(from, &fx, &fy);
    from->OverrapBlt2(to, p, fx, fy, tx, ty);
  } else {
    to->OverrapBlt(p, passedX, passedY);
  }
}
