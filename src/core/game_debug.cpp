// Debug mode's displays: the variable overlay and its box, the script
// position line and the debug text lines that scripts add. The box is part
// of the frame; the texts are drawn over the frame only as it goes to the
// window, and the back buffer gets its pixels back afterwards, so they never
// stay in a later frame's picture.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/graphics/box_painters.h"
#include "base/graphics/screen_buffer.h"
#include "base/text/my_font.h"
#include "base/text/text_drawer.h"
#include "core/game_call_back.h"
#include "core/game_lists.h"
#include "core/print_debug_param.h"
#include "host/host_text.h"

void CGameCallBack::AddDebugText(const char* text) {
  if (!text) return;
  if (debugTextCount_ >= kDebugTextLines) {
    std::memmove(debugText_[0], debugText_[1], sizeof(debugText_[0]) * (kDebugTextLines - 1));
    debugTextCount_ = kDebugTextLines - 1;
  }
  char* line = debugText_[debugTextCount_];
  const size_t n = std::min(std::strlen(text), sizeof(debugText_[0]) - 2);
  std::memcpy(line, text, n);
  line[n] = '\0';
  ++debugTextCount_;
}

const char* CGameCallBack::DebugTextLine(int i) const {
  return i >= 0 && i < debugTextCount_ ? debugText_[i] : nullptr;
}

void CGameCallBack::PrintDebugParam() {
  if (debugParam_ && variableOverlay_) debugParam_->Print();
}

void CGameCallBack::PrintDebugParamBox() {
  if (debugParam_ && variableOverlay_) debugParam_->PrintBox();
}

bool CGameCallBack::OnDebugKey(int key) {
  if (!debugParam_ || !debugParam_->OnKey(key, frame_.shiftDown, frame_.ctrlDown, variableOverlay_)) return false;
  SetFullRedraw();
  return true;
}

namespace {

// Text with a one-pixel shadow on an opaque field.
void FieldText(CTextDrawer* drawer, CMyFont* font, int x, int y, const char* text, const int field[3],
               const int ink[3], const int shadow[3]) {
  const int width = static_cast<int>(std::strlen(text)) * 8;
  CBoxFill().Paint(x, y, width + 2, 18, field[0], field[1], field[2]);
  font->SetFontSize(16);
  drawer->Print(0, 1000, x + 1, y + 1, text, 16, shadow[0], shadow[1], shadow[2], 1, 16, -1, -1, -1);
  font->SetFontSize(16);
  drawer->Print(0, 1000, x, y, text, 16, ink[0], ink[1], ink[2], 1, 16, -1, -1, -1);
  font->SetReady(false);
}

}  // namespace

void CGameCallBack::PrintScriptPosition() {
  if (!debugTexts_ || !textDrawer_ || !font_) return;
  const int level = std::clamp(scriptLevel_, 0, ScriptLevelState::kLevels - 1);
  const int number = level == 0 ? 0 : script_.scriptNumber[level];
  const char* name = lists_ ? lists_->ScriptName(number) : nullptr;
  char line[600];
  std::snprintf(line, sizeof(line), "%s%s%s%s%s", name ? name : "", SjisLiteral("【"), script_.positionLabel1,
                SjisLiteral("】"), script_.positionLabel2);
  static const int kField[3] = {255, 128, 0}, kWhite[3] = {255, 255, 255}, kBlack[3] = {0, 0, 0};
  FieldText(textDrawer_, font_, 16, 8, line, kField, kWhite, kBlack);
}

void CGameCallBack::CopyScreenWithDebugTexts() {
  const bool texts = debugTexts_ && (!setup_.noScriptFlag || debugTextCount_ > 0);
  const bool overlay = debugParam_ && variableOverlay_;
  if ((!texts && !overlay) || !ScreenPixels || !textDrawer_ || !font_) {
    CopyScreenToSurface();
    return;
  }
  const size_t n = static_cast<size_t>(ScreenWidth) * static_cast<size_t>(ScreenHeight);
  const std::vector<uint32_t> kept(ScreenPixels, ScreenPixels + n);
  PrintDebugParam();
  if (debugTexts_) {
    if (!setup_.noScriptFlag) PrintScriptPosition();
    static const int kGreen[3] = {0, 128, 0}, kWhite[3] = {255, 255, 255}, kBlack[3] = {0, 0, 0};
    for (int i = 0; i < debugTextCount_; ++i)
      FieldText(textDrawer_, font_, 16, 32 + 26 * i, debugText_[i], kGreen, kWhite, kBlack);
  }
  // The texts change the whole picture shown this frame.
  AddDirtyRect(0, 0, ScreenWidth, ScreenHeight);
  CopyScreenToSurface();
  std::copy(kept.begin(), kept.end(), ScreenPixels);
}
