/*
 * Runs a screen on which the player picks one of several places by mouse or keyboard. The
 * constructor turns setting names into variable numbers, Init reads those variables on entry to
 * fix which places are shown and selectable, and Calcu then works from these stored answers. A
 * choice only sets chosen_ and result_; AfterExitFade writes it to the variable and lets the
 * script run, while sub screens and shortcuts clear result_ so that nothing is written. The arrow
 * keys move the pointer itself, so mouse and keys share one hit test.
 */
#include "modes/play/common_select_place.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/graphics/system_picture_list.h"
#include "base/input/mouse_status.h"
#include "base/input/window_fit.h"
#include "core/game_call_back.h"
#include "host/host_messages.h"
#include "host/host_text.h"
#include "host/host_window.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/common_button_group.h"
#include "parts/part_code.h"
#include "parts/part_math.h"
#include "parts/window/sys_picture.h"

namespace {

constexpr int kSystemMenuMode = 13, kConfigMode = 12, kBackLogMode = 7;
// Place buttons take the effect layer pictures 3..15, then numbered system
// pictures; a group code carries a member index of seven bits.
constexpr int kFirstLayer = 3, kLayerCount = 16, kMaxPlaces = 128;
// Counted down by Calcu after each Init; meanwhile only the place buttons are held back, and keys,
// wheel and shortcuts still answer.
constexpr int kInputDelay = 3;

}  // namespace

CCommonSelectPlace::CCommonSelectPlace(CGameCallBack* game, int second) : CCommonGeneral(game) {
  modeNumber_ = second ? 35 : 22;
  g_currentModeNumber = modeNumber_;
  char listName[32];
  std::snprintf(listName, sizeof listName, "SelectPlace%d", 2);
  const bool hasList = LoadSetup(second ? listName : "SelectPlace", 512) == 1;
  ReadMustAllPrintFlag();
  GetValueInt(&backLogOk_, "backLogOk");
  // Gives -1 when the list did not load or when there is neither a setting nor a default name; the
  // code below tests for -1 before it reads or writes a variable.
  auto var = [&](const char* key, const char* absent) {
    const char* name = absent;
    GetValueString(&name, key);
    return name && hasList ? game_->GetVarNumber(name) : -1;
  };
  const int pointedVar = var("onButtonVarName", nullptr);
  int count = 1;
  GetValueInt(&count, "placeNumber");
  // At least one place is kept, because Init and the key movement divide by the place count.
  places_.resize(static_cast<size_t>(std::clamp(count, 1, kMaxPlaces)));
  GetValueInt(&appearFlag_, "placeAppearFlag");
  GetValueInt(&selectFlag_, "selectFlag");
  resultVar_ = var("selectedPlaceVarName", SjisLiteral("場所選択番号"));
  GetValueInt(&charaFlag_, "charaFlag");
  int charaX = 0, charaY = 0;
  if (charaFlag_) {
    GetValueInt(&charaOnly_, "charaOnlyFlag");
    GetValueInt(&charaUpper_, "charaPrintUpper");
    GetValueInt(&allChara_, "allCharaFlag");
    GetValueString(&charaBase_, "fileNameCharaBase");
    GetValueString(&allCharaName_, "fileNameAllChara");
    GetValueInt(&charaX, "charaX");
    GetValueInt(&charaY, "charaY");
    GetValueInt(&charaSizeX_, "charaSizeX");
    GetValueInt(&charaSizeY_, "charaSizeY");
    GetValueInt(&charaCustom_, "charaCustomFlag");
    GetValueInt(&charaAnime_.pattern, "charaAnimePattern");
    GetValueInt(&charaAnime_.speed, "charaAnimeSpeed");
    GetValueInt(&charaAnime_.type, "charaAnimeType");
    // Both divide the animation counter.
    charaAnime_.pattern = std::max(charaAnime_.pattern, 1);
    charaAnime_.speed = std::max(charaAnime_.speed, 1);
  }
  preview_.ReadSetup(*this, pointedVar, true);
  GetValueString(&backgroundName_, "filenameBG");
  for (int i = 0; i < PlaceCount(); ++i) {
    Place& p = places_[static_cast<size_t>(i)];
    char key[48];
    // Keys count from 1 while places count from 0. One buffer serves all keys, so a returned key
    // must be used before the next call.
    auto indexed = [&](const char* format) {
      std::snprintf(key, sizeof key, format, i + 1);
      return key;
    };
    if (appearFlag_) p.appearVar = var(indexed("placeAppearVarName%d"), nullptr);
    if (selectFlag_) p.selectVar = var(indexed("placeSelectOkVarName%d"), nullptr);
    if (charaFlag_) {
      p.charaVar = var(indexed("placeCharaVarName%d"), nullptr);
      p.charaPicture = NewEmptyPicture();
    }
    GetValueInt(&p.areaX, indexed("areaX%d"));
    GetValueInt(&p.areaY, indexed("areaY%d"));
    p.charaX = charaX;
    p.charaY = charaY;
    if (charaCustom_) {
      GetValueInt(&p.charaX, indexed("charaX%d"));
      GetValueInt(&p.charaY, indexed("charaY%d"));
    }
  }
  buttons_ = std::make_unique<CCommonButtonGroup>(setupList_, PlaceCount(), nullptr, "place", nullptr);
  ReadKeyMoveSetup();
  ReadQuickButtonSetup();
  ReadFreeButtonSetup();
  ReadDateLayerSetup();
  ReadAnimeLayerSetup();
  ReadEnterExitSetup();
}

