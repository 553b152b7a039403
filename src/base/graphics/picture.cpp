// CPicture: memory, lifecycle, clipping, screen copies and the hit test.
// The drawing entry points are in picture_draw.cpp, loading in
// picture_load.cpp.
#include "base/graphics/picture.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "base/graphics/aligned_block.h"
#include "base/graphics/screen_buffer.h"
#include "host/host_dialog.h"
#include "host/host_text.h"

namespace {

// Bytes kept free before the pixel plane, so that the plane sits 128 bytes
// into its block, and after it, as slack for whole-vector tails.
constexpr size_t kPixelLead = 128;
constexpr size_t kPixelSlack = 64;

}  // namespace

CPicture::~CPicture() { Flush(); }

// Block pointers are set to null without being freed, so a picture that already holds planes needs
// Flush first. The 1 x 1 size does not make it drawable: null pixels keep PixelsUsable false.
void CPicture::Init() {
  pixelBlock = nullptr;
  pixels = nullptr;
  pixelCapacity = 0;
  mask = nullptr;
  maskBlock = nullptr;
  maskCapacity = 0;
  paletteBlock = nullptr;
  palette = nullptr;
  name[0] = 0;
  path[0] = 0;
  loaded = 0;
  maskValid = 0;
  width = 1;
  height = 1;
  is8Bit = 0;
}

int CPicture::CreateBuffer(int32_t n) { return MakePixelPlane(n, false); }
int CPicture::ReserveBuffer(int32_t n) { return MakePixelPlane(n, true); }

// The old plane is freed before the new one is requested, so pixels are not carried over when it
// grows, and a failure leaves no plane at all. contentsCount rises even when the plane is kept,
// because the caller is about to replace what it holds.
int CPicture::MakePixelPlane(int32_t n, bool reserve) {
  ++contentsCount;
  // A kept plane retains its larger capacity: with 4096 bytes present, a request for 1000 returns
  // 1 and pixelCapacity stays 4096.
  if (pixelBlock && n >= 0 && pixelCapacity >= n) return 1;
  FreeAlignedBlock(pixelBlock);
  pixelBlock = nullptr;
  pixels = nullptr;
  // For n = 1000 the block is 128 + 1000 + 64 = 1192 bytes. For a negative n the sum wraps, but
  // the next line then yields null without allocating.
  const size_t bytes = kPixelLead + static_cast<size_t>(n) + kPixelSlack;
  uint8_t* block = n < 0 ? nullptr : reserve ? ReserveAlignedBlock(bytes) : AllocAlignedBlock(bytes);
  if (!block) {
    std::string line = SjisLiteral("LOADDWQ メモリ確保できません File:");
    line += name;
    line += "\n";
    HostDebugOutput(line.c_str());
    pixelCapacity = 0;
    return 0;
  }
  // The block itself is 64-byte aligned; the capacity counts the bytes that
  // really follow the plane's start.
  pixelBlock = block;
  pixels = reinterpret_cast<uint32_t*>(block + kPixelLead);
  pixelCapacity = n;
  return 1;
}

// Success sets maskValid before any mask byte is written, so the caller has to fill the plane or
// clear the flag again, as ReadMask does on its failure paths. A kept plane still holds its
// earlier bytes.
int CPicture::CreateMaskBuffer(int32_t n) {
  if (maskBlock && n >= 0 && n <= maskCapacity) {
    maskValid = 1;
    return 1;
  }
  FreeAlignedBlock(maskBlock);
  maskBlock = nullptr;
  mask = nullptr;
  maskCapacity = 0;
  maskValid = 0;
  if (n < 0) return 0;
  // The 64 extra bytes are left out of maskCapacity, so the capacity checks never count them as
  // mask pixels.
  maskBlock = AllocAlignedBlock(static_cast<size_t>(n) + 64);
  if (!maskBlock) return 0;
  mask = maskBlock;
  maskCapacity = n;
  maskValid = 1;
  return 1;
}

// The size, the name and the loaded flag stay as they are. With the plane pointers null,
// PixelsUsable and MaskUsable return false, whatever size is still recorded.
void CPicture::Flush() {
  ++contentsCount;
  FreeAlignedBlock(pixelBlock);
  pixelBlock = nullptr;
  pixels = nullptr;
  pixelCapacity = 0;
  FreeAlignedBlock(paletteBlock);
  paletteBlock = nullptr;
  palette = nullptr;
  FreeAlignedBlock(maskBlock);
  maskBlock = nullptr;
  mask = nullptr;
  maskCapacity = 0;
  maskValid = 0;
}

