// The message screen's drawing: the layers, the message window or the page
// background, the speaker's name, the revealed characters of every line,
// the cut-in boxes and the wait cursor. The characters the step allowed
// this frame are spent here, line by line; a page is complete when its last
// line shows whole. Lines are printed again only on a full redraw.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/graphics/all_geo.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/text/font_config.h"
#include "base/text/my_font.h"
#include "base/text/text_drawer.h"
#include "core/game_call_back.h"
#include "modes/story/common_print_message.h"
#include "modes/story/cutin_chara_list.h"
#include "modes/story/name_color_list.h"
#include "parts/anime_picture.h"
#include "parts/window/face_control.h"

namespace {

// Places and sizes from the lists may hold any int: taken wide and held to
// a range far off any screen, from which the printer can still step lines.
constexpr int64_t kPlaceLimit = int64_t{1} << 28;
int Place(int64_t v) { return static_cast<int>(std::clamp(v, -kPlaceLimit, kPlaceLimit)); }

}  // namespace

// The game keeps no font-size type of its own yet: the type is 0 until a
// command sets fontSizeType.
void CCommonPrintMessage::SelectFontType() {
  const int n = static_cast<int>(setup_.fontTypes.size());
  font_ = setup_.fontTypes[n > 1 ? std::clamp(fontSizeType, 0, n - 1) : 0];
}

void CCommonPrintMessage::AppendPageLook(std::vector<int64_t>* out) const {
  const int faceKind = game_->ScriptState().faceKind;
  const bool shown = game_->MessageWindowShown() != 0;
  out->insert(out->end(), {pagesStarted_, commandKind, windowOff, pageMode, pageValue, lineCount, shown ? 1 : 0, faceKind});
  // The face, where the window is drawn with it this frame.
  const bool cutinMode = pageMode && pageValue > 0;
  int kind = commandKind == kKindContinue ? kKindWindow : commandKind;
  if (commandKind == kKindFrameWait)
    kind = (faceKind == 0 || faceKind == 3) && setup_.drawWindowWithMessageFlag && shown ? kKindWindow : -1;
  const int faceTiming = game_->Setup().facePrintMode;
  if (commandKind != kKindWipeWait && kind == kKindWindow && !cutinMode && !windowOff &&
      (faceTiming == 1 || faceTiming == 2))
    game_->AppendFaceLook(lineCount > 0 ? lines[0] : "", out);
}

int CCommonPrintMessage::Print() {
  SelectFontType();
  if (pageMode && pageValue > 0) SetFullRedraw();
  // The page is drawn whole while anything in it moves or looks otherwise
  // than last frame: a wipe, a page background, characters fading in, the
  // layers, the window, the face. At rest only new characters are drawn.
  if (commandKind == kKindWipeWait || (oneShotType_ > 0 && printing_)) SetFullRedraw();
  if (setup_.lPrintBGMode > 0 && !windowOff &&
      (commandKind == kKindPage ||
       (commandKind == kKindFrameWait && game_->ScriptState().faceKind != 0 && game_->ScriptState().faceKind != 3)))
    SetFullRedraw();
  if (game_->EffectLayersChanged()) SetFullRedraw();
  lookNow_.clear();
  AppendPageLook(&lookNow_);
  if (lookNow_ != drawnLook_) SetFullRedraw();
  drawnLook_.swap(lookNow_);
  const bool layers = IsFullUpdate() != 0;
  if (layers) game_->EffectPrint(0);
  if (commandKind == kKindWipeWait) {
    game_->EffectPrint(1);
    SetFullRedraw();
    game_->PrintWindowWipe(std::clamp(wipeThird, 0, std::max(wipeLength, 0)));
  } else {
    if (commandKind == kKindFrameWait) {
      PrintWaitWindow();
    } else {
      PrintMessageWindow(0);
    }
    if (layers)
      game_->EffectPrint(1);
    else
      game_->EffectKeepLayers();
  }
  game_->EffectCountUp(framesAdvanced_);
  // The shared buttons over the story.
  if (game_->GetScriptSwitch57() <= 0 && game_->IsFloatingOff() <= 0) {
    const bool waitKind = commandKind == kKindFrameWait || commandKind == kKindWipeWait;
    if (waitKind ? setup_.drawOverrapOptionFlag != 0 : !windowOff) game_->RequestFloatingButtons();
    // Asked for every frame; the game draws it only while skip film is
    // available.
    if (!windowOff) game_->RequestSkipFilmButton();
  }
  // The marks of automatic reading and of skip while they are on.
  if (autoAnime_) autoAnime_->Print(game_->GetSystemParam(6) ? 1 : 0, 0, autoAnime_->x, autoAnime_->y);
  if (skipAnime_) {
    const bool skipping = game_->GetShiftSkip() && game_->GetScriptSwitch57() <= 0 && game_->GetScriptSwitch59() <= 0;
    skipAnime_->Print(skipping ? 1 : 0, 0, skipAnime_->x, skipAnime_->y);
  }
  return -1;
}