CCommonSelectPlace::~CCommonSelectPlace() { Release(); }

void CCommonSelectPlace::Release() {
  buttons_.reset();
  places_.clear();
  CCommonGeneral::Release();
}

bool CCommonSelectPlace::Shown(int i) const { return !appearFlag_ || At(i).appear != 0; }

// A switched-off flag drops its condition. With charaFlag_ and charaOnly_ on, a place needs a
// character number of 1 or more, so p.chara must be up to date before this is asked.
int CCommonSelectPlace::IsSelectable(int i) const {
  if (i < 0 || i >= PlaceCount()) return 0;
  const Place& p = At(i);
  if (!Shown(i)) return 0;
  if (selectFlag_ && p.selectOk == 0) return 0;
  if (charaFlag_ && charaOnly_ && p.chara < 1) return 0;
  return 1;
}

// Returns the lowest index where buttons overlap, or -1. includeUnchoosable drops the selectable
// test, but a hidden button still never matches.
int CCommonSelectPlace::HitPlace(int includeUnchoosable, int x, int y) const {
  if (!buttons_) return -1;
  for (int i = 0; i < PlaceCount(); ++i) {
    if (!includeUnchoosable && !IsSelectable(i)) continue;
    const CCommonButton* b = buttons_->Button(i);
    if (b && b->visible && b->CheckPoint(x, y)) return i;
  }
  return -1;
}

void CCommonSelectPlace::MoveMouseToButton(int place) {
  const CCommonButton* b = buttons_ ? buttons_->Button(place) : nullptr;
  if (b) WarpPointerTo(b->x + int64_t{b->sizeX} / 2, b->y + int64_t{b->sizeY} / 2);
}

