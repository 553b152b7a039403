/*
 * Animates and draws one of four waiting marks over the finished frame. The constructor reads the
 * names and then the sizes and timing, because the saved area and the pictures depend on them.
 * Calcu moves the counters of all four kinds, shown or not; Print turns the counters of one kind
 * into a cell, an opacity and a place through DisplayedCell, Percent and Place. Changing
 * configIndex or scriptIndex takes effect for each kind at its next Print, which loads the new
 * picture.
 */
#include "parts/window/message_cursor.h"

#include <algorithm>
#include <cstdio>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/lists/name_list.h"
#include "base/lists/setup_list.h"
#include "parts/window/sys_picture.h"

CMessageCursor::CMessageCursor(CFloatingLayerBack* store) : CFloatingLayer(store, kFirstSlot) {
  settings_ = new CSetupList();
  settings_->Load("messageCursor");
  settings_->GetInt(&fullFixX, "fullFixX");
  settings_->GetInt(&fullFixY, "fullFixY");
  settings_->GetInt(&configCount, "cursorNumberConfig");
  settings_->GetInt(&scriptCount, "cursorNumberScript");
  // The counts size the name table.
  configCount = std::clamp(configCount, 1, 64);
  scriptCount = std::clamp(scriptCount, 1, 64);
  ReadNames();
  ReadKinds();
  int w = 0, h = 0;
  // One saved area serves all kinds, so it takes the largest width and the largest height, which
  // may come from different kinds. The picture objects must exist before LoadPicture fills them.
  for (Kind& k : kinds) {
    w = std::max(w, k.width);
    h = std::max(h, k.height);
    k.picture = new CPicture;
    k.picture->Init();
  }
  SetLayerSize(w, h, 0);
  for (int i = 0; i < kKinds; ++i) LoadPicture(i);
}

CMessageCursor::~CMessageCursor() { CMessageCursor::Release(); }

void CMessageCursor::Release() {
  for (Kind& k : kinds) {
    delete k.picture;
    k.picture = nullptr;
  }
  names.clear();
  CFloatingLayer::Release();
}

void CMessageCursor::ReadNames() {
  const char* base[kKinds] = {"mes_cur"};
  settings_->GetString(&base[0], "filenameCursor1");
  char key[64];
  for (int k = 2; k <= kKinds; ++k) {
    // Kinds 2 to 4 fall back to the name of kind 1, which must therefore be read first.
    base[k - 1] = base[0];
    std::snprintf(key, sizeof key, "filenameCursor%d", k);
    settings_->GetString(&base[k - 1], key);
  }
  names.assign(static_cast<size_t>(kKinds) * configCount * scriptCount, nullptr);
  for (int s = 0; s < scriptCount; ++s)
    for (int c = 0; c < configCount; ++c)
      for (int k = 1; k <= kKinds; ++k) {
        // The four kinds of one combination lie side by side, the config choice runs next and the
        // script choice slowest. With 2 config choices, s = 1, c = 0 and k = 3 give (2 * 1 + 0) *
        // 4 + 2 = 10. PictureName uses the same formula, so the two must change together.
        const char*& name = names[static_cast<size_t>(((configCount * s) + c) * 4 + (k - 1))];
        name = base[k - 1];
        // With a single combination the base names are final and there are no longer keys to look
        // up.
        if (configCount == 1 && scriptCount == 1) continue;
        if (configCount > 1 && scriptCount > 1)
          std::snprintf(key, sizeof key, "filenameCursor%d_%d_%d", k, s + 1, c + 1);
        else
          std::snprintf(key, sizeof key, "filenameCursor%d_%d", k, scriptCount > 1 ? s + 1 : c + 1);
        settings_->GetString(&name, key);
      }
}

void CMessageCursor::ReadKinds() {
  CSetupList& s = *settings_;
  char key[64];
  auto get = [&](int* field, const char* format, int k) {
    std::snprintf(key, sizeof key, format, k);
    s.GetInt(field, key);
  };
  // Sizes and places kind by kind: kind 2 defaults to kind 1's place, kind 3
  // to (0, 0) and kind 4 to kind 3's.
  for (int k = 1; k <= kKinds; ++k) {
    // The ascending order matters: kind 3 must have its final place before kind 4 copies it.
    Kind& d = kinds[k - 1];
    if (k > 1) {
      d.width = kinds[0].width;
      d.height = kinds[0].height;
      const Kind& from = k == 2 ? kinds[0] : kinds[2];
      d.x = k == 3 ? 0 : from.x;
      d.y = k == 3 ? 0 : from.y;
    }
    get(&d.width, "sizeX%d", k);
    get(&d.height, "sizeY%d", k);
    get(&d.x, "printX%d", k);
    get(&d.y, "printY%d", k);
  }
  // Kind 1 is read in the first round, so the other kinds inherit its values from the list and not
  // the built-in ones.
  for (int k = 1; k <= kKinds; ++k) {
    Kind& d = kinds[k - 1];
    if (k > 1) {
      const Kind& a = kinds[0];
      d.pattern = a.pattern, d.speed = a.speed, d.reverse = a.reverse;
      d.percentStart = a.percentStart, d.percentEnd = a.percentEnd;
      d.percentLoop = a.percentLoop, d.percentReverse = a.percentReverse;
    }
    get(&d.pattern, "animePattern%d", k);
    get(&d.speed, "animeSpeed%d", k);
    get(&d.reverse, "animeReverse%d", k);
    get(&d.percentStart, "percentStart%d", k);
    get(&d.percentEnd, "percentEnd%d", k);
    get(&d.percentLoop, "percentLoop%d", k);
    get(&d.percentReverse, "percentReverse%d", k);
  }
  // Divisors and periods.
  for (int k = 0; k < kKinds; ++k) {
    // The limits come after all inheriting and reading, so they hold for copied values as well.
    Kind& d = kinds[k];
    d.pattern = std::max(d.pattern, 1);
    d.speed = std::max(d.speed, 1);
    d.percentLoop = std::clamp(d.percentLoop, 1, 1 << 20);  // doubled by the reverse
    d.width = std::max(d.width, 1);
    d.height = std::max(d.height, 1);
  }
}

