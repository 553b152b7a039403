/*
 * Draws the message window and the name window from picture tables chosen by configuration, script
 * and font type. The constructor reads the settings, clamps the counts, fills the tables and loads
 * the first pictures, in that order, since each step uses the one before. After that Print
 * compares the current index triple with the one last loaded and reloads only on a change, so a
 * caller just sets an index or the percent between frames.
 */
#include "parts/window/common_message_window.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/graphics/picture.h"
#include "base/lists/name_list.h"
#include "base/lists/setting_range.h"
#include "base/lists/setup_list.h"
#include "parts/window/sys_picture.h"

CCommonMessageWindow::CCommonMessageWindow() {
  LoadSetup();
  CSetupList s(list);
  s.GetInt(&configCount, "windowNumberConfig");
  s.GetInt(&scriptCount, "windowNumberScript");
  s.GetInt(&fontTypeCount, "windowNumberFontSizeType");
  // The counts size the name tables.
  configCount = std::clamp(configCount, 1, 64);
  scriptCount = std::clamp(scriptCount, 1, 64);
  fontTypeCount = std::clamp(fontTypeCount, 1, 64);
  s.GetInt(&windowRows, "notTransWindowUse");
  s.GetInt(&nameRows, "notTransNameWindowUse");
  s.GetInt(&x, "printX");
  s.GetInt(&y, "printY");
  s.GetInt(&width, "sizeX");
  s.GetInt(&height, "sizeY");
  s.GetInt(&nameWindowFlag, "nameWindowFlag");
  if (nameWindowFlag) {
    s.GetInt(&nameX, "namePrintX");
    s.GetInt(&nameY, "namePrintY");
    s.GetInt(&nameWidth, "nameSizeX");
    s.GetInt(&nameHeight, "nameSizeY");
  }
  // The frame step adds the window's shake and offsets to these.
  ClampPlaces(&x, &y, &width, &height, &nameX, &nameY, &nameWidth, &nameHeight);
  ReadNames(&windowNames, "filenameWindow", "ta_meswin");
  if (nameWindowFlag) ReadNames(&nameWindowNames, "filenameNameWindow", "ta_namewin");
  windowPicture = new CPicture;
  windowPicture->Init();
  namePicture = new CPicture;
  namePicture->Init();
  LoadWindowPicture();
  if (nameWindowFlag) LoadNameWindowPicture();
}

CCommonMessageWindow::~CCommonMessageWindow() { CCommonMessageWindow::Release(); }

void CCommonMessageWindow::Release() {
  windowNames.clear();
  nameWindowNames.clear();
  delete windowPicture;
  delete namePicture;
  windowPicture = namePicture = nullptr;
}

void CCommonMessageWindow::LoadSetup() {
  if (!list) list = new CNameList(128);
  list->LoadInit("messageWindow");
}

// Every slot starts with the name under the unnumbered base key, or the fallback without one. A
// slot whose "_Font" key is missing therefore gets that base name, not the name of the same window
// in font type 0.
void CCommonMessageWindow::ReadNames(std::vector<const char*>* table, const char* base, const char* fallback) {
  CSetupList s(list);
  const char* def = fallback;
  s.GetString(&def, base);
  table->assign(static_cast<size_t>(configCount) * scriptCount * fontTypeCount, def);
  char key[160], full[200];
  for (int t = 0; t < fontTypeCount; ++t)
    for (int sc = 0; sc < scriptCount; ++sc)
      for (int c = 0; c < configCount; ++c) {
        // Both numbers appear only when both counts exceed 1: with 2 script and 3 configuration
        // windows, sc 1 and c 2 read "filenameWindow2_3" into slot 5. If either count is 1, the
        // key carries one number.
        if (scriptCount > 1 && configCount > 1)
          std::snprintf(key, sizeof key, "%s%d_%d", base, sc + 1, c + 1);
        else
          std::snprintf(key, sizeof key, "%s%d", base, scriptCount > 1 ? sc + 1 : c + 1);
        if (t > 0)
          std::snprintf(full, sizeof full, "%s_Font%d", key, t);
        else
          std::snprintf(full, sizeof full, "%s", key);
        s.GetString(&(*table)[static_cast<size_t>((scriptCount * t + sc) * configCount + c)], full);
      }
}

// Indices come unchecked from the system file, the configuration screen
// (which steps by its own count) and script commands: each is held to its
// count where it picks a name.
void CCommonMessageWindow::Current(int out[3]) const {
  out[0] = std::clamp(configIndex, 0, configCount - 1);
  out[1] = std::clamp(scriptIndex, 0, scriptCount - 1);
  out[2] = std::clamp(fontTypeIndex, 0, fontTypeCount - 1);
}

// The slot order must stay the one ReadNames fills.
int CCommonMessageWindow::Index() const {
  int i[3];
  Current(i);
  return (scriptCount * i[2] + i[1]) * configCount + i[0];
}

const char* CCommonMessageWindow::WindowName() const {
  const int i = Index();
  return i < static_cast<int>(windowNames.size()) ? windowNames[i] : nullptr;
}

// Null while the name window is switched off, because its table is then never filled, and null
// again after Release.
const char* CCommonMessageWindow::NameWindowName() const {
  const int i = Index();
  return i < static_cast<int>(nameWindowNames.size()) ? nameWindowNames[i] : nullptr;
}

void CCommonMessageWindow::LoadWindowPicture() {
  LoadSysPicture(windowPicture, WindowName());
  // The triple is recorded whatever the load gave, so Print does not try the same name again on
  // every frame.
  Current(windowLoaded);
}

void CCommonMessageWindow::LoadNameWindowPicture() {
  LoadSysPicture(namePicture, NameWindowName());
  Current(nameLoaded);
}

void CCommonMessageWindow::PrintFrame(CPicture* p, int rows, int px, int py, int w, int h) const {
  if (!p) return;
  // The picture is a stack of rows h high: the body, then the over row if used, then the under
  // row. With h 180 and both rows the under row starts at 360; without an over row it starts at
  // 180. A percent of 0 or less skips only the body.
  if (rows & 2) p->Blt(px, py, 0, (rows & 1) ? 2 * h : h, w, h, 1);
  if (percent > 99)
    p->Blt(px, py, 0, 0, w, h, 1);
  else if (percent > 0)
    p->TransLucentBlt3(px, py, 0, 0, w, h, percent);
  if (rows & 1) p->Blt(px, py, 0, h, w, h, 1);
}

void CCommonMessageWindow::Print(int show, int show_name, int dx, int dy) {
  if (!show) return;
  int now[3];
  Current(now);
  if (std::memcmp(now, windowLoaded, sizeof now) != 0) LoadWindowPicture();
  PrintFrame(windowPicture, windowRows, x + dx, y + dy, width, height);
  if (!show_name || !nameWindowFlag) return;
  if (std::memcmp(now, nameLoaded, sizeof now) != 0) LoadNameWindowPicture();
  PrintFrame(namePicture, nameRows, nameX + dx, nameY + dy, nameWidth, nameHeight);
}

void CCommonMessageWindow::PrintAt(int show, int show_name, int px, int py) {
  // Print adds x and y back, so the window lands on (px, py). With the window at (0, 300),
  // PrintAt(50, 200) moves both windows by (50, -100).
  Print(show, show_name, px - x, py - y);
}
