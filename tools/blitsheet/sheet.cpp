// zav-blitsheet OUT.png: one contact sheet with a labelled cell per
// registered painter, so that a reader sees at a glance what each blitter,
// filter and painter does.
#include "sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "base/graphics/aligned_block.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "tiny_font.h"
#include "writers/png_io.h"
#include "writers/tool_args.h"

namespace {

// Paints the registered cells one after another into a small screen buffer, copies each into a
// large sheet with its label below, and writes the sheet as a PNG. The cells come from SheetCells,
// which other sources fill before main starts. The sample pictures are built on first use and
// shared between cells. Colours are packed as 0x00RRGGBB, with each channel held to 0..255.
uint32_t Rgb(int r, int g, int b) {
  auto c = [](int v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); };
  return c(r) << 16 | c(g) << 8 | c(b);
}

// A hue at t in 0..1, full saturation.
uint32_t Hue(double t) {
  // Whole turns are dropped, so 1.0 gives red again like 0.0. The rest is split into six sectors,
  // and f is the way through one of them: t = 0.5 gives i = 3 and f = 0, which is cyan.
  const double h = (t - std::floor(t)) * 6.0;
  const int i = static_cast<int>(h);
  const int f = static_cast<int>((h - i) * 255.0);
  switch (i) {
    case 0: return Rgb(255, f, 0);
    case 1: return Rgb(255 - f, 255, 0);
    case 2: return Rgb(0, 255, f);
    case 3: return Rgb(0, 255 - f, 255);
    case 4: return Rgb(f, 0, 255);
    default: return Rgb(255, 0, 255 - f);
  }
}

// The depth is set before Resize so that it is known when the picture gets its size.
std::unique_ptr<CPicture> NewPicture(int w, int h, bool eightBit = false) {
  auto p = std::make_unique<CPicture>();
  p->Init();
  p->is8Bit = eightBit ? 1 : 0;
  p->Resize(w, h);
  p->loaded = 1;
  return p;
}

}  // namespace

// The list lives inside the function because registrars in different sources run in no fixed order
// at start-up; the first to call creates it, so it always exists before something is added.
std::vector<SheetCell>& SheetCells() {
  static std::vector<SheetCell> cells;
  return cells;
}

void SheetBackground() {
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) {
      // The hue follows x and is averaged with a grey of 96 or 176 in squares of 8 pixels. A blend
      // then shows against colour and brightness alike. The leftmost dark square starts as (255 +
      // 96) / 2 = 175 red with 48 green and 48 blue.
      const uint32_t ramp = Hue(static_cast<double>(x) / ScreenWidth);
      const bool dark = ((x / 8) + (y / 8)) % 2 == 0;
      const int shade = dark ? 96 : 176;
      const int r = (((ramp >> 16) & 0xFF) + shade) / 2, g = (((ramp >> 8) & 0xFF) + shade) / 2,
                b = ((ramp & 0xFF) + shade) / 2;
      ScreenPixels[y * ScreenWidth + x] = Rgb(r, g, b);
    }
}

CPicture& SheetRamp() {
  static std::unique_ptr<CPicture> p;
  if (!p) {
    p = NewPicture(64, 48);
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x) p->pixels[y * 64 + x] = Rgb(x * 4, y * 5, 255 - x * 4);
  }
  return *p;
}

CPicture& SheetKeyed() {
  static std::unique_ptr<CPicture> p;
  if (!p) {
    p = NewPicture(64, 48);
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x) {
        const int d = std::abs(x - 32) + std::abs(y - 24);
        const double ring = std::hypot(x - 32.0, (y - 24.0) * 1.3);
        // Pixels outside both shapes keep the key. The diamond's 22 steps of hue miss this exact
        // magenta, so no hole appears inside it. The ring is tested last and covers the diamond
        // where they meet.
        uint32_t v = 0x00FF00FF;  // the key
        if (d < 22) v = Hue(d / 22.0);
        if (ring > 19.0 && ring < 22.0) v = 0x00FFFFFF;
        p->pixels[y * 64 + x] = v;
      }
  }
  return *p;
}

CPicture& SheetMasked() {
  static std::unique_ptr<CPicture> p;
  if (!p) {
    p = NewPicture(64, 48);
    p->CreateMaskBuffer(64 * 48);
    p->hasMask = 1;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x) {
        p->pixels[y * 64 + x] = Hue((x + y) / 40.0);
        const double r = std::hypot((x - 31.5) / 32.0, (y - 23.5) / 24.0);
        // The mask is full up to half the radius and falls to 0 at the rim: r = 0.75 gives 127.
        // Beyond the rim the value is negative, and the clamp keeps it from wrapping round in the
        // byte.
        p->mask[y * 64 + x] = static_cast<uint8_t>(std::clamp((1.0 - r) * 2.0 * 255.0, 0.0, 255.0));
      }
  }
  return *p;
}

