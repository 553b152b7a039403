#include "modes/story/common_select_message.h"

#include <algorithm>
#include <cstring>

#include "base/graphics/all_geo.h"
#include "base/graphics/screen_buffer.h"
#include "base/input/mouse_status.h"
#include "base/input/select_log.h"
#include "base/text/my_font.h"
#include "base/text/text_drawer.h"
#include "core/game_call_back.h"
#include "core/script_interpreter.h"
#include "host/sjis.h"

namespace {

constexpr int kFontSize = 24;
constexpr int kRowHeight = 40;
constexpr int kLeft = 120;

}  // namespace

CCommonSelectMessage::CCommonSelectMessage(CGameCallBack* game) : CCommonGeneral(game) {
  modeNumber_ = 9;
  g_currentModeNumber = 9;
  LoadSetup("SelectMessage", 512);
  ReadEnterExitVoiceSetup();
  ReadFadeSetup();
  ReadBGMSetup();
  ReadBackScriptSetup();
  ReadMustAllPrintFlag();
}

void CCommonSelectMessage::SetChoiceText(int index, const char* text) {
  if (index < 0 || index >= kTexts) return;
  char* t = texts[index];
  std::memset(t, 0, kTextBytes);
  if (!text) return;
  const size_t len = strnlen(text, kTextBytes * 4);
  size_t n = 0;
  while (n < len) {
    const size_t step = SjisIsLead(static_cast<unsigned char>(text[n])) && n + 1 < len ? 2 : 1;
    if (n + step > kTextBytes - 2) break;
    n += step;
  }
  std::memcpy(t, text, n);
}

void CCommonSelectMessage::ResetChoice() {
  choiceCount = extraCount = 0;
  timeLimit = remainingTime = timeoutAnswer = furtherValue = 0;
  std::memset(texts, 0, sizeof(texts));
  answered = 0;
}

int CCommonSelectMessage::Init() {
  answered = 0;
  SetFullRedraw();
  return 0;
}

// The rows: the lead texts, then the answers, from the top of the list.
int CCommonSelectMessage::AnswerAt(int x, int y) const {
  const int top = (ScreenHeight - (extraCount + choiceCount) * kRowHeight) / 2;
  if (x < kLeft || x >= ScreenWidth - kLeft) return 0;
  const int row = y >= top ? (y - top) / kRowHeight : -1;
  const int answer = row - extraCount + 1;
  return answer >= 1 && answer <= choiceCount ? answer : 0;
}

void CCommonSelectMessage::Answer(int answer) {
  answered = answer;
  // The script goes on at the case of the answer, in the active level.
  if (CScriptInterpreter* s = game_->Interpreter(game_->ScriptLevel())) {
    const int at = s->SearchCase(answer);
    if (at > 0) s->pc = at;
  }
  game_->SetScriptRunFlag(1);
}

int CCommonSelectMessage::Calcu() {
  game_->EffectCalcu();
  if (answered || choiceCount <= 0) return -1;
  // The automatic walker answers every choice itself.
  if (CSelectLog* walker = game_->SelectLog(); walker && game_->Setup().autoDebugMode) {
    Answer(walker->GetNextSelect(choiceCount) + 1);
    return -1;
  }
  if (timeLimit >= 1) {
    remainingTime -= game_->GetFrameTime();
    if (remainingTime <= 0) {
      Answer(timeoutAnswer);
      return -1;
    }
  }
  const CMouseStatus* mouse = game_->GetMouseStatus();
  if (mouse && mouse->trig[kMouseLeft]) {
    const int answer = AnswerAt(mouse->x, mouse->y);
    if (answer) Answer(answer);
  }
  return -1;
}

int CCommonSelectMessage::Print() {
  SetFullRedraw();
  game_->EffectPrint(0);
  game_->EffectPrint(1);
  const int rows = extraCount + choiceCount;
  const int top = (ScreenHeight - rows * kRowHeight) / 2;
  const CMouseStatus* mouse = game_->GetMouseStatus();
  const int hover = mouse ? AnswerAt(mouse->x, mouse->y) : 0;
  CTextDrawer* printer = game_->GetTextDrawer();
  for (int i = 0; i < rows; ++i) {
    const int y = top + i * kRowHeight;
    const int answer = i - extraCount + 1;
    if (answer >= 1) TransBoxFill(kLeft, y + 2, ScreenWidth - 2 * kLeft, kRowHeight - 4, 0, 0, 48, answer == hover ? 85 : 60);
    if (printer) printer->PrintColor(kLeft + 16, y + 8, texts[i], kFontSize, 255, 255, answer >= 1 ? 255 : 160, 1, 34, 0);
  }
  game_->EffectCountUp(1);
  return 0;
}