bool CCommonPrintMessage::NameShown(int kind) const {
  if (!setup_.nameFlag || kind != kKindWindow || lineCount == 0) return false;
  return !setup_.autoNameWindowFlag || IsListedName(lines[0]);
}

void CCommonPrintMessage::PrintWindowEffect() {
  SetFullRedraw();
  if (setup_.lPrintBGMode & 2) setup_.pageFilters.Apply();
  if ((setup_.lPrintBGMode & 1) && pageBackground_) pageBackground_->Put(setup_.lPrintBGX, setup_.lPrintBGY, 1);
  AddDirtyRect(0, 0, ScreenWidth, ScreenHeight);
}

int CCommonPrintMessage::PrintWaitWindow() {
  const int mode = game_->ScriptState().faceKind;
  if (mode == 0 || mode == 3) {
    if (setup_.drawWindowWithMessageFlag && game_->MessageWindowShown()) {
      PrintMessageWindow(1);
    } else {
      game_->PrintMessageWindowIfShown(IsFullUpdate(), 0, 0);
    }
  } else if (setup_.lPrintBGMode > 0 && !windowOff) {
    PrintWindowEffect();
  }
  return -1;
}

void CCommonPrintMessage::PrintName(int kind, bool redraw) {
  if (!NameShown(kind) || (pageMode && pageValue > 0)) return;
  if (!redraw && nameDrawn_) return;
  CTextDrawer* printer = game_->GetTextDrawer();
  CMyFont* font = game_->GetFont();
  const char* name = lines[0];
  const bool single = g_MyFontConfig.textMode == 1;
  const int length = printer ? printer->GetPrintLength(name) : 0;
  const int pad = setup_.nameCenterFlag != 0 ? Place(std::max<int64_t>(0, int64_t{setup_.nameLengthMax} - length)) : 0;
  const int size = single ? setup_.nameFontSize / 2 : setup_.nameFontSize;
  const int x = Place(font_.nameX + (int64_t{size} + font_.nameSpace) * pad / (setup_.nameCenterFlag == 1 ? 2 : 1));
  const int y = font_.nameY;
  nameIndex_ = nameColors_ ? nameColors_->Find(name) : -1;
  if (setup_.namePicFlag && nameIndex_ != -1 && namePicture_) {
    const int columns = std::max(namePicture_->width / std::max(setup_.namePicSizeX, 1), 1);
    namePicture_->Blt(Place(int64_t{font_.nameX} + setup_.namePicDeltaX), Place(int64_t{y} + setup_.namePicDeltaY),
                      Place(int64_t{nameIndex_ % columns} * setup_.namePicSizeX),
                      Place(int64_t{nameIndex_ / columns} * setup_.namePicSizeY), setup_.namePicSizeX,
                      setup_.namePicSizeY, 1);
  } else if (printer && font) {
    const uint32_t c = nameColors_ ? nameColors_->GetColor(name)
                                   : static_cast<uint32_t>((setup_.nameColor[0] & 255) << 16 |
                                                           (setup_.nameColor[1] & 255) << 8 | (setup_.nameColor[2] & 255));
    font->SetFontSize(setup_.nameFontSize);
    printer->PrintColor(x, y, name, setup_.nameFontSize, c >> 16 & 255, c >> 8 & 255, c & 255, font_.nameSpace,
                        setup_.nameFontSize + 4, setup_.nameShadeColor);
  }
  nameDrawn_ = 1;
}

void CCommonPrintMessage::PrintCutinBox(int i, int font_size) {
  const int c = cutin[i][0], n = cutin[i][1];
  const CutinChara row = cutinList_->Row(c);
  if (row.box > 0 || !cutinList_->IsValid(c)) {
    CTextDrawer* printer = game_->GetTextDrawer();
    int longest = 0;
    for (int k = i; k < std::min(i + n, lineCount); ++k)
      longest = std::max(longest, printer ? printer->GetPrintLength(lines[k]) : 0);
    int w = 0, h = 0;
    cutinList_->GetBoxSize(c, font_size, n, longest, &w, &h);
    TransBoxFill(Place(int64_t{row.x} - row.padX), Place(int64_t{row.y} - row.padY), w, h, row.red, row.green,
                 row.blue, row.level);
  } else if (row.box < 0 && cutinWindow_) {
    if (cutinWindow_->Select(-row.box)) {
      // In 64 bits: the transparency comes from the system file as it is.
      cutinWindow_->opacity =
          static_cast<int>(std::clamp<int64_t>(100 - int64_t{game_->GetSystemParam(106)}, INT32_MIN, INT32_MAX));
      int x = 0, y = 0;
      cutinList_->GetWindowPos(c, &x, &y);
      cutinWindow_->Print(x, y);
    }
  }
}