CPicture& SheetPalette() {
  static std::unique_ptr<CPicture> p;
  if (!p) {
    p = NewPicture(64, 48, true);
    p->paletteBlock = AllocAlignedBlock(CPicture::kPaletteBlockBytes);
    p->palette = reinterpret_cast<uint32_t*>(p->paletteBlock);
    p->palette[0] = 0x00000000;
    for (int i = 1; i < 256; ++i) p->palette[i] = Hue(i / 255.0);
    uint8_t* idx = p->IndexBytes();
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x) {
        const bool inside = x >= 6 && x < 58 && y >= 6 && y < 42;
        // The remainder plus 1 stays within 1..255, so index 0 occurs only in the 6-pixel border
        // and can serve as the key.
        idx[y * 64 + x] = inside ? static_cast<uint8_t>(1 + ((x - 6) * 5 + y) % 255) : 0;
      }
  }
  return *p;
}

CPicture& SheetFullScreen() {
  static std::unique_ptr<CPicture> p;
  if (!p) {
    p = NewPicture(kCellW, kCellH);
    for (int y = 0; y < kCellH; ++y)
      for (int x = 0; x < kCellW; ++x)
        p->pixels[y * kCellW + x] = ((x / 10) % 2) ? Rgb(250, 250, 250) : Rgb(20, 20, 160);
  }
  return *p;
}

int main(int argc, char** argv) {
  static const ToolInfo kTool{"zav-blitsheet",
                              "usage: zav-blitsheet OUT.png\n"
                              "  writes a labelled sheet of every blitter, filter and shape painter\n"};
  // A result of 0 or more is an exit status and ends the program; a negative one means carry on.
  if (const int rc = ToolStart(kTool, argc, argv, 1); rc >= 0) return rc;
  if (!ToolOutputFolder(kTool, argv[1])) return 1;
  // Registration order across sources is not fixed, so the order numbers decide. The stable sort
  // keeps cells with equal numbers as they were registered.
  std::vector<SheetCell> cells = SheetCells();
  std::stable_sort(cells.begin(), cells.end(),
                   [](const SheetCell& a, const SheetCell& b) { return a.order < b.order; });

  constexpr int kCols = 8, kGap = 6, kLabelH = 12;
  // Rounds up, so a last row that is not full still gets its space: 9 cells make 2 rows.
  const int rows = (static_cast<int>(cells.size()) + kCols - 1) / kCols;
  const int sheetW = kGap + kCols * (kCellW + kGap);
  const int sheetH = kGap + rows * (kCellH + kLabelH + kGap);
  std::vector<uint32_t> sheet(static_cast<size_t>(sheetW) * sheetH, 0x00202020);

  CScreenBuffer buffer;
  // Must come before the first SheetBackground, which draws through the global screen pointer and
  // size. The buffer is exactly one cell large, so kCellW is also the row length in the copy
  // below.
  buffer.Create(kCellW, kCellH, 0);
  for (size_t i = 0; i < cells.size(); ++i) {
    const int cx = kGap + static_cast<int>(i % kCols) * (kCellW + kGap);
    const int cy = kGap + static_cast<int>(i / kCols) * (kCellH + kLabelH + kGap);
    SheetBackground();
    cells[i].paint();
    for (int y = 0; y < kCellH; ++y)
      std::copy(ScreenPixels + y * kCellW, ScreenPixels + (y + 1) * kCellW,
                sheet.begin() + static_cast<size_t>(cy + y) * sheetW + cx);
    std::string label = cells[i].label;
    // The extra 1 lets the last column of the final character's advance pass the cell's edge.
    // Longer labels are cut, so they do not run into the next cell.
    const size_t fit = (kCellW + 1) / kTinyAdvance;
    if (label.size() > fit) label.resize(fit);
    DrawTinyText(sheet.data(), sheetW, sheetH, sheetW, cx, cy + kCellH + 3, label, 0x00F0F0F0);
  }
  buffer.Destroy();
  if (!WritePngXrgb(argv[1], sheetW, sheetH, sheet.data(), sheetW)) {
    std::fprintf(stderr, "zav-blitsheet: cannot write %s\n", argv[1]);
    return 1;
  }
  std::printf("%s: %zu cells\n", argv[1], cells.size());
  return 0;
}
