// The game variables as the scripts see them: plain variables with the
// layers that some of them switch, the special variables whose values the
// game computes (random numbers, dates, the mouse, the mode, percentages),
// and the functions that special-variable commands call.
#include "core/game_vars.h"

#include <cstring>

#include "base/input/mouse_status.h"
#include "base/tables/cg_list.h"
#include "base/tables/scene_progress.h"
#include "core/common_general.h"
#include "core/command_args.h"
#include "core/game_call_back.h"
#include "core/game_lists.h"
#include "effects/effect_control.h"
#include "effects/game_random.h"
#include "host/host_clock.h"
#include "saves/common_system_file.h"
#include "parts/okikae_data.h"
#include "saves/result_file.h"

namespace {

// Indices into the game object's tables of bound names.
enum SpecialSlot {
  // Each value is a place in specialVars_, whose entry is the variable number bound to that name;
  // a negative entry matches nothing.
  kRnd = 0,
  kDate = 1,
  kYear = 2,
  kHoliday = 3,
  kWeek = 4,
  kSystemYear = 5,  // .. kSystemYear + 7: the eight system-time names
  kSystemMillisecond = 12,
  kMode = 13,
  kDirect3d = 14,
  kPixelShader = 15,
  kVertexShader = 16,
  kMouseX = 17,  // mousex, mousey, trig1-3, click1-3, wheel
  kWheel = 25,
  kCgPercent = 28,
  kScenePercent = 29,
};

enum FunctionSlot {
  kAdjustDate = 0,
  kSetScene = 1,
  kSaveSystemFile = 2,
  kLayer = 3,
  kStopF5 = 4,
  kCheck = 5,
  kCheckSys = 6,
  kNotice = 7,
  kSetResult = 8,
  kGetResult = 9,
  kSetAchievement = 10,
};

// The test for a negative bound keeps an n of -1 from matching a name that is not bound.
bool Is(int n, int bound) { return bound >= 0 && n == bound; }

}  // namespace

int DrawRandomVariable() {
  // Draws at or above 30000 would make the low numbers more likely.
  for (int i = 0; i < 50; ++i) {
    // 30000 is three full runs of 10000, so each result has an equal share. With draws up to
    // 32767, the results 0 to 2767 would have four chances and the rest three.
    const int r = GameRand();
    if (r < 30000) return r % 10000;
  }
  return GameRand() % 10000;
}

// --- plain variables -----------------------------------------------------------

int CGameCallBack::GetVar(int n) {
  const unsigned u = static_cast<unsigned>(n);
  if (u < kVarCount) return vars_[u];
  // With bit 15 set the number carries its own value: 0x8005 gives 5. The variable table is tried
  // first.
  if (u & 0x8000u) return static_cast<int>(u & 0x7FFFu);
  return 0;
}

void CGameCallBack::SetVar(int n, int value) {
  const unsigned u = static_cast<unsigned>(n);
  if (u >= kVarCount) return;
  // Some variables switch a layer in reverse: nonzero hides it, zero shows it. The hidden mask and
  // the effect control are changed together so that they agree. The range check also keeps the
  // shift below valid.
  const int layer = layerOffVar_[u];
  if (layer >= 0 && layer < kLayerMax) {
    const uint32_t bit = 1u << layer;
    if (value != 0) {
      script_.hiddenLayerMask |= bit;
    } else {
      script_.hiddenLayerMask &= ~bit;
    }
    if (effectControl_) effectControl_->layerShown[layer] = value != 0 ? 0 : 1;
  }
  vars_[u] = value;
}

// --- special variables -----------------------------------------------------------

int CGameCallBack::SystemTimeVar(int handle) {
  int field = -1;
  for (int i = 0; i < 8; ++i)
    if (Is(handle, specialVars_[kSystemYear + i])) field = i;
  if (field < 0) return 0;
  HostDateTime t;
  HostLocalTime(&t);
  // The order must follow the slots from kSystemYear to kSystemMillisecond, since field is the
  // distance from the first.
  const int values[8] = {t.year, t.month, t.day, t.hour, t.minute, t.second, t.weekday, t.millisecond};
  return values[field];
}

int CGameCallBack::GetSpecialVar(int n) {
  // Compares n with the bound names one by one; a number that matches none is read as a plain
  // variable at the end.
  const int* v = specialVars_;
  if (Is(n, v[kRnd])) return DrawRandomVariable();
  if (Is(n, v[kWeek])) return DayOfWeek(GetVar(v[kDate]));
  if (Is(n, v[kHoliday])) {
    // The date is month x 100 + day: 1225 splits into 12 and 25 below.
    const int date = GetVar(v[kDate]);
    const int weekday = DayOfWeek(date);
    // Weekends count as holidays, whatever the calendar says.
    if (weekday == 0 || weekday == 6) return 1;
    const int year = v[kYear] >= 0 ? GetVar(v[kYear]) : 2000;
    return IsHoliday(year, date / 100, date % 100) ? 1 : 0;
  }
  for (int i = kSystemYear; i <= kSystemMillisecond; ++i)
    if (Is(n, v[i])) return SystemTimeVar(n);
  for (int i = kMouseX; i <= kWheel; ++i) {
    if (!Is(n, v[i])) continue;
    const CMouseStatus* m = GetMouseStatus();
    if (!m) return 0;
    // k is the place within the mouse names: 0 and 1 are the position, 2 to 4 button[0..2], 5 to 7
    // trig[0..2], and 8 the wheel. So k = 6 reads trig[1].
    const int k = i - kMouseX;
    if (k == 0) return m->x;
    if (k == 1) return m->y;
    if (k <= 4) return m->button[k - 2];
    if (k <= 7) return m->trig[k - 5];
    return m->wheel;
  }
  if (Is(n, v[kMode])) return currentMode_;
  if (Is(n, v[kDirect3d])) return 2;
  if (Is(n, v[kPixelShader]) || Is(n, v[kVertexShader])) return 0;
  if (Is(n, v[kCgPercent])) return cgList_ ? cgList_->GetPercent() : 0;
  if (Is(n, v[kScenePercent])) return sceneProgress_ ? sceneProgress_->GetTotalPercent() : 0;
  for (int i = 0; i < 16; ++i) {
    // Slot 3 of the two tables reads parameters 303 and 403.
    if (Is(n, expModeVars_[i])) return GetSystemParam(300 + i);
    if (Is(n, expCheckVars_[i])) return GetSystemParam(400 + i);
  }
  return GetVar(n);
}