int CCommonPrintMessage::FoldLine(int i, int x, int y, int size, int starts[kFoldRows]) const {
  starts[0] = 0;
  const CFaceControl* face = game_->FaceControl();
  CTextDrawer* printer = game_->GetTextDrawer();
  if (!face || !printer || !(face->drawn[0] || face->drawn[1])) return 1;
  const int unit = std::max((g_MyFontConfig.textMode == 1 ? size / 2 : size) + font_.space, 1);
  const int length = printer->GetPrintLength(lines[i]);
  int rows = 1;
  for (int c = 0; rows < kFoldRows;) {
    const int64_t rowX = int64_t{x} + int64_t{rows - 1} * font_.nextX;
    const int64_t rowY = int64_t{y} + int64_t{rows - 1} * font_.nextY;
    int64_t room = length;
    for (int p = 0; p < 2; ++p) {
      if (!face->drawn[p] || face->x[p] <= rowX) continue;
      if (face->y[p] >= rowY + size || int64_t{face->y[p]} + face->height <= rowY) continue;
      room = std::min<int64_t>(room, (face->x[p] - rowX) / unit);
    }
    if (room < 1 || c + room >= length) break;
    c += static_cast<int>(room);
    starts[rows++] = c;
  }
  return rows;
}

int CCommonPrintMessage::PrintFolded(int i, int from, int to, int x, int y, int size, int lineFeed, int reveal,
                                     const int* starts, int rows) {
  CTextDrawer* printer = game_->GetTextDrawer();
  const int r = setup_.color[0], g = setup_.color[1], b = setup_.color[2];
  // Only the row where the shown characters end draws the reveal of the
  // next one.
  auto print = [&](int a, int z, int px, int py, bool last = true) {
    return reveal && last
               ? printer->PrintReveal(a, z - a, px, py, lines[i], size, r, g, b, font_.space, lineFeed,
                                      setup_.shadeColor, oneShotType_, remainder_)
               : printer->Print(a, z, px, py, lines[i], size, r, g, b, font_.space, lineFeed, setup_.shadeColor, -1, 0);
  };
  if (rows <= 1) return print(from, to, x, y);
  // Each row shows its own characters of the line, moved back to the line's
  // start; the printer's answer (characters of the line beyond `to`) is
  // worked out from the last row printed.
  const int unit = std::max((g_MyFontConfig.textMode == 1 ? size / 2 : size) + font_.space, 1);
  int64_t beyond = 0;
  bool printed = false;
  for (int j = 0; j < rows; ++j) {
    const int a = std::max(from, starts[j]);
    const int z = j + 1 < rows ? std::min(to, starts[j + 1]) : to;
    if (a >= z) continue;
    const int px = Place(int64_t{x} + int64_t{j} * font_.nextX - int64_t{starts[j]} * unit);
    const int py = Place(int64_t{y} + int64_t{j} * font_.nextY);
    beyond = int64_t{print(a, z, px, py, z == to)} + z - to;
    printed = true;
  }
  return printed ? static_cast<int>(std::clamp<int64_t>(beyond, INT32_MIN, INT32_MAX)) : print(from, to, x, y);
}

