// What the route chart screen draws with: its drawing settings (list
// "selectchart") and the pictures it owns, and the small integer formulas of
// its pulses and parallax, kept apart so that a table of cases can hold them.
#pragma once

#include <memory>
#include <vector>

class CAnimePicture;
class CCommonGeneral;
class CNumberFont;
class CPicture;

// The pulse and parallax arithmetic. Every divisor is held to at least 1.
namespace ChartMath {
// Scale in percent of a pulsing next node at phase p of count frames.
int PulseScale(int phase, int count, int peak);
// One channel of the pulsing link colour at line phase q.
int LineChannel(int c4, int c5, int phase, int count);
// Opacity of the mini map window at phase r.
int WindowOpacity(int phase, int time, int low, int high);
// Vertical offset of the background pages (multi 100) or of the centre
// tiles (multi "centerMulti") for a scroll position: 0 unless both the
// pages and the chart are taller than the screen.
int Parallax(int scroll, int multi, int pages_height, int chart_length, int screen_height);
}  // namespace ChartMath

struct ChartColor {
  int r = 0, g = 0, b = 0;
};

// Settings of one chart's mini map (the per-chart keys fall back to the
// common ones).
struct ChartMiniMap {
  int baseX = 10, baseY = 300;
  int sizeX = 120, sizeY = 180;
  int printX = 0, printY = 30;
};

struct ChartLook {
  // Reads the settings and loads the single pictures; screen_w/h: the back
  // buffer's size; charts: the chart count.
  ChartLook(const CCommonGeneral* mode, int charts, int screen_w, int screen_h);
  ~ChartLook();
  ChartLook(const ChartLook&) = delete;
  ChartLook& operator=(const ChartLook&) = delete;

  // Background pages of chart k (from 0): their count and total height.
  int PageCount(int k) const;
  int PagesHeight(int k) const;
  const ChartMiniMap& MiniMap(int k) const;

  // Names.
  const char* backName = "chart_back";
  const char* centerName = "ta_chart_center";
  const char* sheetName = "ta_chart_button";
  const char* notLookName = "ta_chart_button0";
  const char* cursorName = "ta_chart_buttoncur";
  const char* compName = "ta_compmark";
  const char* nowChartName = "ta_chartmap_cur01";
  const char* panelName = "ta_chart_comp";
  const char* fontName = "ta_chart_font01";
  const char* dotName = "ta_chart_minimap01";
  const char* baseName = "ta_chart_minimap02";
  const char* windowName = "ta_chart_minimap03";
  const char* descName = "ta_chart_meswin1";
  const char* captureName = "ta_capture";

  // Pages and the centre picture.
  std::vector<int> pageCount, pagesHeight;  // per chart
  int centerLayer = 5, centerMulti = 200;

  // Buttons.
  int slotSizeX = 200, slotSizeY = 50;
  int cellsPerRow = 1, rows = 1, cellsPerSheet = 1;
  int buttonMulti = 140, buttonMultiCount = 40;
  int selectMulti = 140, selectMulti2 = 120;
  int selectTrans = 80, selectOkTrans = 80;
  int eraseButtonBack = 1, dontPrintButton = 0;
  int compX = 60, compY = 5, compW = 0, compH = 0, compNextX = 0, compNextY = 0, compPercent = 20;

  // Links: colours 1..5 at [0..4].
  ChartColor line[5] = {{128, 180, 255}, {36, 99, 192}, {62, 85, 101}, {191, 217, 255}, {72, 148, 255}};
  int lineColorCount = 20;

  // Marker, tabs, panel, percentages. The marker of chart k: [0] when
  // another chart is shown, [1] when chart k is.
  struct Marker {
    int x[2] = {}, y[2] = {};
  };
  std::vector<Marker> markers;  // per chart
  int newMarkX = 0, newMarkY = 0;
  int panelX = 0, panelY = 0;
  int percentX = 80, percentY = 34, totalX = 80, totalY = 20;

  // Mini map.
  int dotW = 12, dotH = 3, blinkTime = 10;
  std::vector<ChartMiniMap> miniMaps;  // per chart
  int windowUp = 15, windowDown = 15, windowW = 0, windowX = 0, windowY = 0;
  int windowTime = 30, windowPercent1 = 30, windowPercent2 = 90;

  // Description window.
  int upperX = 0, upperY = 0, lowerX = 0, lowerY = 0;
  int descX = 32, descY = 16, descSize = 20, descNextY = 28;
  ChartColor descColor = {255, 255, 255};

  // Grab picture.
  int captureX = 0, captureY = 0;

  // Owned pictures (each never null; an empty picture draws nothing).
  std::vector<std::unique_ptr<CPicture>> ownPages;  // background pages
  std::unique_ptr<CPicture> center;                 // the centre tile
  std::vector<std::unique_ptr<CPicture>> sheets;    // button sheets
  std::unique_ptr<CPicture> notLook, cursor, comp, nowChart, panel, font, dots, base, window, desc, capture;
  std::unique_ptr<CNumberFont> digits;
  std::unique_ptr<CAnimePicture> newMark;  // with "newMarkPrintFlag" only
};