// The choice indices are clamped here but i is not: callers pass 0..3.
const char* CMessageCursor::PictureName(int i) const {
  const int c = std::clamp(configIndex, 0, configCount - 1);
  const int s = std::clamp(scriptIndex, 0, scriptCount - 1);
  return names[static_cast<size_t>((configCount * s + c) * 4 + i)];
}

void CMessageCursor::LoadPicture(int i) {
  if (i < 0 || i >= kKinds) return;
  Kind& k = kinds[i];
  LoadSysPicture(k.picture, PictureName(i));
  k.loaded[0] = std::clamp(configIndex, 0, configCount - 1);
  k.loaded[1] = std::clamp(scriptIndex, 0, scriptCount - 1);
}

void CMessageCursor::Calcu(int elapsed) {
  for (Kind& k : kinds) {
    k.time += elapsed;
    if (k.time >= k.speed) {
      // Several steps may fall due at once, and the remainder is kept so that no time is lost.
      // With speed 4, time 3 and 6 elapsed frames, 9 gives 2 steps and leaves 1.
      const int steps = k.time / k.speed;
      k.time %= k.speed;
      // Going back and forth leaves out the repeated end cells: 4 cells give a period of 6, shown
      // as 0 1 2 3 2 1. A single cell would give 0, so the period is held to at least 1 for the
      // remainder below.
      const int period = k.reverse ? std::max(2 * k.pattern - 2, 1) : k.pattern;
      k.cell = static_cast<int>((static_cast<long long>(k.cell) + steps) % period);
    }
    k.fade = (k.fade + 1) % (k.percentReverse ? 2 * k.percentLoop : k.percentLoop);
  }
}

int CMessageCursor::DisplayedCell(int i) const {
  const Kind& k = kinds[i];
  // The stored cell counts through the whole period; its second half is folded back here. With 4
  // cells, 4 becomes 2 and 5 becomes 1.
  return k.reverse && k.cell >= k.pattern ? 2 * k.pattern - 2 - k.cell : k.cell;
}

int CMessageCursor::Percent(int i) const {
  const Kind& k = kinds[i];
  if (k.percentStart == k.percentEnd) return std::clamp(k.percentStart, -1, 100);
  int t = k.fade;
  const int loop = k.percentLoop;
  // The second half of the fade runs backwards. From 20 to 100 with a loop of 10, counts 5 and 15
  // both give 60, and count 10 gives the full 100. Without the reverse the count stops at 9, so
  // the fade reaches 92 and jumps back to 20.
  if (k.percentReverse && t >= loop) t = 2 * loop - t;
  const long long p = k.percentStart + (static_cast<long long>(k.percentEnd) - k.percentStart) * t / loop;
  return static_cast<int>(std::clamp<long long>(p, -1, 100));
}

void CMessageCursor::Place(int i, int* px, int* py) const {
  const Kind& k = kinds[i];
  *px = k.x;
  *py = k.y;
  // For indices 2 and 3 the place read from the list is an offset from the followed point, unless
  // that axis is fixed to the screen.
  if (i >= 2) {
    if (!fullFixX) *px += followX;
    if (!fullFixY) *py += followY;
  }
}

void CMessageCursor::Print(int i, int save) {
  if (i < 0 || i >= kKinds) return;
  Kind& k = kinds[i];
  if (k.loaded[0] != std::clamp(configIndex, 0, configCount - 1) ||
      k.loaded[1] != std::clamp(scriptIndex, 0, scriptCount - 1))
    LoadPicture(i);
  int x = 0, y = 0;
  Place(i, &x, &y);
  const int cell = DisplayedCell(i);
  // The save comes before the drawing, and both it and the dirty rectangle are done even when the
  // opacity is too low to draw anything.
  if (save) SaveBack(x, y, 0);
  AddDirtyRect(x, y, k.width, k.height);
  const int p = Percent(i);
  if (p >= 100)
    k.picture->Blt(x, y, cell * k.width, 0, k.width, k.height, 1);
  else if (p > 0)
    k.picture->TransLucentBlt3(x, y, cell * k.width, 0, k.width, k.height, p);
}

void CMessageCursor::SetPosition(int x, int y) {
  followX = x;
  followY = y;
}