void CCommonPrintMessage::PrintLines(int kind, bool redraw) {
  CTextDrawer* printer = game_->GetTextDrawer();
  CMyFont* font = game_->GetFont();
  if (!printer || !font) return;
  const bool cutinMode = pageMode && pageValue > 0 && cutinList_;
  const int first = NameShown(kind) && !cutinMode ? 1 : 0;
  const bool page = kind == kKindPage;
  int budget = budget_;
  int folded = 0;  // rows that lines above took beyond their own
  for (int i = first; i < lineCount; ++i) {
    const int k = i - first + folded;
    int x = Place(page ? int64_t{setup_.lPrintX} + int64_t{k} * setup_.lNextX
                         : int64_t{font_.printX} + int64_t{k} * font_.nextX);
    int y = Place(page ? int64_t{setup_.lPrintY} + int64_t{k} * setup_.lNextY
                         : int64_t{font_.printY} + int64_t{k} * font_.nextY);
    int size = font_.fontSize;
    if (cutinMode && cutin[i][0] > 0) {
      const CutinChara row = cutinList_->Row(cutin[i][0]);
      x = Place(int64_t{row.x} + int64_t{i} * row.stepX);
      y = Place(int64_t{row.y} + int64_t{i} * row.stepY);
      const bool speechStart = i == 0 || cutin[i][1] > cutin[i - 1][1];
      if (speechStart) PrintCutinBox(i, size);
      size = static_cast<int>(std::clamp<int64_t>(int64_t{size} + row.fontDelta, 1, 72));
    }
    const int lineFeed = page ? setup_.lNextY : font_.nextY;
    int starts[kFoldRows];
    const int rows = page || (cutinMode && cutin[i][0] > 0) ? (starts[0] = 0, 1) : FoldLine(i, x, y, size, starts);
    folded += rows - 1;
    if (total_[i] == -1 || shown_[i] < total_[i]) {
      if (redraw) {
        budget += shown_[i];
        shown_[i] = 0;
      }
      const bool previousDone = i > 0 && total_[i - 1] >= 0 && shown_[i - 1] >= total_[i - 1];
      const bool mayStart = budget > 0 || i == 0 || ((i == revealLine_ || i == revealLine_ + 1) && previousDone);
      if (budget >= 0 && mayStart) {
        font->SetFontSize(size);
        const int from = shown_[i];
        const int res = PrintFolded(i, from, from + budget, x, y, size, lineFeed, oneShotType_ > 0, starts, rows);
        revealLine_ = i;
        if (res == 0) {
          shown_[i] = total_[i] = from + budget;
          budget = 0;
          if (i < lineCount - 1) revealLine_ = i + 1;
        } else if (res > 0) {
          shown_[i] = from + budget;
          total_[i] = shown_[i] + res;
          budget = 0;
        } else {
          shown_[i] = total_[i] = from + budget + res;
          budget = -res;
        }
      }
      if (i == lineCount - 1 && total_[i] >= 0 && total_[i] <= shown_[i]) {
        printing_ = 0;
        break;
      }
    } else {
      if (redraw) {
        font->SetFontSize(size);
        PrintFolded(i, 0, 1000, x, y, size, lineFeed, 0, starts, rows);
      }
      revealLine_ = i;
      if (i == lineCount - 1) printing_ = 0;
    }
  }
  if (lineCount <= first) printing_ = 0;
  budget_ = 0;
}

void CCommonPrintMessage::PlaceWaitCursor(int kind) {
  if (printing_ || windowOff || commandKind == kKindFrameWait || game_->GetScriptSwitch57() > 0) return;
  if (kind == kKindWindow) {
    game_->RepeatPointerRequest(0);
  } else if (kind == kKindPage && lineCount > 0) {
    const int x = Place((int64_t{font_.space} + font_.fontSize) * std::max(total_[lineCount - 1], 0) + setup_.lPrintX);
    const int y = Place(int64_t{lineCount - 1} * setup_.lNextY + setup_.lPrintY);
    game_->SetPointerRequest(x, y, 2);
  }
}

int CCommonPrintMessage::PrintMessageWindow(int force) {
  const bool redraw = IsFullUpdate() != 0;
  const int kind = force ? kKindWindow : (commandKind == kKindContinue ? kKindWindow : commandKind);
  const bool cutinMode = pageMode && pageValue > 0;
  // 1. The window, or the page background.
  if (!cutinMode && kind == kKindWindow && !windowOff) {
    // The face of the speaker on line 0, before or after the window.
    const int faceTiming = game_->Setup().facePrintMode;
    const char* speaker = lineCount > 0 ? lines[0] : "";
    if (faceTiming == 1) game_->SetFaceByName(speaker);
    const int named = setup_.autoNameWindowFlag ? (lineCount > 0 && IsListedName(lines[0]) ? 1 : 0) : 0;
    game_->PrintMessageWindow(redraw, named, 0);
    if (faceTiming == 2) game_->SetFaceByName(speaker);
  }
  if (commandKind == kKindPage && setup_.lPrintBGMode > 0 && !windowOff) PrintWindowEffect();
  if (!windowOff) {
    PrintName(kind, redraw || IsFullUpdate());
    PrintLines(kind, redraw || IsFullUpdate());
  }
  if (!force) PlaceWaitCursor(kind);
  return -1;
}

// A transition captures the message window as it stands between pages:
// the window picture (or the page background), without the page that was
// read before the transition, which the next message replaces.
void CCommonPrintMessage::PrintWindow() {
  if (windowOff) return;
  if (commandKind == kKindPage) {
    if (setup_.lPrintBGMode > 0) PrintWindowEffect();
    return;
  }
  if (!(pageMode && pageValue > 0)) game_->PrintMessageWindow(1, 0, 0);
}
