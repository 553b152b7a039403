#include "modes/story/common_print_message.h"

#include <algorithm>
#include <cstring>

#include "base/graphics/all_geo.h"
#include "base/graphics/screen_buffer.h"
#include "base/input/mouse_status.h"
#include "base/text/my_font.h"
#include "base/text/text_drawer.h"
#include "core/game_call_back.h"
#include "core/script_codes.h"
#include "host/sjis.h"

namespace {

constexpr int kFontSize = 24;
constexpr int kReturnKey = 13;
constexpr int kSpaceKey = 32;

// At most 254 bytes, never half a character.
void CopyLine(char* line, const char* text) {
  std::memset(line, 0, CCommonPrintMessage::kLineBytes);
  if (!text) return;
  const size_t len = strnlen(text, CCommonPrintMessage::kLineBytes * 4);
  size_t n = 0;
  while (n < len) {
    const size_t step = SjisIsLead(static_cast<unsigned char>(text[n])) && n + 1 < len ? 2 : 1;
    if (n + step > CCommonPrintMessage::kLineBytes - 2) break;
    n += step;
  }
  std::memcpy(line, text, n);
}

}  // namespace

CCommonPrintMessage::CCommonPrintMessage(CGameCallBack* game) : CCommonGeneral(game) {
  modeNumber_ = 10;
  g_currentModeNumber = 10;
  LoadSetup("PrintMessage", 512);
  ReadEnterExitVoiceSetup();
  ReadFadeSetup();
  ReadBGMSetup();
  ReadBackScriptSetup();
  ReadMustAllPrintFlag();
}

void CCommonPrintMessage::StartMessage(int kind, int id, const char* text, int extra_word) {
  commandKind = kind;
  messageId = id;
  extra = extra_word;
  CopyLine(lines[0], text);
  lineCount = 1;
  waiting_ = 1;
  counter_ = 0;
}

void CCommonPrintMessage::ResetMessage() {
  commandKind = 0;
  waitLength = 0;
  wipeNumber = wipeLength = wipeThird = 0;
  lineCount = 0;
  std::memset(lines, 0, sizeof(lines));
  holdFlag = 0;
  waiting_ = 0;
  counter_ = 0;
}

int CCommonPrintMessage::Init() {
  // Entered for a wait or a transition: its count starts now.
  counter_ = 0;
  waiting_ = 1;
  SetFullRedraw();
  return 0;
}

void CCommonPrintMessage::GoOn() {
  waiting_ = 0;
  game_->SetScriptRunFlag(1);
}

int CCommonPrintMessage::Calcu() {
  game_->EffectCalcu();
  ++frameCounter;
  const uint32_t kind = static_cast<uint32_t>(commandKind);
  if (kind == script::kWait) {
    frames_ = game_->AdjustSkipFrame(std::max(waitLength - counter_, 1));
  } else if (kind == script::kCapture) {
    frames_ = game_->AdjustSkipFrame(std::max(wipeLength - counter_, 1));
  } else {
    frames_ = game_->AdjustSkipFrame(0);
  }
  frames_ = std::max(frames_, 1);
  if (!waiting_) return -1;
  if (kind == script::kWait || kind == script::kCapture) {
    counter_ += frames_;
    if (counter_ >= (kind == script::kWait ? waitLength : wipeLength)) GoOn();
    return -1;
  }
  const CMouseStatus* mouse = game_->GetMouseStatus();
  const bool clicked = (mouse && mouse->trig[kMouseLeft]) || game_->CheckKeyTrig(kReturnKey) ||
                       game_->CheckKeyTrig(kSpaceKey);
  if (clicked) {
    game_->SetMessageRead(messageId & 0xFFFF, -1);
    GoOn();
  }
  return -1;
}

void CCommonPrintMessage::PrintWindow() {
  const int x = 24, w = ScreenWidth - 48, h = 140;
  const int y = ScreenHeight - h - 16;
  TransBoxFill(x, y, w, h, 0, 0, 32, 70);
  CTextDrawer* printer = game_->GetTextDrawer();
  CMyFont* font = game_->GetFont();
  if (!printer || !font || lineCount == 0) return;
  font->SetFontSize(kFontSize);
  printer->PrintColor(x + 24, y + 20, lines[0], kFontSize, 255, 255, 255, 1, kFontSize + 10, 0);
}

int CCommonPrintMessage::Print() {
  SetFullRedraw();
  game_->EffectPrint(0);
  const uint32_t kind = static_cast<uint32_t>(commandKind);
  const bool message = kind == script::kMessage || kind == script::kMessageNoWindow || kind == script::kMessageKeepWindow;
  if (message && game_->MessageWindowShown()) PrintWindow();
  game_->EffectPrint(1);
  if (kind == script::kCapture && waiting_) game_->PrintWindowWipe(std::min(counter_, wipeLength));
  game_->EffectCountUp(frames_);
  return 0;
}