int CPicture::Resize(int w, int h) { return SizePlanes(w, h, false); }
int CPicture::Reserve(int w, int h) { return SizePlanes(w, h, true); }

int CPicture::SizePlanes(int w, int h, bool reserve) {
  ++contentsCount;
  if (w < 1 || h < 1) return 0;
  // The product is taken in 64 bits so that it can be checked before narrowing: 65536 x 65536
  // would wrap to 0 in 32 bits, but is refused here.
  int64_t count = static_cast<int64_t>(w) * h;
  if (count > INT32_MAX) return 0;
  int64_t needed = is8Bit ? count : count * 4;
  if (needed + 64 > INT32_MAX) return 0;
  // The test uses the exact need while the request adds 64 bytes. An 800 x 600 picture at 32 bits
  // needs 1920000 bytes and asks for 1920064. A plane that is kept is not cleared.
  if (!(pixelBlock && pixelCapacity >= needed)) {
    if (!MakePixelPlane(static_cast<int32_t>(needed + 64), reserve)) return 0;
  }
  width = w;
  height = h;
  validLeft = 0;
  validTop = 0;
  validRight = w;
  validBottom = h;
  // A mask plane smaller than the picture would let a masked blit read past
  // it; grow it whichever way the pixels were found.
  if (!maskBlock || count > maskCapacity) {
    FreeAlignedBlock(maskBlock);
    const size_t bytes = static_cast<size_t>(count) + 64;
    maskBlock = reserve ? ReserveAlignedBlock(bytes) : AllocAlignedBlock(bytes);
    mask = maskBlock;
    maskCapacity = maskBlock ? static_cast<int32_t>(count) : 0;
    // A failed mask allocation does not fail the call. The picture goes on without a mask, and
    // MaskUsable reports that.
    if (!maskBlock) maskValid = 0;
  }
  return 1;
}

// The need depends on is8Bit: 100 x 50 takes 20000 bytes as 32-bit pixels but 5000 as indices.
// Switching is8Bit on an existing plane can therefore change the answer.
bool CPicture::PixelsUsable() const {
  if (!pixels || width < 1 || height < 1) return false;
  int64_t need = static_cast<int64_t>(width) * height * (is8Bit ? 1 : 4);
  return need <= pixelCapacity;
}

size_t CPicture::BytesInMemory() const {
  return AlignedBlockBytesInMemory(pixelBlock) + AlignedBlockBytesInMemory(maskBlock);
}

bool CPicture::MaskUsable() const {
  return maskValid && mask && width >= 1 && height >= 1 &&
         static_cast<int64_t>(width) * height <= maskCapacity;
}

int CPicture::GetScreen() {
  ++contentsCount;
  if (!ScreenPixels) return 0;
  // A picture larger than the screen keeps its size. The copy below then fills its top left part,
  // which is why rows step by width on one side and by ScreenWidth on the other.
  if (!pixels || width < ScreenWidth || height < ScreenHeight || is8Bit)
    Resize(ScreenWidth, ScreenHeight);
  // This check stands in for the result of Resize, which is not looked at. Resize leaves is8Bit
  // alone, so an 8-bit picture also ends here with 0.
  if (!PixelsUsable() || is8Bit || width < ScreenWidth || height < ScreenHeight) return 0;
  for (int r = 0; r < ScreenHeight; ++r)
    std::memcpy(pixels + static_cast<int64_t>(r) * width,
                ScreenPixels + static_cast<int64_t>(r) * ScreenWidth,
                static_cast<size_t>(ScreenWidth) * 4);
  // The pixels no longer come from the named file. LoadDWQ treats a matching name as already
  // loaded, so the old name must not survive the capture.
  name[0] = 0;
  path[0] = 0;
  return 1;
}

int CPicture::GetScreenRect(int x, int y, int w, int h) {
  ++contentsCount;
  if (w == -1) w = width;
  if (h == -1) h = height;
  if (w <= 0 || h <= 0 || is8Bit || !PixelsUsable() || !ScreenPixels) return 0;
  if (width < w || height < h) return 0;
  int tx = 0, ty = 0;
  // The part left of the screen is skipped in the picture as well: x = -10 with w = 100 gives tx =
  // 10, w = 90, x = 0, and picture columns 0 to 9 keep their old pixels.
  if (x < 0) {
    tx = -x;
    w += x;
    x = 0;
  }
  if (y < 0) {
    ty = -y;
    h += y;
    y = 0;
  }
  if (x + w > ScreenWidth) w = ScreenWidth - x;
  if (y + h > ScreenHeight) h = ScreenHeight - y;
  if (w <= 0 || h <= 0) return 0;
  for (int r = 0; r < h; ++r)
    std::memcpy(pixels + static_cast<int64_t>(ty + r) * width + tx,
                ScreenPixels + static_cast<int64_t>(y + r) * ScreenWidth + x,
                static_cast<size_t>(w) * 4);
  // The mask described the earlier pixels, so it no longer applies to the copied ones.
  maskValid = 0;
  name[0] = 0;
  path[0] = 0;
  return 1;
}

