/*
 * Each filter turns its parameters into one argument block and runs a loop from span_kernels over
 * the back buffer in place. Apply treats the buffer as a single run, while ApplyRect makes one run
 * per clipped row and falls back to Apply when the clipped rectangle covers the screen. CFade
 * instead works on a band of whole rows. The classes have no fields; what they share is
 * ScreenPixels, ScreenWidth and ScreenHeight, read again on each call.
 */
#include "base/graphics/screen_filters.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "base/graphics/screen_buffer.h"
#include "base/graphics/span_kernels.h"

namespace {

int Percent(int v) { return std::clamp(v, 0, 100); }

// The whole screen as one run of pixels.
template <class F>
void OverScreen(F run) {
  // The size test must precede the casts below: a negative width turned into size_t would become a
  // huge pixel count.
  if (!ScreenPixels || ScreenWidth <= 0 || ScreenHeight <= 0) return;
  run(ScreenPixels, static_cast<size_t>(ScreenWidth) * static_cast<size_t>(ScreenHeight));
}

// The rows of a rectangle, clipped to the screen. Returns false when the
// clipped rectangle is the whole screen, which the caller then filters with
// its Apply; true when done (or nothing was left).
template <class F>
bool OverRect(int x, int y, int w, int h, F run) {
  // An empty rectangle also answers true. With false the caller would go on to Apply and filter
  // the whole screen for a rectangle that lies outside it.
  if (!ScreenPixels || !ClipToScreen(x, y, w, h)) return true;
  if (x == 0 && y == 0 && w == ScreenWidth && h == ScreenHeight) return false;
  uint32_t* row = ScreenPixels + static_cast<ptrdiff_t>(y) * ScreenWidth + x;
  for (int r = 0; r < h; ++r, row += ScreenWidth) run(row, static_cast<size_t>(w));
  return true;
}

// Turns percentages into weights out of 256: 50 gives 128, 33 gives 84, and 100 gives 256, which
// leaves a byte unchanged after the shift by 8. Green is resolved before blue, so (50, -1, -1)
// means 50 for all three.
ScaleAddArgs MultiArgs(int red, int green, int blue) {
  if (green == -1) green = red;
  if (blue == -1) blue = green;
  auto weight = [](int p) { return static_cast<uint16_t>(Percent(p) * 256 / 100); };
  return {{0, 0, 0, 0}, {weight(blue), weight(green), weight(red), 0}};
}

// The marker is -9999 because -1 is an ordinary amount here: it darkens a channel by one.
AddSubArgs AddSubValues(int red, int green, int blue) {
  if (green == -9999) green = red;
  if (blue == -9999) blue = green;
  return SignedAmounts(red, green, blue, 0xFFFFFFFFu);
}

// Level 256 leaves nothing of the old pixel, and the fourth tone of 0 clears the fourth byte.
// GreyTintSpanSse2 recognises exactly these values and takes its shortest loop.
constexpr GreyTintArgs kGrey = {{256, 256, 256, 0}, 256};

}  // namespace

void CMulti::Apply(int red, int green, int blue) {
  const ScaleAddArgs a = MultiArgs(red, green, blue);
  OverScreen([&](uint32_t* p, size_t n) { ScaleAddSpan(p, n, a); });
}

void CMulti::ApplyRect(int x, int y, int width, int height, int red, int green, int blue) {
  const ScaleAddArgs a = MultiArgs(red, green, blue);
  // Apply gets the parameters as they came in and resolves the -1 markers again, so both paths use
  // equal weights.
  if (!OverRect(x, y, width, height, [&](uint32_t* p, size_t n) { ScaleAddSpan(p, n, a); }))
    Apply(red, green, blue);
}

void CAddSub::Apply(int red, int green, int blue) {
  const AddSubArgs a = AddSubValues(red, green, blue);
  OverScreen([&](uint32_t* p, size_t n) { AddSubSpan(p, n, a); });
}

void CAddSub::ApplyRect(int x, int y, int width, int height, int red, int green, int blue) {
  const AddSubArgs a = AddSubValues(red, green, blue);
  if (!OverRect(x, y, width, height, [&](uint32_t* p, size_t n) { AddSubSpan(p, n, a); }))
    Apply(red, green, blue);
}

void CGrey::Apply() {
  OverScreen([](uint32_t* p, size_t n) { GreyTintSpan(p, n, kGrey); });
}

