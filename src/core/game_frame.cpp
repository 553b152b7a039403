// One frame of the game, in its fixed order: the input latched since the
// last frame, the current mode's step, the extra classes, the effect
// layers' frame end, the mode's drawing, the present of the back buffer, the
// script loop (so what a script starts shows in the next frame) and, last,
// the switch to the mode the frame asked for.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "base/graphics/direct_draw_screen.h"
#include "base/graphics/pixel_converter.h"
#include "base/graphics/screen_buffer.h"
#include "base/input/mouse_status.h"
#include "base/input/window_fit.h"
#include "base/sound/se_control.h"
#include "base/sound/voice_control.h"
#include "base/text/my_font.h"
#include "base/text/text_drawer.h"
#include "core/common_general.h"
#include "core/game_call_back.h"
#include "effects/effect_control.h"
#include "host/host_clock.h"
#include "host/host_text.h"
#include "host/host_window.h"
#include "saves/common_system_file.h"

int g_frameCounter = 0;

namespace {

constexpr int kMovieMode = 27;
constexpr int kMessageMode = 10;

}  // namespace

int CGameCallBack::GameFrame(int elapsed) {
  // 1. A display that lost its picture is redrawn whole.
  if (presenter_ && window_ && window_->IsActive() && presenter_->CheckLost()) SetFullRedraw();
  // 2.
  ++g_frameCounter;
  frame_.frameElapsed = std::max(elapsed, 0);
  // 3. A full screen the system took away: back to the window five frames
  // after it is seen.
  if (setup_.adjustFullScreenLost && GetSystemParam(4)) {
    if (frame_.lostCountdown > 0) {
      if (--frame_.lostCountdown == 0) ChangeToWindow(0);
    } else if (window_ && !window_->IsFullScreen()) {
      WriteWmLogText(SjisLiteral("ロスト確認"));
      frame_.lostCountdown = 5;
    }
  }
  // 4. After a pause of some seconds between frames the wheel (which opens
  // the backlog) is ignored for a while.
  if (setup_.backLogDisableCheckFlag) {
    if (frame_.backLogWheelBlock > 0) --frame_.backLogWheelBlock;
    HostDateTime now;
    HostUtcTime(&now);
    const int t = ((now.day * 24 + now.hour) * 60 + now.minute) * 60 + now.second;
    if (!frame_.haveBackLogStamp) {
      frame_.backLogStamp = t;
      frame_.haveBackLogStamp = 1;
    }
    if (t - frame_.backLogStamp >= setup_.backLogDisableCheckTime) {
      frame_.backLogWheelBlock = setup_.backLogDisableTime;
      frame_.wheelDelta = frame_.wheelLatch = frame_.wheelDirection = 0;
      if (mouseStatus_) mouseStatus_->wheel = 0;
    }
    frame_.backLogStamp = t;
  }
  // 5. How many frames the game is behind.
  CSkipFrameState& skip = skipFrame_;
  skip.accumulated = static_cast<int>(std::clamp<int64_t>(int64_t{skip.accumulated} + elapsed, INT32_MIN, INT32_MAX));
  skip.taken = 0;
  if (skip.accumulated < skip.unit) {
    skip.skip = 0;
  } else {
    // In 64 bits: the adjust step comes from the settings as it is.
    const int64_t step = static_cast<int64_t>(skip.adjustStep) * skip.unit;
    if (step * skip.skip < skip.accumulated) ++skip.skip;
    if (skip.skip > 1 && (skip.skip - 1) * step > skip.accumulated) --skip.skip;
    skip.skip = std::min(skip.skip, skip.maximum);
  }
  // 6. The frame's start for the load meter.
  StartMeters();
  FrameHook1(elapsed);
  // 8. The sound-effect and voice channels' fades.
  if (seControl_) seControl_->Calcu(elapsed);
  if (voiceControl_) voiceControl_->Calcu(elapsed);
  // 9.
  std::fill(std::begin(frame_.buttonRefresh), std::end(frame_.buttonRefresh), 0);
  CountFrame(elapsed);
  UpdateMousePosition();
  // 12.
  frame_.wheelLatch = 0;
  if (effectControl_ && mouseStatus_) {
    effectControl_->mouseX = mouseStatus_->x;
    effectControl_->mouseY = mouseStatus_->y;
  }
  // Lip-sync moves while the script's voice is within its length.
  if (effectControl_) effectControl_->voicePlaying = scriptVoiceLeft_ > 0 ? 1 : 0;
  scriptVoiceLeft_ = std::max<int64_t>(scriptVoiceLeft_ - std::max(elapsed, 0), 0);
  // A screen that cannot draw only what changed is drawn and shown whole
  // every frame; one that can is drawn whole only when a redraw is asked.
  const CCommonGeneral* drawing = ModeObject(currentMode_);
  AlwaysFullUpdate = drawing && drawing->DrawsChangesOnly() ? 0 : 1;
  CScreenBuffer::ClearDirtyRects();
  MergePaintRects();
  // 15. The mode's step.
  nextMode_ = -1;
  FrameHook2();
  if (CCommonGeneral* m = ModeObject(currentMode_)) nextMode_ = m->GeneralCalcu();
  FrameHook3();
  FrameHook4();
  CalcuExtClasses();
  FrameHook5();
  if (mouseStatus_) mouseStatus_->Calcu();
  ClearKeyStatus();
  // 22.
  if (IsFullUpdate() && setup_.floatingLayerFlashFlag)
    ClearFloatingMarks();
  else
    EraseFloatingParts();
  const bool movie = currentMode_ == kMovieMode && moviePlaying_;
  if (effectControl_) effectControl_->FrameEnd();
  FrameHook6();
  // 26. The mode's drawing.
  if (CCommonGeneral* m = ModeObject(currentMode_)) m->GeneralPrint();
  // 27. How far the game runs behind, and the back script's switch.
  if (debugTexts_) {
    char line[96];
    std::snprintf(line, sizeof(line), "%s%d", SjisLiteral("遅れ："), skip.accumulated);
    PrintFrameText(0, 300, line);
    std::snprintf(line, sizeof(line), "%s%d", SjisLiteral("バックスクリプトモード："), backScriptFlag_);
    PrintFrameText(0, 320, line);
  }
  FrameHook7();
  FrameHook8();
  PrintExtClasses();
  FrameHook9();
  if (setup_.debugMusicNumberPrintFlag) {
    // The music playing now and the one music on would restart.
    char line[64];
    std::snprintf(line, sizeof(line), "%s%d %d", SjisLiteral("曲："), CurrentMusic(), RememberedMusic());
    PrintFrameText(0, 0, line);
  }
  // These lines are drawn over the frame itself: the frame is shown whole,
  // and a screen that draws only what changed draws whole next frame, so
  // that the next lines do not land on these.
  if (debugTexts_ || setup_.debugMusicNumberPrintFlag) SetFullRedraw();
  // 32. The quick load the key deferred to this frame.
  if (quickLoadPending_) {
    quickLoadPending_ = 0;
    if (setup_.quickLoadSound > 0) PlaySystemSe(setup_.quickLoadSound - 1, 0);
    QuickLoadSave(5);
  }
  // 33 to 36. The parts over the finished frame (game_floating.cpp).
  PrintFloatingStage();
  // 37. The mode that has finished leaving commits its outcome.
  if (CCommonGeneral* m = ModeObject(currentMode_)) {
    if (m->IsExitDone()) {
      SetBackScriptFlag(0);
      m->ExitClear();
      m->ExitDone();
      m->ClearExitDone();
    }
  }
  // A screen that drew over the story's layers gets them back before the
  // script it lets go on runs again in this frame.
  if (restoreRequest_) {
    restoreRequest_ = 0;
    RestoreState();
  }
  if (setup_.bossComingType > 0 && IsBossComing()) PrintBossComing();
  // 40.
  PrintMeters();
  FrameHook10();
  // 42. The movie screen presents through its player. Debug mode's box
  // is part of the frame, its texts only of the picture shown.
  PrintDebugParamBox();
  if (!movie) CopyScreenWithDebugTexts();
  FrameHook11();
  if (!movie) PresentToWindow();
  FrameHook12();
  ScriptLoop();
  // 48. The switch happens after the script loop.
  if (nextMode_ > 0) {
    FrameHook13();
    ChangeMode();
    FrameHook14();
    if ((nextMode_ & 0xFF) != kMessageMode) {
      skip.accumulated = 0;
      skip.skip = 0;
      skip.taken = 1;
    }
  }
  ++frame_.frameCount;
  if (frame_.wheelLockFrames > 0) --frame_.wheelLockFrames;
  FrameHook15();
  // 52. The frame's load for the meter.
  EndMeters();
  // 53. A skip that nobody used is dropped.
  if (!skip.taken) {
    skip.accumulated = 0;
    skip.skip = 0;
    skip.taken = 1;
  }
  return 0;
}