int CCommonSelectPlace::Init() {
  inputDelay_ = kInputDelay;
  preview_.Enter(game_);
  if (!backScriptFlag_ && commonPicture_ && backgroundName_) LoadSysPicture(commonPicture_, backgroundName_);
  if (charaFlag_ && allChara_ && commonPicture2_) LoadSysPicture(commonPicture2_, allCharaName_);
  for (int i = 0; i < PlaceCount(); ++i) {
    Place& p = places_[static_cast<size_t>(i)];
    // With the flag on, a place without a variable counts as 0, which hides it; the next line bars
    // it from selection in the same way.
    if (appearFlag_) p.appear = p.appearVar == -1 ? 0 : game_->GetVar(p.appearVar);
    if (selectFlag_) p.selectOk = p.selectVar == -1 ? 0 : game_->GetVar(p.selectVar);
    if (charaFlag_) {
      // Stays -1 for a hidden or barred place, so no picture is loaded or drawn for it.
      p.chara = -1;
      if (Shown(i) && (!selectFlag_ || p.selectOk != 0)) p.chara = p.charaVar == -1 ? 0 : game_->GetVar(p.charaVar);
      if (p.chara > 0 && !allChara_) {
        const std::string name = std::string(charaBase_ ? charaBase_ : "") + std::to_string(p.chara);
        LoadSysPicture(p.charaPicture.get(), name.c_str());
      }
    }
    // Comes after the three reads above, since IsSelectable depends on them; the button loop below
    // copies this flag.
    p.enabled = IsSelectable(i) != 0;
  }
  for (int i = 0; i < PlaceCount(); ++i) {
    CCommonButton* b = buttons_->Button(i);
    if (!b) continue;
    // Layer pictures 3..15 first (none while a back script draws), then the
    // numbered system pictures; numbers past 199 give no picture.
    const int layers = backScriptFlag_ ? 0 : kLayerCount - kFirstLayer;
    // There are 16 - 3 = 13 layer places: index 12 takes layer picture 15 and index 13 system
    // picture 0. With a back script, index 0 already takes system picture 0.
    b->picture = i < layers ? game_->GetEffectPicture(kFirstLayer + i)
                 : i - layers < kSystemPictureCount ? GetSystemPicture(i - layers)
                                                    : nullptr;
    if (b->picture && b->fileName) LoadSysPicture(b->picture, b->fileName);
    b->visible = Shown(i) ? 1 : 0;
    b->enabled = At(i).enabled ? 1 : 0;
  }
  buttons_->Init();
  charaCounter_ = 0;
  chosen_ = -1;
  result_ = false;
  keyCursor_ = 0;
  if (keyMoveEnable_)
    for (int i = 0; i < PlaceCount(); ++i)
      if (IsSelectable(i)) {
        keyCursor_ = i;
        break;
      }
  // Steps one back from the first selectable place, so that the first forward key lands on it:
  // with 5 places and place 0, the cursor becomes 4, and (5 + 4 + 1) % 5 is 0.
  keyCursor_ = (keyCursor_ + PlaceCount() - 1) % PlaceCount();
  return 0;
}

// Clearing result_ makes AfterExitFade skip the variable and the script, since no place has been
// chosen.
int CCommonSelectPlace::OpenSub(int target) {
  result_ = false;
  if (target != kSystemMenuMode) game_->SetModeParam(target, modeNumber_);
  return ChangeMode(game_->OpenSubScreen(target, modeNumber_));
}

int CCommonSelectPlace::Calcu() {
  // The free buttons answer packed codes: the decided index says which menu.
  const int free = game_->CheckFreeButtons();
  if (free != PartCode::kNone) {
    const int k = DecodeButtonResult(free);
    if (k >= 0 && k <= 2) return OpenSub(k == 0 ? kSystemMenuMode : k == 1 ? kConfigMode : kBackLogMode);
    if (PartCode::IsPressRunning(free)) return -1;
  }
  int code = PartCode::kNone;
  if (inputDelay_ > 0)
    --inputDelay_;
  else
    code = buttons_->CalcuIfEnabled(input_);
  const int mx = mouse_ ? mouse_->x : -1, my = mouse_ ? mouse_->y : -1;
  if (preview_.Wanted()) preview_.Point(game_, HitPlace(preview_.CountsUnchoosable(), mx, my));
  const int k = DecodeButtonResult(code);
  if (k >= 0 && k < PlaceCount()) {
    chosen_ = k;
    result_ = true;
    return ChangeMode(-1);
  }
  if (backLogOk_ && mouse_ && mouse_->wheel > 0) return OpenSub(kBackLogMode);
  const int shortcut = game_->ShortCutKeys(modeNumber_);
  if (shortcut != -1) {
    result_ = false;
    return shortcut;
  }
  if (!keyMoveEnable_) return -1;
  const int e = HitPlace(keyMoveCannotSelectOk_, mx, my);
  if (game_->CheckKeyTrig(VK_RETURN) && e >= 0 && IsSelectable(e)) {
    // Pressed as a click presses it: the group decides it once its click
    // time has run.
    if (CCommonButton* b = buttons_->Button(e)) {
      b->state = CCommonButton::kPressed;
      b->stateCount = 0;
    }
    return -1;
  }
  // The key cursor follows the pointer, so the next arrow key starts from the place being pointed
  // at.
  if (e >= 0) keyCursor_ = e;
  int d = 0;
  if (keyMoveUpDown_) {
    if (game_->CheckKeyTrig(VK_UP)) d = -1;
    if (game_->CheckKeyTrig(VK_DOWN)) d = 1;
  }
  if (keyMoveLeftRight_) {
    if (game_->CheckKeyTrig(VK_LEFT)) d = -1;
    if (game_->CheckKeyTrig(VK_RIGHT)) d = 1;
  }
  if (d == 0) return -1;
  const int n = PlaceCount();
  int c = keyCursor_;
  // Tries each place at most once, wrapping at both ends, and skips hidden ones: from 0 with d =
  // -1 and 5 places, (5 + 0 - 1) % 5 gives 4. If none qualifies, the cursor stays.
  for (int step = 0; step < n; ++step) {
    c = (n + c + d) % n;
    if (Shown(c) && (IsSelectable(c) || keyMoveCannotSelectOk_)) {
      keyCursor_ = c;
      MoveMouseToButton(c);
      break;
    }
  }
  return -1;
}

