/*
 * Stacks finished line pictures on a page and copies parts of them to the screen. A caller asks
 * Find for an index, calls Add on a miss and hands the index to the print methods; it stays good
 * until Add evicts that entry, after which the slot can hold another line. Two rings advance
 * together: the slots in entries_, counted from oldest_, and the page rows, written at writeRow_.
 * Entries leave in the order they came, so the rows counted in freeRows_ form one block that
 * starts at writeRow_.
 */
#include "base/text/string_image_cache.h"

#include <algorithm>
#include <cstring>

#include "base/graphics/all_geo.h"
#include "base/text/font_config.h"

namespace {

void MakePage(CPicture& p, int w, int h) {
  p.Init();
  if (!p.Reserve(std::max(w, 1), std::max(h, 1))) return;
  p.loaded = 1;
  // The planes of a new picture are zero-filled already; the page is
  // touched row by row as strings are written to it.
  p.maskValid = p.mask ? 1 : 0;
}

// Copies rows 0..h-1, columns 0..w-1 (pixels and mask) of src to dst at row.
void CopyRows(const CPicture& src, CPicture& dst, int row, int w, int h) {
  if (!src.pixels || !dst.pixels) return;
  // Cutting w and h to both pictures keeps the copies below inside their planes. The picture
  // widths serve as the row pitch, so src and dst may differ in width.
  w = std::min({w, src.width, dst.width});
  h = std::min({h, src.height, dst.height - row});
  if (w <= 0 || h <= 0 || row < 0) return;
  for (int y = 0; y < h; ++y) {
    std::memcpy(dst.pixels + static_cast<size_t>(row + y) * dst.width, src.pixels + static_cast<size_t>(y) * src.width,
                static_cast<size_t>(w) * 4);
    if (src.mask && dst.mask)
      std::memcpy(dst.mask + static_cast<size_t>(row + y) * dst.width, src.mask + static_cast<size_t>(y) * src.width,
                  static_cast<size_t>(w));
  }
}

}  // namespace

CStringImageCache::CStringImageCache(int width, int height, bool ruby)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), hasRuby_(ruby) {
  MakePage(page_, width_, height_);
  if (hasRuby_) MakePage(rubyPage_, width_, height_);
  // At least one slot, because the ring arithmetic divides by capacity_. A page of 480 rows gets
  // 30 slots.
  capacity_ = std::max(height_ / 16, 1);
  entries_.resize(static_cast<size_t>(capacity_));
  freeRows_ = height_;
  // The reveal settings are global, so building a cache also resets what an earlier caller stored
  // there.
  g_StringReveal = StringRevealEffect{};
}

CStringImageCache::~CStringImageCache() = default;

bool CStringImageCache::IsLive(int i) const {
  if (i < 0 || i >= capacity_) return false;
  // Distance from the oldest slot, wrapped round the ring. With capacity 30, oldest_ 28 and count_
  // 4, slots 28, 29, 0 and 1 are live: slot 1 gives 3, slot 2 gives 4 and fails.
  return (i - oldest_ + capacity_) % capacity_ < count_;
}

int CStringImageCache::Find(std::string_view key, int size, int r, int g, int b, int spacing, int edge) const {
  for (int k = 0; k < count_; ++k) {
    const int i = (oldest_ + k) % capacity_;
    const Entry& e = entries_[static_cast<size_t>(i)];
    if (e.size == size && e.key == key && e.r == r && e.g == g && e.b == b && e.spacing == spacing && e.edge == edge)
      return i;
  }
  return -1;
}

void CStringImageCache::Clear() {
  // The slots keep their old contents; a count of zero is what makes them dead for Find and
  // IsLive.
  count_ = 0;
  oldest_ = 0;
  writeRow_ = 0;
  freeRows_ = height_;
}

int CStringImageCache::Add(std::string_view key, int size, int r, int g, int b, int spacing, int edge, int width,
                           int height, const CPicture* string, const CPicture* ruby) {
  // The rows the picture really takes decide the fit, whatever size was
  // asked for.
  const int h = std::max(height, 1);
  // A picture taller than the page never fits; the lines on it stay.
  if (h > height_) return -1;
  // Room is needed both in rows and in slots. On a 480-row page with four lines of 100 rows,
  // writeRow_ is 400 and 80 rows are free; a fifth such line evicts the one at row 0, restarts at
  // row 0 with 100 free rows and fits.
  if (h > freeRows_ || count_ == capacity_) {
    const int n = count_;
    for (int k = 0; k < n; ++k) {
      const Entry& old = entries_[static_cast<size_t>(oldest_)];
      if (old.row < writeRow_) {
        // The oldest line lies above the write position: start again at the
        // top, in the rows it leaves.
        writeRow_ = 0;
        freeRows_ = old.row + old.height;
      } else {
        freeRows_ += old.height;
        // When the next oldest line lies above the write position, the evicted one was the lowest
        // on the page, so the unused rows at the bottom join the block. Evicting the line at row
        // 300 of 480 with writeRow_ 300 thus frees 180 rows, not 100.
        if (count_ > 1 && entries_[static_cast<size_t>((oldest_ + 1) % capacity_)].row < writeRow_)
          freeRows_ = height_ - writeRow_;
      }
      --count_;
      oldest_ = (oldest_ + 1) % capacity_;
      if (count_ == 0) {
        // An empty page is free from top to bottom.
        writeRow_ = 0;
        freeRows_ = height_;
      }
      // Eviction stops as soon as the line fits, to keep as many lines as possible. One pass
      // always frees a slot, and an emptied page offers all height_ rows.
      if (h <= freeRows_) break;
    }
    if (h > freeRows_ || count_ == capacity_) return -1;
  }
  const int index = (oldest_ + count_) % capacity_;
  Entry& e = entries_[static_cast<size_t>(index)];
  e.key.assign(key.data(), key.size());
  e.size = size;
  e.r = r, e.g = g, e.b = b;
  e.spacing = spacing;
  e.edge = edge;
  e.width = std::clamp(width, 0, width_);
  e.height = h;
  // The ruby goes to the same row of its own page, so one row number serves both pages.
  e.row = writeRow_;
  e.ruby = hasRuby_ && ruby != nullptr;
  writeRow_ += h;
  freeRows_ -= h;
  ++count_;
  if (string) CopyRows(*string, page_, e.row, e.width, h);
  if (e.ruby) CopyRows(*ruby, rubyPage_, e.row, e.width, h);
  return index;
}