void CGameCallBack::PaintOnWindow(const char* text) {
  if (!presenter_ || !ScreenPixels || !textDrawer_ || !font_ || !text) return;
  const size_t n = static_cast<size_t>(ScreenWidth) * static_cast<size_t>(ScreenHeight);
  const std::vector<uint32_t> kept(ScreenPixels, ScreenPixels + n);
  std::fill(ScreenPixels, ScreenPixels + n, 0x00FFFFFFu);
  if (!font_->IsReady()) font_->SetFontSize(16);
  textDrawer_->Print(0, 1000, 0, 0, text, 16, 0, 0, 0, 1, 16, -1, -1, -1);
  font_->SetReady(false);
  SetFullRedraw();
  CopyScreenToSurface();
  PresentToWindow();
  std::copy(kept.begin(), kept.end(), ScreenPixels);
}

void CGameCallBack::PrintFrameText(int x, int y, const char* text) {
  if (!textDrawer_ || !font_) return;
  if (!font_->IsReady()) font_->SetFontSize(16);
  textDrawer_->Print(0, 1000, x, y, text, 16, 255, 255, 255, 1, 16, -1, -1, -1);
  font_->SetReady(false);
}

void CGameCallBack::UpdateMousePosition() {
  if (mouseStatus_) {
    int x = 0, y = 0;
    if (window_) window_->GetCursorPos(&x, &y);
    MapWindowToGame(windowFit_, &x, &y);
    mouseStatus_->x = x;
    mouseStatus_->y = y;
    const int latches[3] = {frame_.leftClickLatch, frame_.rightClickLatch, frame_.middleClickLatch};
    for (int i = 0; i < 3; ++i) {
      if (!latches[i]) continue;
      mouseStatus_->button[i] = 1;
      mouseStatus_->trig[i] = 1;
    }
  }
  frame_.leftClickLatch = frame_.rightClickLatch = frame_.middleClickLatch = 0;
  frame_.wheelDirection = 0;
  if (frame_.wheelLatch) frame_.wheelDirection = frame_.wheelDelta >= 0 ? 1 : -1;
  if (mouseStatus_) mouseStatus_->wheel = frame_.wheelDirection;
}

