/*
 * Tiles a scaled picture over the screen and copies picture rows shifted sideways, writing
 * straight into ScreenPixels. Draw cuts the tile columns with Cut, turns them into source column
 * indexes with ColumnsOf, and for each screen row takes a fetched source row from a Rows store and
 * mixes it into each tile with TiledMixRow. ShiftedRows shares that mix but keeps no state. The
 * spans, index lists and row stores are members that keep their memory between draws and are
 * refilled by each, so one CTiledSheet cannot serve two draws at once.
 */
#include "effects/particles/tiled_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/graphics/blit_kernels.h"
#include "base/graphics/blit_pixel.h"
#include "base/graphics/blitters.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"

namespace {

// As the scaled blit takes its steps: the floor of value x 65536.
int64_t ToFixed(double v) { return static_cast<int64_t>(std::floor(v * 65536.0)); }

}  // namespace

void TiledMixRow(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, int L) {
  // The AVX2 form returns how many pixels it did, a multiple of eight, and the plain loop takes
  // the rest: with n = 19 it starts at 16. Both must give the same bytes, or row ends would look
  // different.
  for (int i = BlitSimd() && CpuHasAvx2() ? TiledMixRowAvx2(d, s, m, n, L) : 0; i < n; ++i)
    d[i] = L >= 256 ? blit::StretchMask(s[i], d[i], m[i]) : blit::StretchMaskLevel(s[i], d[i], m[i], L);
}

// The scaled blit's cut of one axis: the tile at `at`, `size` long, of a
// picture `picSize` long, on a screen `screen` long.
bool CTiledSheet::Cut(int64_t at, int64_t size, int64_t picSize, int64_t screen, Span* out) {
  if (size < 1 || picSize < 1) return false;
  const double step = static_cast<double>(picSize) / static_cast<double>(size);
  // A tile at -30, 100 long, of a picture 50 long has step 0.5: 30 positions are cut, 70 remain
  // from 0, and the source starts at 30 x 0.5 = 15, or 983040 in 16.16.
  int64_t from = at, len = size, cut = 0;
  if (from < 0) {
    cut = -from;
    len += from;
    from = 0;
  }
  // A tile wholly off either end comes out with no length; the result is then false and *out stays
  // as it was.
  if (from + len > screen) len = screen - from;
  if (len <= 0) return false;
  *out = {from, from + len, ToFixed(static_cast<double>(cut) * step), ToFixed(step)};
  return true;
}

void CTiledSheet::ColumnsOf(const Span& s, int64_t n, int pw, Columns* out) {
  // The list has at least one entry even for n = 0, which happens when the sole visible tile is
  // the one cut at the left; out->n keeps the true count.
  out->idx.resize(static_cast<size_t>(std::max<int64_t>(n, 1)));
  out->n = static_cast<int>(n);
  out->lo = out->hi = 0;
  int64_t x = s.start;
  bool seen = false;
  for (int64_t i = 0; i < n; ++i, x += s.step) {
    const int64_t sx = x >> 16;
    const bool inside = sx >= 0 && sx < pw;
    // Index 0 is a filler for columns outside the picture. Fetch reads just lo..hi - 1, and if no
    // column is inside both stay 0.
    out->idx[static_cast<size_t>(i)] = inside ? static_cast<int32_t>(sx) : 0;
    // The step is positive, so the columns inside are one run.
    if (inside && !seen) out->lo = static_cast<int>(i), seen = true;
    if (inside) out->hi = static_cast<int>(i + 1);
  }
}

void CTiledSheet::Fetch(const CPicture& pic, int64_t sy, const Columns& c, uint32_t* px, uint8_t* m) {
  const uint32_t* row = pic.pixels + sy * pic.width;
  const uint8_t* mask = pic.mask + sy * pic.width;
  // Pixels outside lo..hi - 1 keep stale values in px, so their mask must be cleared here for the
  // mix to leave the screen alone.
  std::fill(m, m + c.lo, uint8_t{0});
  std::fill(m + c.hi, m + c.n, uint8_t{0});
  // Narrow pictures need more than one row below: at width 2 a single row gives 2 spare bytes, so
  // that row takes the plain loop too.
  int i = c.lo;
  // Four-byte mask reads stay inside the plane on every row but the last.
  if ((pic.height - 1 - sy) * pic.width >= 3 && BlitSimd() && CpuHasAvx2())
    i += TiledFetchAvx2(px + i, m + i, row, mask, c.idx.data() + i, c.hi - c.lo, pic.width);
  for (; i < c.hi; ++i) {
    px[i] = row[c.idx[static_cast<size_t>(i)]];
    m[i] = mask[c.idx[static_cast<size_t>(i)]];
  }
}