void CGrey::ApplyRect(int x, int y, int width, int height) {
  if (!OverRect(x, y, width, height, [](uint32_t* p, size_t n) { GreyTintSpan(p, n, kGrey); }))
    Apply();
}

void CNega::Apply() {
  // Exclusive-or undoes itself, so a second call over the same area restores the picture.
  OverScreen([](uint32_t* p, size_t n) { XorSpan(p, n, 0x00FFFFFF); });
}

void CNega::ApplyRect(int x, int y, int width, int height) {
  if (!OverRect(x, y, width, height, [](uint32_t* p, size_t n) { XorSpan(p, n, 0x00FFFFFF); }))
    Apply();
}

// Levels beyond 0..256 and tones beyond 0..255 would carry the products out
// of 16 bits and wrap the bytes; they are held at the ends of their ranges.
void CLayerSepia::Apply(int level, int red, int green, int blue) {
  auto tone = [](int v) { return static_cast<uint16_t>(std::clamp(v, 0, 255)); };
  // With the fourth tone at 0 the fourth byte fades towards 0: at level 128 a value of 255 becomes
  // 127.
  const GreyTintArgs a = {{tone(blue), tone(green), tone(red), 0},
                          static_cast<uint16_t>(std::clamp(level, 0, 256))};
  OverScreen([&](uint32_t* p, size_t n) { GreyTintSpan(p, n, a); });
}

void CLayerGrey::Apply(int level) {
  const GreyTintArgs a = {{256, 256, 256, 256}, static_cast<uint16_t>(std::clamp(level, 0, 256))};
  OverScreen([&](uint32_t* p, size_t n) { GreyTintSpan(p, n, a); });
}

void CFade::Apply(int screenLevel, int red, int green, int blue, int colourLevel) {
  ApplyRows(0, ScreenHeight, screenLevel, red, green, blue, colourLevel);
}

void CFade::ApplyRows(int top, int bottom, int screenLevel, int red, int green, int blue, int colourLevel) {
  top = std::max(top, 0);
  bottom = std::min(bottom, ScreenHeight);
  // From here bottom - top is positive, so the casts to size_t below keep its value.
  if (!ScreenPixels || ScreenWidth <= 0 || top >= bottom) return;
  if (green == -1) green = red;
  if (blue == -1) blue = green;
  const int a = Percent(screenLevel);
  // Resolved before Percent, which would turn the marker -1 into 0. It uses the limited screen
  // level: 30 leaves 70 for the colour, and 150 counts as 100 and leaves 0.
  if (colourLevel == -1) colourLevel = 100 - a;
  const int e = Percent(colourLevel);
  // 100 % is 32767, the top of the range FadeArgs allows. At 50 % the weight is 16383, and a
  // colour value of 200 gives (400 x 16383) >> 16 = 99.
  const int64_t big_a = a * 32767 / 100, big_e = e * 32767 / 100;
  FadeArgs args{static_cast<uint16_t>(big_a), {0, 0, 0, 0}};
  const int k[3] = {blue, green, red};
  // Only three entries are filled. The fourth stays 0, so the fourth byte is scaled with the
  // screen but gains no colour.
  for (int i = 0; i < 3; ++i) {
    // The colour's share is the same for every pixel. Beyond +-255 it only
    // saturates, as the screen's share lies within 0..254.
    const int64_t share = (2 * static_cast<int64_t>(k[i]) * big_e) >> 16;
    args.colour[i] = static_cast<int16_t>(std::clamp<int64_t>(share, -255, 255));
  }
  // Rows follow each other without a gap, so the band is filtered as one run.
  FadeSpan(ScreenPixels + static_cast<size_t>(top) * static_cast<size_t>(ScreenWidth),
           static_cast<size_t>(bottom - top) * static_cast<size_t>(ScreenWidth), args);
}

void CFillScreen::Apply(int red, int green, int blue) {
  if (green == -1) green = red;
  if (blue == -1) blue = green;
  const uint32_t colour =
      (static_cast<uint32_t>(red) * 65536u + static_cast<uint32_t>(green) * 256u +
       static_cast<uint32_t>(blue)) & 0x00FFFFFFu;
  OverScreen([&](uint32_t* p, size_t n) { FillSpan(p, n, colour); });
}