int CPicture::HitTest(int column, int row) const {
  if (column < 0 || row < 0 || column >= width || row >= height || !PixelsUsable()) return 0;
  int64_t at = static_cast<int64_t>(row) * width + column;
  if (is8Bit) return IndexBytes()[at] != IndexBytes()[0] ? 1 : 0;
  // hasMask decides here, not maskValid. A picture marked as having a mask but lacking the plane
  // counts as transparent everywhere instead of falling back to the colour key.
  if (hasMask) {
    if (!mask || at >= maskCapacity) return 0;
    return mask[at] != 0 ? 1 : 0;
  }
  return pixels[at] != pixels[0] ? 1 : 0;
}

// Cuts the source to the valid rectangle and moves the destination along with it. With validLeft =
// 10 and validRight = 80, sx = 0, dx = 50, w = 100 becomes sx = 10, dx = 60, w = 70. All six
// values are written back even when the result is 0, so they may then be partly clipped.
int CPicture::ClipSrc(int& dx, int& dy, int& sx, int& sy, int& w, int& h) const {
  int64_t x = dx, y = dy, s = sx, t = sy, cw = w, ch = h;
  int result = 1;
  if (s < validLeft) {
    int64_t d = validLeft - s;
    s += d;
    x += d;
    cw -= d;
  }
  if (cw <= 0) result = 0;
  if (result && t < validTop) {
    int64_t d = validTop - t;
    t += d;
    y += d;
    ch -= d;
  }
  if (ch <= 0) result = 0;
  if (result && s + cw > validRight) cw = validRight - s;
  if (cw <= 0) result = 0;
  if (result && t + ch > validBottom) ch = validBottom - t;
  if (ch <= 0) result = 0;
  // The sums can leave the int range for extreme arguments; clamping keeps their sign where a
  // plain cast could wrap.
  auto narrow = [](int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
  };
  dx = narrow(x);
  dy = narrow(y);
  sx = narrow(s);
  sy = narrow(t);
  w = narrow(cw);
  h = narrow(ch);
  return result;
}

int CPicture::ClipDst(int& dx, int& dy, int& sx, int& sy, int& w, int& h) const {
  const int64_t x0 = dx, y0 = dy, w0 = w, h0 = h;
  int64_t x = dx, y = dy, s = sx, t = sy, cw = w, ch = h;
  const ScreenRect& c = ScreenClip;
  // The right and bottom tests let a rectangle that starts exactly on the clip edge through; the
  // overhang cut further down brings it to zero size.
  if (!(c.left < x + cw && c.top < y + ch && c.right >= x && c.bottom >= y)) {
    w = 0;
    h = 0;
    return 0;
  }
  if (x < c.left) {
    int64_t d = c.left - x;
    x = c.left;
    s += d;
    cw -= d;
  }
  if (y < c.top) {
    int64_t d = c.top - y;
    y = c.top;
    t += d;
    ch -= d;
  }
  if (s < 0) {
    cw += s;
    s = 0;
  }
  if (t < 0) {
    ch += t;
    t = 0;
  }
  // The overhang is measured from the original right edge because the left cut is already out of
  // cw. For a clip of 0 to 640, dx = -20 and w = 700: the left cut leaves 680, the overhang is 680
  // - 640 = 40, and 640 columns remain.
  if (x0 + w0 > c.right) cw -= x0 + w0 - c.right;
  if (y0 + h0 > c.bottom) ch -= y0 + h0 - c.bottom;
  if (s + cw > width) cw = width - s;
  if (t + ch > height) ch = height - t;
  if (cw <= 0 || ch <= 0 || s >= width || t >= height) {
    w = 0;
    h = 0;
    return 0;
  }
  dx = static_cast<int>(x);
  dy = static_cast<int>(y);
  sx = static_cast<int>(s);
  sy = static_cast<int>(t);
  w = static_cast<int>(cw);
  h = static_cast<int>(ch);
  return 1;
}

// The source goes first because trimming it shifts the destination, and ClipDst has to measure the
// shifted position against the screen clip.
int CPicture::Clip(int& dx, int& dy, int& sx, int& sy, int& w, int& h) const {
  if (!ClipSrc(dx, dy, sx, sy, w, h)) return 0;
  return ClipDst(dx, dy, sx, sy, w, h);
}