// Must run before the first Get of a drawing, as stored rows fit one picture and one column list.
// The buffers are not shrunk; restarting `used` lets old rows be overwritten.
void CTiledSheet::Rows::Begin(int sourceRows, size_t rowLength, bool all) {
  keepAll = all;
  last = -1;
  if (all) slot.assign(static_cast<size_t>(sourceRows), -1);
  used = 0;
  len = std::max<size_t>(rowLength, 1);
}

// Gives an offset into px and m, not a pointer, because the next Get on this store may resize and
// move them.
size_t CTiledSheet::Rows::Get(const CPicture& pic, int64_t sy, const Columns& c) {
  if (!keepAll) {
    if (px.size() < len) {
      px.resize(len);
      m.resize(len);
    }
    if (sy != last) Fetch(pic, sy, c, px.data(), m.data());
    last = sy;
    return 0;
  }
  int32_t& at = slot[static_cast<size_t>(sy)];
  if (at < 0) {
    // Rows are packed in order of first use: with len 640 the third distinct row grows the buffers
    // to 1920 and sits at offset 1280.
    if (px.size() < (used + 1) * len) {
      px.resize((used + 1) * len);
      m.resize((used + 1) * len);
    }
    at = static_cast<int32_t>(used++);
    Fetch(pic, sy, c, px.data() + static_cast<size_t>(at) * len, m.data() + static_cast<size_t>(at) * len);
  }
  return static_cast<size_t>(at) * len;
}

