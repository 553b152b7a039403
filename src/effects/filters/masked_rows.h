// The rows of a masked layer picture that a colour look draws onto the
// screen: the layer's current rectangle cut to the picture and the screen.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/filters/filter_common.h"

// row(screen pixels, picture pixels, mask, width) for each row of the cut
// rectangle; nothing when none of it is left.
template <class Row>
void EachMaskedRow(const CPicture& p, const EffectLayer& r, Row row) {
  LayerRect d = CurrentRect(r);
  if (!p.ClipSrc(d.x, d.y, d.sx, d.sy, d.w, d.h) || !p.ClipDst(d.x, d.y, d.sx, d.sy, d.w, d.h)) return;
  for (int j = 0; j < d.h; ++j) {
    const size_t so = static_cast<size_t>(d.sy + j) * p.width + d.sx;
    row(ScreenPixels + static_cast<size_t>(d.y + j) * ScreenWidth + d.x, p.pixels + so, p.mask + so, d.w);
  }
}