void CGameCallBack::MergePaintRects() {
  for (int i = 0; i < paintRectCount_; ++i)
    AddDirtyRect(paintRects_[i][0], paintRects_[i][1], paintRects_[i][2], paintRects_[i][3]);
  paintRectCount_ = 0;
}

void CGameCallBack::CopyScreenToSurface() {
  if (!presenter_ || !pixelConverter_) return;
  CPixelConverter& c = *pixelConverter_;
  c.srcPixels = ScreenPixels;
  c.srcStride = 4 * ScreenWidth;
  c.srcWidth = ScreenWidth;
  c.srcHeight = ScreenHeight;
  // The surface is in the display's format; converting at another depth
  // would write past its rows.
  const int depth = presenter_->bitCount;
  // A whole screen that covers the surface rewrites all of it: what the
  // surface held need not be kept for the lock.
  const bool rewritten = IsFullUpdate() && (depth == 16 || depth == 24 || depth == 32) &&
                         c.dstWidth == presenter_->width && c.dstHeight == presenter_->height &&
                         c.Covers(0, 0, ScreenWidth, ScreenHeight);
  // Nothing changed: nothing to convert.
  shownRectCount_ = 0;
  if (!IsFullUpdate() && DirtyRectCount == 0) return;
  if (!presenter_->Lock(rewritten ? 1 : 0)) return;
  c.dstBits = presenter_->lockedBits;
  c.dstPitch = presenter_->lockedPitch;
  shownRectCount_ = 0;
  if (IsFullUpdate()) {
    c.Convert(depth, 0, 0, ScreenWidth, ScreenHeight);
  } else {
    // A part drawn again as it was (a button or a cursor put back and drawn
    // in the same place) changes nothing on the surface: it is not shown.
    for (int i = 0; i < DirtyRectCount; ++i) {
      const DirtyRect& r = DirtyRects[i];
      if (c.Unchanged(depth, r.x, r.y, r.width, r.height)) continue;
      c.Convert(depth, r.x, r.y, r.width, r.height);
      // The conversion writes whole columns of eight: all it wrote is
      // shown, or a later rectangle those columns reach would find the
      // surface equal already and never be shown.
      int32_t* shown = shownRects_[shownRectCount_];
      int x = r.x, y = r.y, w = r.width, h = r.height;
      if (!c.Written(&x, &y, &w, &h)) continue;
      shown[0] = x, shown[1] = y, shown[2] = w, shown[3] = h;
      ++shownRectCount_;
    }
  }
  presenter_->Unlock();
}

