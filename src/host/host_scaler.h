// A window's picture drawn by the processor: the game's client area fitted
// into the window's real pixels (letterboxed as a scaling renderer does it),
// the frame's src rectangle scaled into the dst rectangle of the client area,
// bilinear or nearest. Every output pixel is worked out from its own place
// alone, so a changed rectangle of the frame redraws exactly the output
// pixels it reaches and gives what a whole redraw would give.
#pragma once

#include <cstdint>
#include <vector>

#include "host/host_display.h"

// The part of an out_w x out_h output a client area of client_w x
// client_h fills: the largest of its shape, centred (bars at two sides).
HostRect HostLetterbox(int out_w, int out_h, int client_w, int client_h);

// a / b rounded towards minus infinity (b not 0).
int64_t HostFloorDiv(int64_t a, int64_t b);

// Where a picture goes and where it comes from.
struct HostScaleGeometry {
  int outWidth = 0;  // the window's real pixels
  int outHeight = 0;
  HostRect viewport;  // what the client area covers of them
  int clientWidth = 0;
  int clientHeight = 0;
  HostRect src;  // of the frame
  HostRect dst;  // of the client area
  int frameWidth = 0;
  int frameHeight = 0;
  bool linear = true;

  // Sets the output to out_w x out_h with the client area letterboxed in it.
  void FitInto(int out_w, int out_h);
  bool operator==(const HostScaleGeometry& o) const;
};

class CHostScaler {
 public:
  // Works out the sources of every output column and row. Parts of src
  // outside the frame count as fill.
  void Set(const HostScaleGeometry& g);
  const HostScaleGeometry& Geometry() const { return g_; }

  // The output pixels the picture covers (empty when none); the rest shows
  // the fill colour.
  HostRect Picture() const { return picture_; }
  // The output pixels whose value reads any frame pixel of r.
  HostRect Reach(const HostRect& r) const;
  // True when every output pixel is one frame pixel, as it lies.
  bool OneToOne() const { return one_to_one_; }

  // Writes the picture's pixels inside out_rect (output coordinates, within
  // Picture()) to out, whose word (0, 0) is output pixel (0, 0). frame holds
  // the frame as 0x??RRGGBB words, pitch words a row; the words written
  // have the top byte clear.
  void Draw(const uint32_t* frame, int frame_pitch, const HostRect& out_rect, uint32_t* out, int out_pitch);

 private:
  // One output column or row: its two frame pixels and the share of the
  // second in 256ths.
  struct Tap {
    int first;
    int second;
    int weight;
  };
  // The taps of the output pixels p0 .. p1 - 1 along one axis, whose pixel
  // centres lie in frame coordinates at
  //   src0 + ((2 (p - view0) + 1) * client - 2 view * dst0) * src / (2 view * dst);
  // shown are those inside [lo, hi).
  static void Axis(int out, int view0, int view, int client, int src0, int src, int dst0, int dst, int lo, int hi,
                   bool linear, std::vector<Tap>* taps, int* shown0, int* shown1);
  static void Span(const std::vector<Tap>& taps, int first, int last, int* p0, int* p1);
  void Row(const uint32_t* frame, int frame_pitch, int sy, int x0, int x1, uint32_t* out);

  HostScaleGeometry g_;
  std::vector<Tap> columns_;
  std::vector<Tap> rows_;
  HostRect picture_;
  bool one_to_one_ = false;
  // Two frame rows scaled across, kept while the next output rows read the
  // same frame rows (a picture scaled up reads each several times).
  std::vector<uint32_t> across_[2];
  int across_row_[2] = {-1, -1};
};
