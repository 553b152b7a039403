// A picture scaled to one tile size and tiled over the screen through its
// mask, drawn as the scaled blit draws each tile (nearest pixel, 16.16
// steps, the tile cut at the screen edges with its source following), but
// with every tile row's source pixels fetched once and shared by the tiles
// of that row whose left edge lies on the screen (they step alike), and
// the pixels mixed eight at a time in AVX2 where the processor has it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CPicture;

class CTiledSheet {
 public:
  // Tiles of tw x th at (x0 + col x tw, y0 + row x th) for col in c0..c1
  // and row in r0..r1, of the whole picture, at an opacity percent (1..100).
  // A picture without a mask plane goes through the scaled blit tile by
  // tile.
  void Draw(const CPicture& pic, int opacity, int64_t x0, int64_t y0, int64_t tw, int64_t th, int64_t c0,
            int64_t c1, int64_t r0, int64_t r1);

 private:
  // One tile's columns or rows on the screen: from..to - 1, with the
  // source position of the first in 16.16 and the step.
  struct Span {
    int64_t from, to, start, step;
  };
  static bool Cut(int64_t at, int64_t size, int64_t picSize, int64_t screen, Span* out);
  // The source columns of n columns of a span into idx; lo..hi - 1 are
  // the ones inside the picture.
  struct Columns {
    std::vector<int32_t> idx;
    int lo = 0, hi = 0, n = 0;
  };
  static void ColumnsOf(const Span& s, int64_t n, int pw, Columns* out);
  // The source pixels and mask of those columns of source row sy; columns
  // outside the picture get mask 0, which keeps the screen.
  static void Fetch(const CPicture& pic, int64_t sy, const Columns& c, uint32_t* px, uint8_t* m);

  // Fetched source rows of one drawing, kept by source row, since the tile
  // rows of a sheet read the same source rows again.
  struct Rows {
    std::vector<int32_t> slot;  // per source row: its place in px / m, or -1
    std::vector<uint32_t> px;
    std::vector<uint8_t> m;
    size_t used = 0, len = 0;
    // With one tile row no source row comes back later: only the last one
    // is kept.
    bool keepAll = true;
    int64_t last = -1;
    void Begin(int sourceRows, size_t rowLength, bool all);
    // The row's pixels and mask, fetched on first use.
    size_t Get(const CPicture& pic, int64_t sy, const Columns& c);
  };

  std::vector<Span> cols_;
  Columns shared_, cut_;
  Rows sharedRows_, cutRows_;
};

// The scaled blit's mix of a row through its mask at weight L (0..256):
// mask 0 keeps the screen; at 256 a mask of 255 copies the pixel, other
// masks give ((S m) >> 8) + ((D (255 - m)) >> 8); below 256, a = (L m) >> 8
// and ((S a) >> 8) + ((D (255 - a)) >> 8).
void TiledMixRow(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, int L);
// The AVX2 forms: whole groups of eight, each returns how many it did.
int TiledMixRowAvx2(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, int L);
// px[i] = row[idx[i]] and m[i] = mask[idx[i]] for the idx within a row of
// width pixels; the mask is read four bytes at a time, so three bytes after
// the last one read must be in the plane.
int TiledFetchAvx2(uint32_t* px, uint8_t* m, const uint32_t* row, const uint8_t* mask, const int32_t* idx, int n,
                   int width);

// The layer rows of a swaying picture, each row r of the source rectangle
// moved right by offsets[r], as BltLayerToScreen draws them: through the
// mask (the mix above at 256, by TiledMixRow) when transparent, else
// copied whole.
void ShiftedRows(const CPicture& p, int dx, int dy, int sx, int sy, int w, int h, bool transparent,
                 const int* offsets);