void CGameCallBack::PresentToWindow() {
  if (!presenter_) return;
  const int wait = setup_.noWaitVSync ? 0 : 1;
  const int gameW = windowFit_ ? windowFit_->gameWidth : screenWidth_;
  const int gameH = windowFit_ ? windowFit_->gameHeight : screenHeight_;
  const int realW = windowFit_ ? windowFit_->realWidth : screenWidth_;
  const int realH = windowFit_ ? windowFit_->realHeight : screenHeight_;
  const int cx = (realW - gameW) / 2, cy = (realH - gameH) / 2;
  const int fitX = windowFit_ ? windowFit_->fitOffsetX : cx;
  const int fitY = windowFit_ ? windowFit_->fitOffsetY : cy;
  const int fitW = windowFit_ && windowFit_->fitWidth > 0 ? windowFit_->fitWidth : gameW;
  const int fitH = windowFit_ && windowFit_->fitHeight > 0 ? windowFit_->fitHeight : gameH;
  if (gameW <= 0 || gameH <= 0 || fitW <= 0 || fitH <= 0) return;
  const int srcX = cx - fitX * gameW / fitW, srcY = cy - fitY * gameH / fitH;
  const int srcW = realW * gameW / fitW, srcH = realH * gameH / fitH;
  if (IsFullUpdate()) {
    presenter_->BltRect(0, 0, realW, realH, srcX, srcY, srcW, srcH, wait);
    return;
  }
  // Nothing changed: nothing is shown again.
  if (shownRectCount_ == 0) return;
  // The game picture lies at its centring offset in the surface. The whole
  // picture keeps its place in the window, scaled or not; the display takes
  // only the changed rectangles of the surface.
  HostRect changed[kDirtyRectSlots];
  for (int i = 0; i < shownRectCount_; ++i) {
    const int32_t* r = shownRects_[i];
    changed[i] = HostRect{r[0] + cx, r[1] + cy, r[2], r[3]};
  }
  presenter_->BltChanged(0, 0, realW, realH, srcX, srcY, srcW, srcH, changed, shownRectCount_, wait);
}
