/*
 * Draws an animated pointer and, on request, a trail behind it. Calcu advances the animation
 * counter; Print reads the cells and blend from it, reloads the picture if the chosen indices have
 * changed, and draws the trail before the pointer so that the pointer lies on top. The trail lives
 * in rings that PrintTrail fills with one entry per call, so its length and speed follow the
 * number of Print calls, not the elapsed time.
 */
#include "parts/window/game_mouse.h"

#include <algorithm>
#include <cstdio>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/graphics/all_geo.h"
#include "base/graphics/box_painters.h"
#include "base/lists/setting_range.h"
#include "base/lists/setup_list.h"
#include "effects/game_random.h"
#include "parts/window/sys_picture.h"

CGameMouse::CGameMouse(CFloatingLayerBack* store) : CFloatingLayer(store, kFirstSlot) {
  settings_ = new CSetupList();
  settings_->Load("gameMouse");
  CSetupList& s = *settings_;
  s.GetInt(&trailLength, "zanzouNumber");
  trailLength = std::clamp(trailLength, 1, 10);
  s.GetInt(&specialMode, "specialMode");
  s.GetInt(&configCount, "mouseNumberConfig");
  s.GetInt(&scriptCount, "mouseNumberScript");
  configCount = std::clamp(configCount, 1, 64);
  scriptCount = std::clamp(scriptCount, 1, 64);
  s.GetInt(&width, "sizeX");
  s.GetInt(&height, "sizeY");
  width = std::clamp(width, 1, kPlaceLimit);
  height = std::clamp(height, 1, kPlaceLimit);
  s.GetInt(&hotX, "hotPointX");
  s.GetInt(&hotY, "hotPointY");
  ClampPlaces(&hotX, &hotY);
  int anime = 1;
  s.GetInt(&anime, "anime");
  s.GetString(&baseName, "fileNameMouse");
  counter.type = 1;
  // The value of "anime" is the default number of cells, which "animePattern" may replace.
  counter.pattern = anime;
  counter.speed = 1;
  s.GetInt(&counter.type, "animeType");
  s.GetInt(&counter.pattern, "animePattern");
  s.GetInt(&counter.speed, "animeSpeed");
  // The limits are applied before Init, so the counter starts with at least one cell and a speed
  // of at least 1.
  counter.pattern = std::max(counter.pattern, 1);
  counter.speed = std::max(counter.speed, 1);
  counter.Init();
  // Every entry starts with the base name, so a combination without its own key still has a
  // picture to load.
  names.assign(static_cast<size_t>(configCount) * scriptCount, baseName);
  if (configCount > 1 || scriptCount > 1) {
    char key[64];
    for (int sc = 0; sc < scriptCount; ++sc)
      for (int c = 0; c < configCount; ++c) {
        // Both numbers appear in the key only when both choices exist. With 3 config and 2 script
        // choices, sc = 1 and c = 2 read "filenameMouse2_3" into entry 3 * 1 + 2 = 5; with one
        // script choice, c = 2 reads "filenameMouse3".
        if (configCount > 1 && scriptCount > 1)
          std::snprintf(key, sizeof key, "filenameMouse%d_%d", sc + 1, c + 1);
        else
          std::snprintf(key, sizeof key, "filenameMouse%d", scriptCount > 1 ? sc + 1 : c + 1);
        s.GetString(&names[static_cast<size_t>(configCount * sc + c)], key);
      }
  }
  // Sized for either mode, so that a mode changed later stays inside them.
  const size_t room = static_cast<size_t>(3 * trailLength + 3);
  ringX.assign(room, 0);
  ringY.assign(room, 0);
  sparks.assign(room * kSparks, Spark());
  SetLayerSize(width, height, 0);
  picture = new CPicture;
  picture->Init();
  LoadSysPicture(picture, PictureName());
  loaded[0] = std::clamp(configIndex, 0, configCount - 1);
  loaded[1] = std::clamp(scriptIndex, 0, scriptCount - 1);
}

CGameMouse::~CGameMouse() { CGameMouse::Release(); }

// The destructor runs this too, so the picture is set to null to keep a second call from deleting
// it again.
void CGameMouse::Release() {
  delete picture;
  picture = nullptr;
  names.clear();
  CFloatingLayer::Release();
}

const char* CGameMouse::PictureName() const {
  const int c = std::clamp(configIndex, 0, configCount - 1);
  const int sc = std::clamp(scriptIndex, 0, scriptCount - 1);
  return names.empty() ? baseName : names[static_cast<size_t>(configCount * sc + c)];
}

