/*
 * Shows a page of game variables over the frame and lets keys change them. OnKey moves index or
 * writes through the game object, and Print works out the page from index each time, so no
 * separate page number has to be kept in step. PrintBox has to run before Print, or its fill would
 * cover the text.
 */
#include "core/print_debug_param.h"

#include <cstdio>
#include <cstring>

#include "base/graphics/box_painters.h"
#include "base/graphics/screen_buffer.h"
#include "base/lists/name_list.h"
#include "base/text/my_font.h"
#include "base/text/text_drawer.h"
#include "core/game_call_back.h"
#include "core/game_lists.h"
#include "host/host_messages.h"
#include "host/host_text.h"

namespace {

constexpr int kNumpad8 = 0x68, kNumpad2 = 0x62, kNumpad4 = 0x64, kNumpad6 = 0x66;
constexpr int kBoxX = 360, kBoxY = 8, kBoxW = 432, kBoxH = 584;

}  // namespace

CPrintDebugParam::CPrintDebugParam(CGameCallBack* g) : game(g) { highlight = g ? g->Setup().vistaDebug : 0; }

void CPrintDebugParam::MoveIndex(int step, int within) {
  if (within) {
    // C++ keeps the sign of a remainder, so a multiple of the page size is added first. Index 300
    // with step -1 gives 19999 % 20 = 19, plus the page start 300: the mark wraps to 319.
    index = (step + index % kPage + 20000) % kPage + (index / kPage) * kPage;
  } else {
    index = (step + index + 10000) % kVariables;
  }
}

bool CPrintDebugParam::OnKey(int key, int shift, int ctrl, int overlay_on) {
  // Handled ahead of the overlay_on test, so the box can be changed while the overlay is off.
  if (key == VK_ADD) {
    // 75 -> 100 -> off -> 25 -> 50 -> 75 ...
    boxAlpha += 25;
    box = 1;
    if (boxAlpha > 100) {
      boxAlpha = 0;
      box = 0;
    }
    return true;
  }
  if (!overlay_on) return false;
  // 1 alone, 10 with Shift, 100 with Ctrl, 109 with both.
  const int step = 1 + (shift ? 9 : 0) + (ctrl ? 99 : 0);
  switch (key) {
    case VK_UP:
    case kNumpad8:
      MoveIndex(-1, 1);
      return true;
    case VK_DOWN:
    case kNumpad2:
      MoveIndex(1, 1);
      return true;
    case VK_PRIOR:
    case VK_INSERT:
      // The mark keeps its row and wraps over all variables: from 10 it goes to 990.
      index = (index - kPage + 10000) % kVariables;
      return true;
    case VK_NEXT:
      index = (index + kPage + 10000) % kVariables;
      return true;
    case VK_LEFT:
    case kNumpad4:
      game->SetVar(index, game->GetVar(index) - step);
      return true;
    case VK_RIGHT:
    case kNumpad6:
      game->SetVar(index, game->GetVar(index) + step);
      return true;
    default:
      return false;
  }
}

void CPrintDebugParam::PrintBox() {
  if (!box) return;
  if (boxAlpha >= 100) {
    CBoxFill().Paint(kBoxX, kBoxY, kBoxW, kBoxH, boxRed, boxGreen, boxBlue);
  } else {
    CTransBoxFill().Paint(kBoxX, kBoxY, kBoxW, kBoxH, boxRed, boxGreen, boxBlue, boxAlpha);
  }
  SetFullRedraw();
}

void CPrintDebugParam::Print() {
  CTextDrawer* drawer = game ? game->GetTextDrawer() : nullptr;
  CMyFont* font = game ? game->GetFont() : nullptr;
  if (!drawer || !font) return;
  const CNameList* names = game->Lists() ? &game->Lists()->VarNames().Names() : nullptr;
  // Integer division drops the row: index 307 gives 300. As 1000 is a multiple of 20, the last
  // page ends exactly at 999.
  const int first = index / kPage * kPage;
  for (int r = 0; r < kPage; ++r) {
    const int n = first + r;
    const int y = 17 + 20 * r;
    const int value = n < 100 ? game->GetSpecialVar(n) : game->GetVar(n);
    const char* name = names ? names->GetName(n) : nullptr;
    char text[300];
    std::snprintf(text, sizeof(text), "%s:%s%d%s", name ? name : "", SjisLiteral("【"), value, SjisLiteral("】"));
    // Eight pixels per byte of text plus a margin of 20, painted first so that the text lies on
    // it.
    if (highlight) CBoxFill().Paint(360, y - 1, static_cast<int>(std::strlen(text)) * 8 + 20, 20, 128, 255, 0);
    int red = 0, green = 128, blue = 255;
    if (value == 0) red = green = blue = 144;
    if (value == 1) red = green = blue = 255;
    if (value == 2) red = 255, green = 128, blue = 0;
    font->SetFontSize(16);
    // The black copy, one pixel right and down, goes first and becomes the shadow of the coloured
    // text.
    drawer->Print(0, 1000, 381, y, text, 16, 0, 0, 0, 1, 16, -1, -1, -1);
    font->SetFontSize(16);
    drawer->Print(0, 1000, 380, y - 1, text, 16, red, green, blue, 1, 16, -1, -1, -1);
    if (r == index % kPage) {
      font->SetFontSize(16);
      drawer->Print(0, 1000, 365, y, SjisLiteral("●"), 16, 0, 0, 0, 1, 16, -1, -1, -1);
    }
  }
  font->SetReady(false);
}
