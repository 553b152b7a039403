/*
 * Keeps one peak, fall speed, level and hold count per band in parallel arrays and draws from
 * them. Print takes the new levels, raises or lowers each peak, and only then paints, so the
 * motion advances by one step per call. Clear resets that motion and leaves the settings alone.
 */
#include "base/tables/spectrum.h"

#include <algorithm>
#include <climits>

#include "base/graphics/all_geo.h"
#include "base/lists/setting_range.h"
#include "base/lists/setup_list.h"

namespace {

// Holds a wide sum at the int limits, where a plain cast could change its sign.
int Saturate(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

}  // namespace

// A negative band count becomes 0, which leaves the arrays empty and makes the loops in Print do
// nothing.
CSpectrum::CSpectrum(int bands, CNameList* list) : settings(list), bandCount(std::max(bands, 0)) {
  if (list) {
    CSetupList keys(list);
    keys.GetInt(&printType, "spectrumPrintType");
    keys.GetInt(&holdTime, "spectrumMaxWaitTime");
    keys.GetInt(&gravity, "spectrumMaxGrav");
    keys.GetInt(&printX, "spectrumPrintX");
    keys.GetInt(&printY, "spectrumPrintY");
    keys.GetInt(&sizeX, "spectrumSizeX");
    keys.GetInt(&sizeY, "spectrumSizeY");
    // The default step is the bar width plus one pixel, so it has to be set after the width is
    // read and before its own key can replace it. A width of 4 gives 5.
    nextX = Saturate(static_cast<long long>(sizeX) + 1);
    keys.GetInt(&nextX, "spectrumNextX");
    keys.GetInt(&peakSizeY, "spectrumMaxSizeY");
    // Places, sizes and steps: screens add them up and multiply the step by
    // the bar count, so they are held where those sums stay in range.
    ClampPlaces(&printX, &printY, &sizeX, &sizeY, &nextX, &peakSizeY);
    keys.GetInt(&color[0], "spectrumColorR");
    keys.GetInt(&color[1], "spectrumColorG");
    keys.GetInt(&color[2], "spectrumColorB");
    keys.GetInt(&percent, "spectrumPercent");
    keys.GetInt(&peakColor[0], "spectrumMaxColorR");
    keys.GetInt(&peakColor[1], "spectrumMaxColorG");
    keys.GetInt(&peakColor[2], "spectrumMaxColorB");
    keys.GetInt(&peakPercent, "spectrumMaxPercent");
  }
  const size_t n = static_cast<size_t>(bandCount);
  peak.assign(n, 0);
  speed.assign(n, 0);
  level.assign(n, 0);
  hold.assign(n, 0);
}

CSpectrum::~CSpectrum() = default;

void CSpectrum::Clear() {
  std::fill(peak.begin(), peak.end(), 0);
  std::fill(speed.begin(), speed.end(), 0);
  std::fill(level.begin(), level.end(), 0);
  std::fill(hold.begin(), hold.end(), 0);
}

void CSpectrum::Print(const int* levels) {
  if (!levels) return;
  // The caller's array must hold at least bandCount values.
  const size_t n = static_cast<size_t>(bandCount);
  for (size_t i = 0; i < n; ++i) {
    // A new peak restarts the hold and the fall. The loop below already takes one from the hold in
    // this same call.
    if (peak[i] < levels[i]) {
      peak[i] = levels[i];
      hold[i] = holdTime;
      speed[i] = 0;
    }
    level[i] = levels[i];
  }
  // Wide sums: the fall speed grows every frame by a setting from the game.
  for (size_t i = 0; i < n; ++i) {
    if (hold[i] > 0) {
      --hold[i];
    } else if (static_cast<long long>(peak[i]) - speed[i] < level[i]) {
      // The fall has reached the level: the peak rests there and is held again.
      speed[i] = 0;
      peak[i] = level[i];
      hold[i] = holdTime;
    } else {
      // The peak moves before the speed grows: with gravity 1, a peak of 50 over a low level goes
      // 50, 49, 47, 44.
      peak[i] = Saturate(static_cast<long long>(peak[i]) - speed[i]);
      speed[i] = Saturate(static_cast<long long>(speed[i]) + gravity);
    }
  }
  if (printType >= 1) {
    for (size_t i = 0; i < n; ++i) {
      // Level 50 with a full height of 60 gives 30 rows; with printY at 600 the bar starts at 570,
      // its foot on printY.
      const int h = Saturate(static_cast<long long>(std::min(level[i], 100)) * sizeY / 100);
      const int x = Saturate(printX + static_cast<long long>(i) * nextX);
      TransBoxFill(x, Saturate(static_cast<long long>(printY) - h), sizeX, h, color[0], color[1], color[2], percent);
    }
  }
  if (printType >= 2) {
    for (size_t i = 0; i < n; ++i) {
      const long long top = static_cast<long long>(std::min(peak[i], 100)) * sizeY / 100;
      const int x = Saturate(printX + static_cast<long long>(i) * nextX);
      // The mark sits directly above the height its peak stands for: peak 50 and a 2-pixel mark
      // start at 568 in the same example.
      TransBoxFill(x, Saturate(printY - top - peakSizeY), sizeX, peakSizeY, peakColor[0], peakColor[1], peakColor[2],
                   peakPercent);
    }
  }
}
