// The mode table of the game object: creating the mode objects, the class
// switches, the switch of the current mode with the extra classes that a
// mode carries along, and the short-cut keys that open the load, save,
// configuration and system menu screens.
#include <cstdio>

#include "base/graphics/screen_buffer.h"
#include "base/input/mouse_status.h"
#include "core/common_general.h"
#include "core/game_call_back.h"
#include "core/mode_factory.h"
#include "host/host_dialog.h"

int g_currentModeNumber = 1;

namespace {

constexpr int kExtRowEntries = 32;
constexpr int kLogoMode = 2;

// Modes that count as play: services that open the system menu from play
// return to the last of them.
bool IsPlayMode(int mode) {
  switch (mode) {
    case 9:
    case 10:
    case 22:
    case 31:
    case 35:
    case 36:
    case 37:
    case 41:
    case 43:
      return true;
    default:
      return mode >= 50 && mode <= 99;
  }
}

// The mode an extra-class entry names, or 0 when it names none of the table.
int EntryMode(int entry) {
  const int mode = static_cast<int>(static_cast<uint32_t>(entry) >> 8);
  return mode >= 1 && mode < kModeCount ? mode : 0;
}

bool RowNames(const int* row, int mode) {
  for (int i = 0; i < kExtRowEntries; ++i)
    if (row[i] != 0 && EntryMode(row[i]) == mode) return true;
  return false;
}

}  // namespace

int CGameCallBack::CreateModeClass(int mode) {
  if (mode < 0 || mode >= kModeCount || modes_[mode] || classDisable_[mode]) return 0;
  CCommonGeneral* object = NewModeObject(mode, this);
  if (!object) return 0;
  modes_[mode] = object;
  return 1;
}

void CGameCallBack::CreateAllModeClass() {
  // Constructors read other modes' objects and settings: keep this order.
  static constexpr int kOrder[] = {1,  2,  4,  3,  12, 10, 22, 35, 41, 42, 43, 38, 49, 44,
                                   46, 47, 48, 7,  14, 9,  13, 32, 27, 31, 30, 27, 29, 33,
                                   34, 24, 45, 15, 16, 17, 20, 18, 8,  23, 5,  6,  40};
  for (int mode : kOrder) CreateModeClass(mode);
  // The movie gallery's two screens have classes but no place in the order
  // above; without them the gallery could never open. They come last.
  CreateModeClass(25);
  CreateModeClass(26);
  // The constructors set the program's mode number to their own; the
  // current mode is the boot mode again.
  g_currentModeNumber = currentMode_;
}

void CGameCallBack::ReadClassDisable() {
  for (int n = 0; n < kModeCount; ++n) {
    const char* name = GetModeName(n);
    if (name[0] == '\0') continue;
    char key[64];
    std::snprintf(key, sizeof(key), "%sClassDisable", name);
    int value = 0;
    if (ReadGameInt(&value, key)) classDisable_[n] = value != 0 ? 1 : 0;
  }
}

void CGameCallBack::SetCurrentMode(int mode) {
  g_currentModeNumber = mode;
  currentMode_ = mode;
  if (IsPlayMode(mode)) lastPlayMode_ = mode;
}

void CGameCallBack::ChangeMode() {
  const int old = currentMode_;
  const int next = nextMode_ & 0xFF;
  // Only the table's numbers are modes: anything else (from data, saves or
  // a step's result) leaves the current mode as it is.
  if (next < 1 || next >= kModeCount) {
    char line[64];
    std::snprintf(line, sizeof(line), "zav: next mode %d ignored", nextMode_);
    HostDebugOutput(line);
    return;
  }
  if (old == kLogoMode) ResetFrameCounters();
  if (CCommonGeneral* m = ModeObject(old)) m->ExitMode();
  SetCurrentMode(next);
  ExitModeParts(old, next);
  if (CCommonGeneral* m = ModeObject(next)) m->ClassInit();
  EnterModeParts(old, next);
  SetFullRedraw();
}

void CGameCallBack::ExitModeParts(int old_mode, int new_mode) {
  if (old_mode < 0 || old_mode >= kModeCount || new_mode < 0 || new_mode >= kModeCount) return;
  const int* from = partsTable_[old_mode];
  const int* to = partsTable_[new_mode];
  for (int i = 0; i < kExtRowEntries; ++i) {
    const int mode = EntryMode(from[i]);
    if (mode == 0 || RowNames(to, mode)) continue;
    if (CCommonGeneral* m = ModeObject(mode)) m->ExitMode();
  }
}

void CGameCallBack::EnterModeParts(int old_mode, int new_mode) {
  if (old_mode < 0 || old_mode >= kModeCount || new_mode < 0 || new_mode >= kModeCount) return;
  const int* from = partsTable_[old_mode];
  const int* to = partsTable_[new_mode];
  for (int i = 0; i < kExtRowEntries; ++i) {
    const int mode = EntryMode(to[i]);
    if (mode == 0 || RowNames(from, mode)) continue;
    if (CCommonGeneral* m = ModeObject(mode)) m->Init();
  }
}