void CTiledSheet::Draw(const CPicture& pic, int opacity, int64_t x0, int64_t y0, int64_t tw, int64_t th, int64_t c0,
                       int64_t c1, int64_t r0, int64_t r1) {
  const int W = ScreenWidth, H = ScreenHeight;
  if (!ScreenPixels || !pic.pixels || pic.width < 1 || pic.height < 1) return;
  if (!pic.MaskUsable()) {
    for (int64_t row = r0; row <= r1; ++row)
      for (int64_t col = c0; col <= c1; ++col)
        StretchBltLoop(pic.pixels, nullptr, 1, opacity, static_cast<int>(x0 + col * tw), static_cast<int>(y0 + row * th),
                       0, 0, static_cast<int>(tw), static_cast<int>(th), pic.width, pic.height, pic.width, pic.height);
    return;
  }
  const int L = LevelWeight(opacity);
  // The tiles of a row whose left edge is on the screen start their source
  // at column 0 and step alike, so one fetch of the longest serves them;
  // the tile cut at the left edge starts `offset` columns into its tile
  // and has its own, unless its steps land on the shared ones.
  cols_.clear();
  // cutAt is an index into cols_, not a tile column. Tiles stand tw apart, so at most one can
  // straddle the left edge.
  int64_t sharedLen = 0, offset = 0, cutAt = -1;
  for (int64_t col = c0; col <= c1; ++col) {
    const int64_t at = x0 + col * tw;
    Span s;
    if (!Cut(at, tw, pic.width, W, &s)) continue;
    if (at < 0) {
      cutAt = static_cast<int64_t>(cols_.size());
      offset = -at;
    } else {
      sharedLen = std::max(sharedLen, s.to - s.from);
    }
    cols_.push_back(s);
  }
  if (cols_.empty()) return;
  // The step depends on the picture width and tw alone, so any span of this row has the same one.
  const int64_t step = cols_.front().step;
  bool ownCut = cutAt >= 0;
  if (ownCut) {
    const Span& cut = cols_[static_cast<size_t>(cutAt)];
    ColumnsOf(cut, cut.to - cut.from, pic.width, &cut_);
    // The cut tile starts at the floor of offset x exact step, while the shared walk adds up a
    // step already floored, so they can drift apart. With a picture 100 wide drawn 300 wide and
    // offset 3, the cut tile starts at 65536, column 1, but the shared walk is at 3 x 21845 =
    // 65535, column 0. Sharing is allowed just when all indexes and the inside run agree.
    const int64_t reach = offset + (cut.to - cut.from);
    // Keeps a hugely scaled tile from building a long list: on a screen 640 wide, offset 4000
    // gives reach 4640, above 1280, so the cut tile keeps its own columns.
    if (reach <= 2 * int64_t{W}) {
      ColumnsOf({0, reach, 0, step}, reach, pic.width, &shared_);
      if (std::equal(cut_.idx.begin(), cut_.idx.begin() + cut_.n, shared_.idx.begin() + offset) &&
          cut_.lo == std::clamp<int64_t>(shared_.lo - offset, 0, cut_.n) &&
          cut_.hi == std::clamp<int64_t>(shared_.hi - offset, 0, cut_.n)) {
        ownCut = false;
        sharedLen = std::max(sharedLen, reach);
      }
    }
  }
  // Built again, since the trial above may have covered another length or failed its comparison.
  ColumnsOf({0, sharedLen, 0, step}, sharedLen, pic.width, &shared_);
  sharedRows_.Begin(pic.height, static_cast<size_t>(sharedLen), r1 > r0);
  if (ownCut) cutRows_.Begin(pic.height, static_cast<size_t>(cut_.n), r1 > r0);
  for (int64_t row = r0; row <= r1; ++row) {
    Span rs;
    if (!Cut(y0 + row * th, th, pic.height, H, &rs)) continue;
    int64_t y = rs.start;
    for (int64_t Y = rs.from; Y < rs.to; ++Y, y += rs.step) {
      const int64_t sy = y >> 16;
      if (sy < 0 || sy >= pic.height) continue;
      // Taken anew for each screen row; the pointers below hold until the next Get on sharedRows_.
      const size_t at = sharedRows_.Get(pic, sy, shared_);
      const uint32_t* px = sharedRows_.px.data() + at;
      const uint8_t* m = sharedRows_.m.data() + at;
      const size_t cutAtRow = ownCut ? cutRows_.Get(pic, sy, cut_) : 0;
      uint32_t* out = ScreenPixels + static_cast<size_t>(Y) * static_cast<size_t>(W);
      for (size_t k = 0; k < cols_.size(); ++k) {
        const Span& s = cols_[k];
        const int n = static_cast<int>(s.to - s.from);
        if (static_cast<int64_t>(k) != cutAt) {
          TiledMixRow(out + s.from, px, m, n, L);
        } else if (ownCut) {
          TiledMixRow(out + s.from, cutRows_.px.data() + cutAtRow, cutRows_.m.data() + cutAtRow, n, L);
        } else {
          // The cut tile is the tail of the shared row, which was lengthened to `reach` to hold
          // it.
          TiledMixRow(out + s.from, px + offset, m + offset, n, L);
        }
      }
    }
  }
}

// offsets must have an entry for each of the h rows. The picture's own edges clip the right and
// bottom of the rectangle, but a start outside the picture draws nothing.
void ShiftedRows(const CPicture& p, int dx, int dy, int sx, int sy, int w, int h, bool transparent,
                 const int* offsets) {
  if (!offsets || w <= 0 || h <= 0 || !ScreenPixels || !p.loaded || p.is8Bit || !p.PixelsUsable()) return;
  if (transparent && !p.MaskUsable()) return;
  // The source rectangle is held inside the picture.
  if (sx < 0 || sy < 0 || sx >= p.width || sy >= p.height) return;
  w = std::min(w, p.width - sx);
  h = std::min(h, p.height - sy);
  for (int r = 0; r < h; ++r) {
    const int64_t y = static_cast<int64_t>(dy) + r;
    if (y < 0) continue;
    if (y >= ScreenHeight) break;
    const int64_t x = static_cast<int64_t>(dx) + offsets[r];
    // With x = -5 and w = 100, from becomes 5: the copy starts five source pixels in and lands on
    // screen column 0.
    int64_t from = 0, to = w;
    if (x < 0) from = -x;
    if (x + to > ScreenWidth) to = ScreenWidth - x;
    if (from >= to) continue;
    const int64_t so = static_cast<int64_t>(sy + r) * p.width + sx + from;
    uint32_t* d = ScreenPixels + (y * ScreenWidth + x + from);
    if (transparent) {
      TiledMixRow(d, p.pixels + so, p.mask + so, static_cast<int>(to - from), 256);
    } else {
      std::memcpy(d, p.pixels + so, static_cast<size_t>(to - from) * 4);
    }
  }
}