// Moves the animation on by one step per call, so it belongs once in each drawn frame;
// PrintForEnterScreen advances it too.
void CCommonSelectPlace::PrintCharas() {
  const AnimeParams& a = charaAnime_;
  const int cycle = AnimeCycleLength(a);
  if (AnimeIsOnce(a.type)) {
    charaCounter_ = std::min(charaCounter_ + 1, cycle);
    // These two types halt one speed step before the end: a cycle of 40 and a speed of 10 hold the
    // counter at 30.
    if (a.type == 2 || a.type == 6) charaCounter_ = std::min(charaCounter_, std::max(cycle - a.speed, 0));
  } else {
    charaCounter_ = (charaCounter_ + 1) % cycle;
  }
  const AnimeFrame f = AnimeFrameAt(a, charaCounter_);
  CPicture* sheet = allChara_ ? commonPicture2_ : nullptr;
  for (int i = 0; i < PlaceCount(); ++i) {
    const Place& p = At(i);
    if (!p.enabled || p.chara < 1) continue;
    const int x = PartInt(int64_t{p.areaX} + p.charaX), y = PartInt(int64_t{p.areaY} + p.charaY);
    CPicture* picture = sheet ? sheet : p.charaPicture.get();
    if (!picture) continue;
    // The common sheet has a column per character and a row per pattern; a place's own picture has
    // its patterns in one row. With 32 by 32 cells, character 3 at pattern 1 is cut at (64, 32) or
    // at (32, 0).
    auto cell = [&](int pattern) {
      const int64_t col = sheet ? p.chara - 1 : pattern, row = sheet ? pattern : 0;
      return std::pair<int, int>(PartInt(col * charaSizeX_), PartInt(row * charaSizeY_));
    };
    const auto [ax, ay] = cell(f.shown);
    const auto [bx, by] = cell(f.next);
    // The percentage is the weight of the shown pattern: 70 blends it with 30 of the next, while
    // the ends need just a plain copy.
    if (f.percent >= 100)
      picture->Blt(x, y, ax, ay, charaSizeX_, charaSizeY_, 1);
    else if (f.percent <= 0)
      picture->Blt(x, y, bx, by, charaSizeX_, charaSizeY_, 1);
    else
      picture->ChangeTransLucentBlt(x, y, ax, ay, charaSizeX_, charaSizeY_, f.percent, 100 - f.percent, picture, bx,
                                    by);
  }
}

int CCommonSelectPlace::Print() {
  SetFullRedraw();
  preview_.Show(game_);
  PrintBackground();
  PrintDateAndAnimeLayers(true);
  if (charaFlag_ && !charaUpper_) PrintCharas();
  buttons_->Print();
  if (charaFlag_ && charaUpper_) PrintCharas();
  PrintDateAndAnimeLayers(false);
  return 0;
}

void CCommonSelectPlace::PrintForEnterScreen() { Print(); }

void CCommonSelectPlace::BeforeExitHook() { preview_.Leave(game_); }

void CCommonSelectPlace::AfterExitFade() {
  if (!result_) return;
  // The stored number counts from 1, so index 0 writes 1. Without a variable the script still goes
  // on.
  if (resultVar_ != -1) game_->SetVar(resultVar_, chosen_ + 1);
  game_->SetScriptRunFlag(1);
}

void CCommonSelectPlace::ExitClear() { BeforeExitHook(); }
void CCommonSelectPlace::ExitDone() { AfterExitFade(); }
