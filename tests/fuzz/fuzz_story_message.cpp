// The message screen taking any message text a script may hold: the first
// bytes choose the kind, the cut-in character, the cut-in display mode and
// a one-shot speed, the rest is the text; the screen takes it, reveals it
// over a few frames (a click among them), and the backlog and the choice
// screen take the same text. No read outside a slot, no crash, every line
// slot and backlog slot ends in two zero bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/input/mouse_status.h"
#include "fuzz_game.h"
#include "modes/story/common_back_log.h"
#include "modes/story/common_print_message.h"
#include "modes/story/common_select_message.h"

namespace {

FuzzRun<CGame>* MakeGame() {
  const std::string dir = FuzzGameFolder("story");
  if (dir.empty()) return nullptr;
  WriteListFile(dir + "/init/game.xtx", "useCutinFlag 1", false);
  WriteListFile(dir + "/init/PrintMessage.xtx", "autoNameWindowFlag 1 fullMessageNumber 6", false);
  WriteListFile(dir + "/init/BackLog.xtx", "addSeparator 2 separatorType1 1 separatorType2 -1", false);
  WriteListFile(dir + "/spt/namecol.xtx", "a 1 2 3 b 300 -4 70000 \x88\xc4 9 9 9", false);
  WriteListFile(dir + "/spt/cutinChara.xtx",
                "h 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
                "a 0 10 20 0 30 1 8 6 1 2 3 40 2 0 0 "
                "* 0 300 40 5 30 -3 4 2 128 255 192 50 -99 0 0 "
                "c 0 -5 -5 0 -2147483648 2147483647 0 0 0 0 0 0 99 0 0",
                false);
  return MakeFuzzGame(dir);
}

bool Ends(const char* slot, size_t size) { return slot[size - 1] == 0 && slot[size - 2] == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzRun<CGame>* g = FuzzGameFor(MakeGame, size, 4);
  if (!g) return 0;
  CCommonPrintMessage* m = dynamic_cast<CCommonPrintMessage*>(g->game->ModeObject(10));
  CCommonBackLog* log = dynamic_cast<CCommonBackLog*>(g->game->ModeObject(7));
  CCommonSelectMessage* choice = dynamic_cast<CCommonSelectMessage*>(g->game->ModeObject(9));
  if (!m || !log || !choice) return 0;
  const std::string text(reinterpret_cast<const char*>(data + 4), size - 4);
  const int kind = CCommonPrintMessage::kKindWindow + data[0] % 3;
  m->pageValue = data[2] & 1;
  m->value6F = data[2] >> 4;
  m->value6E = (data[2] >> 1) & 7;
  m->Init();
  m->StartMessage(kind, data[3] | 0x10000, text.c_str(), static_cast<int8_t>(data[1]));
  CMouseStatus* mouse = g->game->GetMouseStatus();
  for (int frame = 0; frame < 6; ++frame) {
    if (mouse) mouse->trig[kMouseLeft] = frame == 3;
    g->game->FrameState().frameElapsed = 50 + 400 * (frame & 1);
    m->Calcu();
    m->Print();
  }
  if (mouse) mouse->trig[kMouseLeft] = 0;
  m->PrintWindow();
  for (int i = 0; i < CCommonPrintMessage::kLines; ++i)
    if (!Ends(m->lines[i], CCommonPrintMessage::kLineBytes)) std::abort();
  choice->ResetChoice();
  choice->PrepareBacklog();
  choice->choiceCount = 2;
  choice->SetChoiceText(0, text.c_str());
  choice->SetChoiceText(1, text.c_str() + text.size() / 2);
  if (!Ends(choice->texts[0], CCommonSelectMessage::kTextBytes)) std::abort();
  log->SetLineVoice(text.c_str());
  log->AddLine(text.c_str(), data[0], data[1], data[2]);
  for (int i = 0; i < CCommonBackLog::kSlots; ++i)
    if (!Ends(log->Line(i), CCommonBackLog::kLineBytes) || !Ends(log->Voice(i), CCommonBackLog::kVoiceBytes))
      std::abort();
  return 0;
}
