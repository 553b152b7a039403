/*
 * Gathers what the route chart screen needs for drawing: the constructor reads places, sizes,
 * times and colours from the settings and loads the pictures, and a few pure functions work out
 * pulses, blends and parallax from a phase or scroll. The order in the constructor matters,
 * because picture sizes and earlier settings serve as fallbacks for later ones. The accessors by
 * chart index accept an index out of range.
 */
#include "modes/chart/chart_look.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "base/graphics/picture.h"
#include "base/lists/setting_range.h"
#include "core/common_general.h"
#include "parts/anime_picture.h"
#include "parts/window/number_font.h"
#include "parts/window/sys_picture.h"

namespace ChartMath {

// Rises from 100 percent at phase 0 to peak at half the count and falls back the same way. With
// count 40 and peak 140, phases 10 and 30 both give 120 and phase 20 gives 140. The phase is
// expected to lie in 0 to count.
int PulseScale(int phase, int count, int peak) {
  count = std::max(count, 1);
  const int half = std::max(count / 2, 1);
  const int64_t u = std::min(phase, count - phase);
  return static_cast<int>(100 + u * (static_cast<int64_t>(peak) - 100) / half);
}

// Blends one colour channel from c4 to c5 and back over count steps. With 0, 200 and count 20,
// phases 5 and 15 both give 100.
int LineChannel(int c4, int c5, int phase, int count) {
  count = std::max(count, 1);
  const int half = std::max(count / 2, 1);
  const int64_t u = phase < half ? phase : count - phase;
  return static_cast<int>(c4 + (static_cast<int64_t>(c5) - c4) * u / half);
}

// Swings from low to high and back within time. With time 30, low 30 and high 90, phases 5 and 25
// both give 50.
int WindowOpacity(int phase, int time, int low, int high) {
  const int half = std::max(time / 2, 1);
  const int64_t v = phase <= half ? phase : time - phase;
  return static_cast<int>(low + (static_cast<int64_t>(high) - low) * v / half);
}

// Moves the background pages in proportion to the scroll; multi is a percentage. With pages 1200
// high, a chart of 1800, a screen of 600 and multi 100, scroll 600 gives -300 and the full scroll
// of 1200 gives -600, which brings the bottom of the pages to the bottom of the screen.
int Parallax(int scroll, int multi, int pages_height, int chart_length, int screen_height) {
  const int64_t pages = static_cast<int64_t>(pages_height) - screen_height;
  const int64_t chart = static_cast<int64_t>(chart_length) - screen_height;
  // Nothing moves when the pages or the chart fit on the screen; this also keeps the divisor above
  // zero.
  if (pages <= 0 || chart <= 0) return 0;
  return static_cast<int>(-(static_cast<int64_t>(multi) * scroll * pages) / (chart * 100));
}

}  // namespace ChartMath

namespace {

// Returns a picture object even when the name is empty or loading fails, so callers test the
// content with Has and not the pointer.
std::unique_ptr<CPicture> Loaded(const char* name) {
  auto p = std::make_unique<CPicture>();
  p->Init();
  if (name && *name) LoadSysPicture(p.get(), name);
  return p;
}

// Every key of the look is a place, size, step, time, percent, colour or
// switch; places are added up and stepped by counts, so all are held to the
// range of places.
int Key(const CCommonGeneral* m, const char* key, int fallback) {
  // The fallback is also the output variable, so it stands when the key gives no value, and it is
  // clamped like a value from the settings.
  m->GetValueInt(&fallback, key);
  return ClampPlace(fallback);
}

int Key(const CCommonGeneral* m, const std::string& key, int fallback) { return Key(m, key.c_str(), fallback); }

bool Has(const CPicture& p) { return p.pixels && p.loaded; }

}  // namespace

