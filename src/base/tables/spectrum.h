// The music room's bar spectrum: one level (0..100) per band, drawn as bars
// with a falling peak mark each, with the translucent box painter.
#pragma once

#include <cstddef>
#include <vector>

class CNameList;

class CSpectrum {
 public:
  // Reads the "spectrum..." keys from the owner's settings list (borrowed,
  // may be null: then every default holds).
  CSpectrum(int bandCount, CNameList* list);
  ~CSpectrum();
  CSpectrum(const CSpectrum&) = delete;
  CSpectrum& operator=(const CSpectrum&) = delete;

  void Clear();
  // levels: one per band; values above 100 are drawn as 100. Updates the
  // peaks, then draws (print type 0 draws nothing, 1 bars, 2 bars and peaks).
  void Print(const int* levels);

  int GetPeak(int band) const { return band >= 0 && band < bandCount ? peak[static_cast<size_t>(band)] : 0; }
  int GetLevel(int band) const { return band >= 0 && band < bandCount ? level[static_cast<size_t>(band)] : 0; }

  CNameList* settings;
  int bandCount;
  int printType = 2;
  int gravity = 1;
  std::vector<int> peak;
  std::vector<int> speed;
  std::vector<int> level;
  std::vector<int> hold;
  int holdTime = 15;
  int printX = 0;
  int printY = 600;
  int sizeX = 4;
  int sizeY = 60;
  int nextX = 5;
  int peakSizeY = 2;
  int color[3] = {128, 255, 192};
  int percent = 100;
  int peakColor[3] = {255, 0, 0};
  int peakPercent = 100;
};