void CGameCallBack::CalcuExtClasses() {
  if (currentMode_ < 0 || currentMode_ >= kModeCount) return;
  for (int i = 0; i < kExtRowEntries; ++i) {
    const int entry = partsTable_[currentMode_][i];
    CCommonGeneral* m = ModeObject(EntryMode(entry));
    if (!(entry & 0x02) || !m) continue;
    if (!(entry & 0x20) && m->IsFading()) continue;
    m->Calcu();
  }
}

void CGameCallBack::PrintExtClasses() {
  if (currentMode_ < 0 || currentMode_ >= kModeCount) return;
  for (int i = 0; i < kExtRowEntries; ++i) {
    const int entry = partsTable_[currentMode_][i];
    CCommonGeneral* m = ModeObject(EntryMode(entry));
    if (!(entry & 0x04) || !m) continue;
    if (!(entry & 0x40) && m->FadePhase() != CCommonGeneral::kFadeNone) continue;
    m->Print();
  }
}

// --- short-cut keys -----------------------------------------------------------------

namespace {

constexpr int kLoadMode = 5, kSaveMode = 6, kConfigMode = 12, kSystemMenuMode = 13;

}  // namespace

int CGameCallBack::ShortCutKeys(int own_mode) {
  CCommonGeneral* own = ModeObject(own_mode);
  auto play = [&](int n) {
    if (n > 0) PlaySystemSe(n - 1, 0);
  };
  auto prepareSave = [&] {
    SetSaveModeNumber(own_mode);
    MakeThumbnail();
  };
  auto leaveTo = [&](int target) {
    SetModeParam(target, own_mode);
    if (own) own->CreateExitScreen();
  };
  const bool replay = IsSceneReplay() != 0;
  const bool canLoad = ModeObject(kLoadMode) && !replay;
  const bool canSave = ModeObject(kSaveMode) && !replay;
  const bool canConfig = ModeObject(kConfigMode) != nullptr;
  const bool canMenu = ModeObject(kSystemMenuMode) != nullptr;
  const bool canQuickLoad = !replay && CanQuickLoadNow();

  if (canLoad && CheckKeyTrig('L')) {
    SnapshotState();
    play(setup_.shortCutLoadSound);
    leaveTo(kLoadMode);
    return kLoadMode;
  }
  if (canSave && CheckKeyTrig('S')) {
    SnapshotState();
    play(setup_.shortCutSaveSound);
    prepareSave();
    leaveTo(kSaveMode);
    return kSaveMode;
  }
  if (canConfig && CheckKeyTrig('C')) {
    SnapshotState();
    play(setup_.shortCutConfigSound);
    leaveTo(kConfigMode);
    return kConfigMode;
  }
  if (!replay) {
    // The system menu's extra entries: a key, a target mode and an action.
    for (int i = 0; i < expOptionCount_ && expOptionKey_ && expOptionMode_ && expOptionCommand_; ++i) {
      const int key = expOptionKey_[i];
      if (key <= 0 || !CheckKeyTrig(key)) continue;
      const int target = expOptionMode_[i];
      if (target > 0 && target < 256) {
        const int var = expModeCheck_[target];
        if (var < 0 || GetVar(var) != 0) {
          SnapshotState();
          leaveTo(target);
          return target;
        }
      }
      const int action = expOptionCommand_[i];
      if (action <= 0) continue;
      if (action == 5 && !canQuickLoad) {
        play(setup_.quickLoadErrorSound);
        return -1;
      }
      if (action == 5 && setup_.quickLoadDelay) {
        quickLoadPending_ = 1;
        return -1;
      }
      if (action == 6) {
        SnapshotState();
        prepareSave();
      }
      QuickLoadSave(action);
      UpdateQuickLoadState();
      return -1;
    }
    if (setup_.quickSaveKey > 0 && CheckKeyTrig(setup_.quickSaveKey)) {
      SnapshotState();
      prepareSave();
      QuickLoadSave(kSaveMode);
      // The sound answers a save that was made.
      if (lastQuickSaveOk_) play(setup_.quickSaveSound);
      UpdateQuickLoadState();
      return -1;
    }
    if (setup_.quickLoadKey > 0 && CheckKeyTrig(setup_.quickLoadKey)) {
      if (!canQuickLoad) {
        // A refused quick load plays the error sound.
        play(setup_.quickLoadErrorSound);
        return -1;
      }
      if (setup_.quickLoadDelay) {
        quickLoadPending_ = 1;
        return -1;
      }
      play(QuickLoadSave(kLoadMode) == -1 ? setup_.quickLoadErrorSound : setup_.quickLoadSound);
      return -1;
    }
  }
  const int button = setup_.optionStartMouseButton;
  const CMouseStatus* mouse = GetMouseStatus();
  const bool clicked = mouse && button >= 0 && button <= 2 && mouse->trig[button];
  if (canMenu && (CheckKeyTrig('M') || CheckKeyTrig('O') || clicked)) {
    SnapshotState();
    play(setup_.shortCutSystemMenuSound);
    prepareSave();
    for (int target : {kSaveMode, kLoadMode, kConfigMode, kSystemMenuMode}) SetModeParam(target, own_mode);
    if (own_mode == 10 && replay) systemMenuReplayRequest_ = 1;
    if (own) own->CreateExitScreen();
    return kSystemMenuMode;
  }
  return -1;
}