ChartLook::ChartLook(const CCommonGeneral* m, int charts, int W, int H) {
  // The two arrays are matched by position: a new name needs its key at the same index.
  const char* const* names[] = {&backName, &centerName, &sheetName, &notLookName, &cursorName, &compName,
                                &nowChartName, &panelName, &fontName, &dotName, &baseName, &windowName,
                                &descName, &captureName};
  const char* keys[] = {"tagNameBack", "tagNameCenter", "tagNameChartSlot", "filenameNotLook",
                        "filenameButtonCursor", "fileNameComp", "filenameNowChart", "filenameTasseido",
                        "filenameChartFont", "filenameMiniMapButton", "filenameMiniMapBase",
                        "filenameMiniMapWindow", "filenameDescWindow", "filenameCapturePic"};
  for (size_t i = 0; i < sizeof keys / sizeof keys[0]; ++i) m->GetValueString(const_cast<const char**>(names[i]), keys[i]);

  // Pages: per chart a count, or a total height, else the common values.
  const int common = std::max(Key(m, "backPicNumberCommon", 2), 1);
  const int commonHeight = Key(m, "backPicSizeY", common * H);
  for (int k = 1; k <= charts; ++k) {
    int n = 0, h = 0;
    // A page count for the chart wins over a height for it. The return value is needed here to
    // tell a missing key from a value, which Key cannot show.
    if (m->GetValueInt(&n, ("backPicNumber" + std::to_string(k)).c_str())) {
      n = std::max(n, 1);
      h = n * H;
    } else if (m->GetValueInt(&h, ("backPicSizeY" + std::to_string(k)).c_str())) {
      // Rounds up so that the pages cover the whole height: 1300 on a screen of 600 needs 3 pages.
      n = std::max(H > 0 ? (h + H - 1) / H : 1, 1);
    } else {
      n = common;
      h = commonHeight;
    }
    // Only the number of pages is capped at 64; the height is kept as given.
    pageCount.push_back(std::min(n, 64));
    pagesHeight.push_back(h);
  }
  centerLayer = std::clamp(Key(m, "centerPicLayer", 5), 0, 31);
  centerMulti = Key(m, "centerMulti", 200);

  // The cell grid at the end of the constructor divides by both slot sizes, so neither may be 0.
  slotSizeX = std::max(Key(m, "slotSizeX", 200), 1);
  slotSizeY = std::max(Key(m, "slotSizeY", 50), 1);
  buttonMulti = Key(m, "buttonMulti", 140);
  buttonMultiCount = std::max(Key(m, "buttonMultiCount", 40), 1);
  selectMulti = Key(m, "selectButtonMulti", 140);
  selectMulti2 = Key(m, "selectButtonMulti2", 120);
  selectTrans = Key(m, "selectSlotTransPercent", 80);
  selectOkTrans = Key(m, "selectOkSlotTransPercent", 80);
  eraseButtonBack = Key(m, "eraseButtonBack", 1);
  dontPrintButton = Key(m, "debugDontPrintButton", 0);

  notLook = Loaded(notLookName);
  cursor = Loaded(cursorName);
  comp = Loaded(compName);
  compX = Key(m, "compPrintX", 60);
  compY = Key(m, "compPrintY", 5);
  // The size falls back to that of the picture, so comp must be loaded first; compNextX in turn
  // falls back to the width found here.
  compW = Key(m, "compSizeX", Has(*comp) ? comp->width : 0);
  compH = Key(m, "compSizeY", Has(*comp) ? comp->height : 0);
  compNextX = Key(m, "compNextX", compW);
  compNextY = Key(m, "compNextY", 0);
  compPercent = Key(m, "compPercent", 20);

  for (int i = 0; i < 5; ++i) {
    const std::string n = std::to_string(i + 1);
    line[i].r = Key(m, "lineColorR" + n, line[i].r);
    line[i].g = Key(m, "lineColorG" + n, line[i].g);
    line[i].b = Key(m, "lineColorB" + n, line[i].b);
  }
  lineColorCount = std::max(Key(m, "lineColorCount", 20), 1);

  nowChart = Loaded(nowChartName);
  // At least one marker is made, even with no charts.
  for (int k = 1; k <= std::max(charts, 1); ++k) {
    const std::string g = "grow" + std::to_string(k) + "Button";
    Marker mk;
    mk.x[0] = Key(m, g + "1PrintX", 0);
    mk.y[0] = Key(m, g + "1PrintY", 0);
    // The second place falls back to the first, so a chart that sets only one gets the same place
    // twice.
    mk.x[1] = Key(m, g + "2PrintX", mk.x[0]);
    mk.y[1] = Key(m, g + "2PrintY", mk.y[0]);
    markers.push_back(mk);
  }
  newMarkX = Key(m, "newMarkPrintX", 0);
  newMarkY = Key(m, "newMarkPrintY", 0);
  panel = Loaded(panelName);
  panelX = Key(m, "tasseidoBaseX", 0);
  panelY = Key(m, "tasseidoBaseY", 0);
  percentX = Key(m, "tasseidoX", 80);
  percentY = Key(m, "tasseidoY", 34);
  totalX = Key(m, "totalTasseidoX", 80);
  totalY = Key(m, "totalTasseidoY", 20);
  font = Loaded(fontName);
  const int fontW = Key(m, "chartFontSizeX", 11);
  digits = std::make_unique<CNumberFont>();
  digits->Init(font.get(), fontW, Key(m, "chartFontSizeY", 18), 3, Key(m, "chartFontNextX", fontW),
               Key(m, "chartFontUpZeroFlag", 0), Key(m, "chartFontLeftFlag", 0));

  dots = Loaded(dotName);
  dotW = std::max(Key(m, "miniMapButtonSizeX", 12), 1);
  dotH = std::max(Key(m, "miniMapButtonSizeY", 3), 1);
  blinkTime = std::max(Key(m, "miniButtonTime", 10), 1);
  // Values fall back in three steps: the chart's own key, the common key, then the defaults of
  // ChartMiniMap. If only miniMapSizeX is set, every chart gets that width.
  ChartMiniMap c;
  c.baseX = Key(m, "miniMapBasePrintX", c.baseX);
  c.baseY = Key(m, "miniMapBasePrintY", c.baseY);
  c.sizeX = Key(m, "miniMapSizeX", c.sizeX);
  c.sizeY = Key(m, "miniMapSizeY", c.sizeY);
  c.printX = Key(m, "miniMapPrintX", c.printX);
  c.printY = Key(m, "miniMapPrintY", c.printY);
  for (int k = 1; k <= std::max(charts, 1); ++k) {
    const std::string n = std::to_string(k);
    ChartMiniMap e;
    e.baseX = Key(m, "miniMapBasePrintX" + n, c.baseX);
    e.baseY = Key(m, "miniMapBasePrintY" + n, c.baseY);
    // The mapped area divides positions: at least one pixel each way.
    e.sizeX = std::max(Key(m, "miniMapSizeX" + n, c.sizeX), 1);
    e.sizeY = std::max(Key(m, "miniMapSizeY" + n, c.sizeY), 1);
    e.printX = Key(m, "miniMapPrintX" + n, c.printX);
    e.printY = Key(m, "miniMapPrintY" + n, c.printY);
    miniMaps.push_back(e);
  }
  base = NewEmptyPicture();
  center = NewEmptyPicture();
  window = Loaded(windowName);
  windowUp = std::max(Key(m, "miniMapWindowUpSize", 15), 0);
  windowDown = std::max(Key(m, "miniMapWindowDownSize", 15), 0);
  const int pictureW = Has(*window) ? window->width : 0;
  windowW = Key(m, "miniMapWindowSizeX", pictureW);
  // Centres the window picture across the map: a picture 80 wide on a map 100 wide starts at 10.
  // MiniMap(0) needs an entry, so this has to follow the loop above.
  windowX = Key(m, "miniMapWindowPrintX", (MiniMap(0).sizeX - pictureW) / 2);
  windowY = Key(m, "miniMapWindowPrintY", -windowUp);
  windowTime = std::max(Key(m, "miniWindowTime", 30), 1);
  windowPercent1 = Key(m, "miniWindowPercent1", 30);
  windowPercent2 = Key(m, "miniWindowPercent2", 90);

  desc = Loaded(descName);
  const int w = Has(*desc) ? desc->width : 0, h = Has(*desc) ? desc->height : 0;
  upperX = Key(m, "upperDescWindowPrintX", (W - w) / 2);
  // The upper window is centred in the top half of the screen, and the lower one keeps the same
  // distance from the bottom edge. With H 600 and h 200 the places are 50 and 350.
  upperY = Key(m, "upperDescWindowPrintY", (H / 2 - h) / 2);
  lowerX = Key(m, "lowerDescWindowPrintX", (W - w) / 2);
  lowerY = Key(m, "lowerDescWindowPrintY", H - h - (H / 2 - h) / 2);
  descX = Key(m, "descPrintX", 32);
  descY = Key(m, "descPrintY", 16);
  descSize = Key(m, "descFontSize", 20);
  descNextY = Key(m, "descNextY", descSize + 8);
  descColor = {Key(m, "descColorR", 255), Key(m, "descColorG", 255), Key(m, "descColorB", 255)};

  int grab = 1;
  m->GetValueInt(&grab, "mainCaptureOk");
  // Grabbing is on unless the setting says 0; then captureName is not loaded.
  if (grab) capture = Loaded(captureName);
  captureX = Key(m, "capturePrintX", 0);
  captureY = Key(m, "capturePrintY", 0);

  if (Key(m, "newMarkPrintFlag", 0)) {
    newMark = std::make_unique<CAnimePicture>();
    newMark->LoadSetup("newmark", m->SetupList());
  }

  // The first sheet tells the cell grid; a missing sheet leaves one cell
  // per sheet, and nodes then draw no cell.
  auto first = std::make_unique<CPicture>();
  first->Init();
  char sheet[300];
  std::snprintf(sheet, sizeof sheet, "%s1_1", sheetName);
  if (LoadSysPicture(first.get(), sheet) && Has(*first)) {
    // Counts whole cells only: a sheet of 1000 by 600 with slots of 200 by 50 has 5 per row, 12
    // rows and 60 cells. The minimum of 1 covers a sheet smaller than a slot.
    cellsPerRow = std::max(first->width / slotSizeX, 1);
    rows = std::max(first->height / slotSizeY, 1);
    cellsPerSheet = cellsPerRow * rows;
  }
  // Stored even when loading failed, so that index 0 is the first sheet in either case.
  sheets.push_back(std::move(first));
}

ChartLook::~ChartLook() = default;

// An unknown chart counts as having one page, while PagesHeight gives it height 0, for which
// Parallax returns no shift on a screen of any height.
int ChartLook::PageCount(int k) const {
  return k >= 0 && k < static_cast<int>(pageCount.size()) ? pageCount[static_cast<size_t>(k)] : 1;
}

int ChartLook::PagesHeight(int k) const {
  return k >= 0 && k < static_cast<int>(pagesHeight.size()) ? pagesHeight[static_cast<size_t>(k)] : 0;
}

// Returns a reference, so it needs a real entry: an index below 0 gives the first chart's map and
// one past the end gives the last.
const ChartMiniMap& ChartLook::MiniMap(int k) const {
  // There is one entry per chart, at least one.
  return miniMaps[static_cast<size_t>(std::clamp(k, 0, static_cast<int>(miniMaps.size()) - 1))];
}