bool CStringImageCache::ClipToEntry(const Entry& e, int& dx, int& dy, int& sx, int& sy, int& w, int& h) const {
  // A negative source start moves the target by the same amount, so the remaining pixels keep
  // their screen position: sx -3, dx 10, w 20 become sx 0, dx 13, w 17.
  if (sx < 0) dx -= sx, w += sx, sx = 0;
  if (sy < 0) dy -= sy, h += sy, sy = 0;
  w = std::min(w, e.width - sx);
  h = std::min(h, e.height - sy);
  return w > 0 && h > 0;
}

void CStringImageCache::Fade(CPicture* page, int entry, int left, int right, int fadeWidth, int dx, int dy, int sx,
                             int sy, int w, int h) {
  if (!IsLive(entry) || !page) return;
  const Entry& e = entries_[static_cast<size_t>(entry)];
  if (!ClipToEntry(e, dx, dy, sx, sy, w, h)) return;
  const int f = fadeWidth;
  // Draws the screen columns [a, b) of the request.
  auto stripe = [&](int a, int b, int level, bool solid) {
    // Cuts the stripe to the request and moves the source column with it. The caller has already
    // clipped the request to the entry, so px stays inside the entry.
    a = std::max(a, dx);
    b = std::min(b, dx + w);
    if (b <= a) return;
    const int px = sx + (a - dx);
    if (solid) {
      page->Blt(a, dy, px, e.row + sy, b - a, h, 1);
    } else {
      page->TransLucentBlt3(a, dy, px, e.row + sy, b - a, h, level);
    }
  };
  // Eight steps of rising level: 11, 22, 33 and so on to 88. Each edge comes from k * f / 8, so
  // neighbouring stripes share it and leave no gap when f is not a multiple of 8; f 20 gives edges
  // 0, 2, 5, 7, 10, 12, 15, 17, 20.
  for (int k = 0; k < 8; ++k) stripe(left + k * f / 8, left + (k + 1) * f / 8, (k + 1) * 100 / 9, false);
  for (int k = 0; k < 8; ++k) stripe(right - f + k * f / 8, right - f + (k + 1) * f / 8, (8 - k) * 100 / 9, false);
  stripe(left + f, right - f, 100, true);
}

void CStringImageCache::PrintFade(int entry, int left, int right, int fadeWidth, int dx, int dy, int sx, int sy,
                                  int w, int h) {
  Fade(&page_, entry, left, right, fadeWidth, dx, dy, sx, sy, w, h);
}

void CStringImageCache::PrintRubyFade(int entry, int left, int right, int fadeWidth, int dx, int dy, int sx, int sy,
                                      int w, int h) {
  if (!hasRuby_) return;
  Fade(&rubyPage_, entry, left, right, fadeWidth, dx, dy, sx, sy, w, h);
}

void CStringImageCache::PrintReveal(int entry, int dx, int dy, int sx, int sy, int cellWidth, int cellHeight,
                                    int flags, int progress) {
  if (!IsLive(entry)) return;
  const Entry& e = entries_[static_cast<size_t>(entry)];
  // Progress counts in thousandths, and the drawn rectangle stays centred in the cell: width 24 at
  // progress 500 gives w 12 and ox 6.
  const int w = (flags & 1) ? cellWidth * progress / 1000 : cellWidth;
  const int h = (flags & 2) ? cellHeight * progress / 1000 : cellHeight;
  const int level = (flags & 8) ? g_StringReveal.level * progress / 1000 : g_StringReveal.level;
  if (w <= 0 || h <= 0 || level < 1) return;
  const int ox = (cellWidth - w) / 2;
  const int oy = (cellHeight - h) / 2;
  // The box wins over the stretch flag and takes no pixels from the page; the entry just has to be
  // live.
  if (flags & 16) {
    TransBoxFill(dx + ox, dy + oy, w, h, g_StringReveal.r, g_StringReveal.g, g_StringReveal.b, level);
    return;
  }
  if (flags & 4) {
    // The whole cell, scaled into the drawn rectangle; never beyond the entry.
    const int sw = std::min(cellWidth, e.width - sx);
    const int sh = std::min(cellHeight, e.height - sy);
    if (sx < 0 || sy < 0 || sw <= 0 || sh <= 0) return;
    page_.StretchBlt(dx + ox, dy + oy, w, h, sx, e.row + sy, sw, sh, level, 1);
    return;
  }
  // Source and target are shifted by the same offset, so the character stays in place while more
  // of it is uncovered from the middle outwards.
  int cdx = dx + ox, cdy = dy + oy, csx = sx + ox, csy = sy + oy, cw = w, ch = h;
  if (!ClipToEntry(e, cdx, cdy, csx, csy, cw, ch)) return;
  page_.TransLucentBlt2(cdx, cdy, csx, e.row + csy, cw, ch, level);
}