int CGameMouse::HasPicture() const { return picture && picture->loaded && picture->PixelsUsable() ? 1 : 0; }

void CGameMouse::Calcu(int elapsed) { counter.Step(elapsed); }

int CGameMouse::Print(int x, int y, int state, int save) {
  const int c = std::clamp(configIndex, 0, configCount - 1);
  const int sc = std::clamp(scriptIndex, 0, scriptCount - 1);
  // The clamped indices are compared, not the raw ones; otherwise an index outside the table would
  // reload the picture in every frame.
  if (loaded[0] != c || loaded[1] != sc) {
    LoadSysPicture(picture, PictureName());
    loaded[0] = c;
    loaded[1] = sc;
  }
  const int px = x - hotX, py = y - hotY;
  // The background has to be saved before anything is drawn over it, the trail included.
  if (save) SaveBack(px, py, 0);
  AddDirtyRect(px, py, width, height);
  const int f = counter.shown, g = counter.next, p = counter.percent;
  const int sy = state * height;
  if (specialMode) {
    // The trail lies outside the saved area.
    SetFullRedraw();
    PrintTrail(px, py, state, f, g, p);
  }
  // The picture holds one row per pointer state and one column per cell. Between two cells both
  // are mixed: a percent of 70 gives the shown cell 70 and the next one 30.
  if (p == 100)
    picture->Blt(px, py, f * width, sy, width, height, 1);
  else if (p == 0)
    picture->Blt(px, py, g * width, sy, width, height, 1);
  else
    picture->ChangeTransLucentBlt(px, py, f * width, sy, width, height, p, 100 - p, picture, g * width, sy);
  return HasPicture();
}

void CGameMouse::PrintTrail(int px, int py, int state, int f, int, int) {
  const int r = Ring(), z = trailLength;
  if (specialMode == 1) {
    ringX[static_cast<size_t>(write)] = px;
    ringY[static_cast<size_t>(write)] = py;
    write = Wrap(write + 1);
    trailCount = std::min(trailCount + 1, z);
    written = std::min(written + 1, r);
    // The newest entry is at write - 1. Starting at write - 3 and stepping back 3 before the first
    // draw gives write - 6, five calls older than the newest, which leaves a gap behind the
    // pointer.
    int index = Wrap(write - 3);
    for (int i = 0; i < trailCount; ++i) {
      index = Wrap(index - 3);
      // Copy i is the entry written 5 + 3i calls before this one: only one
      // that was written and not yet overwritten is drawn.
      if (5 + 3 * i >= std::min(written, r)) break;
      // With a trail length of 5 the copies get 70, 58, 46, 34 and 22, fading with age.
      const int alpha = std::clamp((z - i) * 60 / z + 10, 1, 100);
      picture->TransLucentBlt3(ringX[static_cast<size_t>(index)], ringY[static_cast<size_t>(index)], f * width,
                               state * height, width, height, alpha);
    }
  } else if (specialMode == 2) {
    Spark* group = &sparks[static_cast<size_t>(write) * kSparks];
    for (int k = 0; k < kSparks; ++k) {
      // For non-negative random values vx is -7..6 and vy is -19..-4, so each spark starts
      // upwards.
      group[k].vx = GameRand() % 14 - 7;
      group[k].vy = -4 - GameRand() % 16;
      group[k].x = px;
      group[k].y = py;
    }
    write = Wrap(write + 1);
    // At most R - 1 groups behind the current one, so the oldest drawn
    // group is never the one just written.
    if (trailCount < r - 1) ++trailCount;
    // This is the group just written; the loop steps back before it draws, so the new sparks first
    // appear on the next call, at age 1.
    int index = Wrap(write - 1);
    for (int m = 0; m < trailCount; ++m) {
      index = Wrap(index - 1);
      const int age = m + 1, n = trailCount - m;
      // Newer groups are brighter. With 14 groups the newest gets (128, 224, 176) and the oldest
      // (38, 75, 57).
      const int red = n * 96 / trailCount + 32, green = n * 160 / trailCount + 64, blue = n * 128 / trailCount + 48;
      const Spark* g = &sparks[static_cast<size_t>(index) * kSparks];
      // Places are computed from the age, so the stored sparks are never changed after launch. The
      // squared term pulls them down: with vy = -10 a spark is 10 above its start at age 2 and
      // level with it again at age 4.
      for (int k = 0; k < 4; ++k)
        if (g_pAddBoxFill) g_pAddBoxFill->Paint(g[k].x + age * g[k].vx, g[k].y + age * g[k].vy + age * age * 5 / 2, 1, 1, red, green, blue, 100);
    }
  }
}