// --- functions of special-variable commands ------------------------------------------

void CGameCallBack::StopFastForward() {
  script_.stopAtUnread = 0;
  script_.fastForward = 0;
  script_.fastForwardSkipsScreen = 0;
  script_.fastForwardToSceneEnd = 0;
}

// Runs the function bound to the command. The result is 0 except for a successful check in a game
// without a compare variable; otherwise answers go into that variable.
int CGameCallBack::SetSpecialVar(int command, int count, int* values) {
  const int* f = functionIndex_;
  const int a1 = Arg(count, values, 0, 0);
  if (Is(command, f[kStopF5])) {
    StopFastForward();
    return 0;
  }
  if (Is(command, f[kSaveSystemFile])) {
    SaveAtClose();
    return 0;
  }
  if (Is(command, f[kLayer])) {
    const int shown = Arg(count, values, 1, 1);
    // Only the 32 layers there are; a bit beyond them is no layer.
    if (a1 < 0 || a1 >= kLayerMax) return 0;
    // Here nonzero shows the layer, the opposite of SetVar's switching variables, but the same
    // mask and effect control are kept in step.
    if (effectControl_) effectControl_->layerShown[a1] = shown;
    if (shown != 0) {
      script_.hiddenLayerMask &= ~(1u << a1);
    } else {
      script_.hiddenLayerMask |= 1u << a1;
    }
    return 0;
  }
  if (Is(command, f[kNotice])) {
    // Scripts count notices from 1, so 1 queues type 0.
    QueueNotice(a1 - 1);
    return 0;
  }
  if (Is(command, f[kGetResult])) {
    if (resultFile_ && compareResultVar_ >= 0)
      SetVar(compareResultVar_, resultFile_->GetValue(a1) >= Arg(count, values, 1, 1) ? 1 : 0);
    return 0;
  }
  if (Is(command, f[kSetResult])) {
    // A result once reached stays as it was first set.
    if (resultFile_ && resultFile_->GetValue(a1) == 0) {
      resultFile_->SetValue(a1, Arg(count, values, 1, 1));
      // Both numbers count from 1: result 3 with a setting of 5 queues type 6, that is (5 - 1) +
      // (3 - 1).
      if (setup_.autoResultNotice) QueueNotice(a1 + setup_.autoResultNotice - 2);
    }
    return 0;
  }
  if (Is(command, f[kSetAchievement])) {
    if (!systemFile_) return 0;
    const int a2 = Arg(count, values, 1, 100);
    // -1 sets all 1024 values back to 0; the second argument is then not used.
    if (a1 == -1) {
      for (int i = 0; i < 1024; ++i) systemFile_->SetAchievementValue(i, 0);
    } else {
      systemFile_->SetAchievementValue(a1, a2);
    }
    return 0;
  }
  if (Is(command, f[kCheck]) || Is(command, f[kCheckSys])) {
    const bool sys = Is(command, f[kCheckSys]);
    // Answers count from 1. A missing argument becomes -1 and so matches nothing.
    const int answer = Arg(count, values, 1, 0) - 1;
    const char* word = nullptr;
    if (okikae_) word = sys ? okikae_->GetSystemOkikae(a1) : okikae_->GetOkikae(a1);
    int result = 0;
    // A missing string or an answer outside the list matches nothing.
    if (word && answerStrings_ && answer >= 0 && answer < setup_.answerStringNumber)
      result = std::strcmp(word, answerStrings_[answer]) == 0 ? 1 : 0;
    if (compareResultVar_ >= 0) {
      // Goes through SetVar, so a layer tied to this variable switches too.
      SetVar(compareResultVar_, result);
      return 0;
    }
    return result;
  }
  // The first entry with this handle takes the command, even when its mode object is absent; the
  // user hook gets only commands that match nothing.
  for (int i = 0; i < modeFunctionCount_; ++i) {
    if (modeFunctions_[i].handle != command) continue;
    if (CCommonGeneral* m = ModeObject(modeFunctions_[i].mode)) m->Function(modeFunctions_[i].type, count, values);
    return 0;
  }
  UserHook2(command, count, values);
  return 0;
}

// Returns 1 only if the function was entered. A full table, a disabled mode or an unknown name
// gives 0 and changes nothing.
int CGameCallBack::RegisterModeFunction(int mode, const char* name, int type) {
  if (modeFunctionCount_ >= kModeFunctions || IsClassDisabled(mode) || !lists_ || !name) return 0;
  const int handle = lists_->FunctionIndex(name);
  if (handle < 0) return 0;
  modeFunctions_[modeFunctionCount_++] = {handle, mode, type};
  return 1;
}
