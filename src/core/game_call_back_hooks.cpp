// The hooks of the game object, which do nothing here and exist for a game
// built on the engine to replace, and the services whose objects or work
// come with later parts of the engine (script commands, sound, frame and
// window, save records, floating buttons, back scripts). Until their work is
// built they answer the defaults of their descriptions and do nothing, so
// that no caller is told of work that was not done.
#include "core/common_general.h"
#include "core/game_call_back.h"
#include "core/screen_services.h"

#include "base/tables/holiday_list.h"

// --- hooks -------------------------------------------------------------------

void CGameCallBack::UserHook1(int, int, int*) {}
void CGameCallBack::UserHook2(int, int, int*) {}
void CGameCallBack::EffectHook() {}
void CGameCallBack::NotifyClassInit(int) {}
void CGameCallBack::OnResetPlayState(int, int) {}
void CGameCallBack::OnAfterLoad() {}
void CGameCallBack::Hook120(int) {}
void CGameCallBack::OnUserCommand() {}
int CGameCallBack::SaveExtDefault(char*, int) { return 0; }
int CGameCallBack::LoadExtDefault(const char*, int) { return 0; }
void CGameCallBack::FrameHook1(int) {}
void CGameCallBack::FrameHook2() {}
void CGameCallBack::FrameHook3() {}
void CGameCallBack::FrameHook4() {}
void CGameCallBack::FrameHook5() {}
void CGameCallBack::FrameHook6() {}
void CGameCallBack::FrameHook7() {}
void CGameCallBack::FrameHook8() {}
void CGameCallBack::FrameHook9() {}
void CGameCallBack::FrameHook10() {}
void CGameCallBack::FrameHook11() {}
void CGameCallBack::FrameHook12() {}
void CGameCallBack::FrameHook13() {}
void CGameCallBack::FrameHook14() {}
void CGameCallBack::FrameHook15() {}
void CGameCallBack::NotifyChangeMode(int) {}
const char* CGameCallBack::GetSaveListText() { return nullptr; }
int CGameCallBack::Hook198() { return -1; }
void CGameCallBack::Hook199(int, int, int, int) {}
int CGameCallBack::Hook200() { return -1; }
void CGameCallBack::Hook201(int, int, int, int) {}
void CGameCallBack::Hook202() {}
void CGameCallBack::Hook205() {}
void CGameCallBack::Hook206(int, int) {}
int CGameCallBack::Hook207() { return 0; }
int CGameCallBack::Hook244() { return 1; }
void CGameCallBack::Hook245() {}
int CGameCallBack::Hook246() { return 1; }
void CGameCallBack::Hook247() {}
void CGameCallBack::PostCreate() {}
void CGameCallBack::Hook249() {}
void CGameCallBack::Hook250() {}
void CGameCallBack::Hook251() {}
void CGameCallBack::Hook252() {}
int CGameCallBack::OnOtherQuickKind() { return -1; }
void CGameCallBack::OnScriptValue(int) {}
int CGameCallBack::OnExtendedCheckSet(int, int) { return 0; }
int CGameCallBack::OnExtendedSettingSet(int, int) { return 0; }
void CGameCallBack::OnSaveAtClose() {}
void CGameCallBack::Hook270() {}
void CGameCallBack::Hook271(int) {}
void CGameCallBack::CreateCommonBackButton() {}

// --- the nested game thread, which nothing starts ---------------------------------

void CGameCallBack::StartGameThread() {}
void CGameCallBack::StopGameThread() {}
int CGameCallBack::WaitGameThreadEvent(int) { return 0; }
void CGameCallBack::SignalGameThreadEvent(int) {}
void CGameCallBack::PassToGameThread(int) {}
void CGameCallBack::GameThread() {}

// --- objects the game does not create --------------------------------------------------

CCommonBackButton* CGameCallBack::GetCommonBackButton() { return nullptr; }
CPageUpDown* CGameCallBack::GetCommonUpDownHolder() { return nullptr; }
CCommonUpdownBack* CGameCallBack::GetCommonUpdownBack() { return nullptr; }
CPageUpDown* CGameCallBack::GetCommonUpDown() { return nullptr; }
// The thumbnail grid knows the cells of every row of the picture list.
int CGameCallBack::FindCGRange(int row, int value) {
  auto* grid = dynamic_cast<CThumbnailRanges*>(ModeObject(17));
  return grid ? grid->FindRangeIndex(row, value) : 0;
}
int CGameCallBack::IsHoliday(int year, int month, int day) {
  return holidayList_ ? holidayList_->CheckHoliday(year, month, day) : 0;
}
int CGameCallBack::SystemFileCall14() { return 0; }

// --- window, frame and present -----------------------------------------------------------

int CGameCallBack::WindowFrameStep(int) { return 0; }
void CGameCallBack::PrintInitializing() { PaintOnWindow("Initializing.."); }
void CGameCallBack::ResetFloatingList() {}

// --- save records ------------------------------------------------------------------------------

int CGameCallBack::SaveChunk(int, char*) { return 0; }
int CGameCallBack::LoadChunk(int, const char*) { return 0; }

// --- play state --------------------------------------------------------------------------------


// --- floating buttons, boss screen, mini-game areas -----------------------------------------------

