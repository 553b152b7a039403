#include "modes/select/common_select_heroin.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/graphics/system_picture_list.h"
#include "base/lists/name_list.h"
#include "core/game_call_back.h"
#include "host/host_dialog.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/page_up_down.h"
#include "parts/part_code.h"
#include "parts/window/sys_picture.h"

namespace {

constexpr int kSystemMenuMode = 13;
// The turn pair has five pages and rests on the middle one, so that both
// buttons are always there: page 1 turns one way, page 3 the other.
constexpr int kTurnPages = 5, kTurnRest = 2, kTurnBack = 1, kTurnOn = 3;
// The indexed system pictures of the two buttons.
constexpr int kOkPicture = 4, kNextPicture = 3;

}  // namespace

CCommonSelectHeroin::CCommonSelectHeroin(CGameCallBack* game) : CCommonGeneral(game) {
  modeNumber_ = kMode;
  g_currentModeNumber = kMode;
  const bool hasList = LoadSetup("SelectHeroin", 512) == 1;
  ReadMustAllPrintFlag();
  GetValueInt(&heroinMax_, "heroinPrintMax");
  heroinMax_ = std::clamp(heroinMax_, 0, kSlots);
  // Each name defaults to the one before it; the same name is looked up
  // (and, when unknown, reported) once.
  const char* lastName = nullptr;
  int lastNumber = -1;
  auto lookUp = [&](const char* name) {
    if (!name || !hasList) return -1;
    if (lastName && std::strcmp(name, lastName) == 0) return lastNumber;
    lastName = name;
    lastNumber = game_->GetVarNumber(name);
    return lastNumber;
  };
  const char* name = nullptr;  // no heroine without a first name
  for (int h = 0; h < heroinMax_; ++h) {
    char key[32];
    std::snprintf(key, sizeof key, "heroinVarName%d", h + 1);
    GetValueString(&name, key);
    heroinVar_[h] = lookUp(name);
  }
  GetValueString(&name, "nextButtonVarName");
  nextVar_ = lookUp(name);
  GetValueString(&name, "returnVarName");
  returnVar_ = lookUp(name);
  bool shared = returnVar_ != -1 && returnVar_ == nextVar_;
  for (int h = 0; h < heroinMax_; ++h) shared = shared || (returnVar_ != -1 && heroinVar_[h] == returnVar_);
  if (shared)
    HostDebugOutput("SelectHeroin: the return variable is also a heroine's or the next button's variable; "
                    "a choice overwrites it\n");
  GetValueInt(&okFlag_, "okButtonFlag");
  GetValueInt(&nextFlag_, "nextButtonFlag");
  GetValueInt(&ownBuffers_, "createBufferFlag");
  GetValueInt(&minTurn_, "minTurnNumber");
  GetValueInt(&carousel_.turnFrame, "turnFrame");
  carousel_.turnFrame = std::max(carousel_.turnFrame, 1);
  GetValueInt(&carousel_.deltaAngle, "deltaAngle");
  GetValueInt(&carousel_.circleX, "circleX");
  GetValueInt(&carousel_.circleY, "circleY");
  GetValueInt(&carousel_.percent1, "percent1");
  GetValueInt(&carousel_.percent2, "percent2");
  GetValueString(&backgroundName_, "filenameBG");
  GetValueString(&plateName_, "filenamePlate");
  GetValueInt(&plateX_, "plateX");
  GetValueInt(&plateY_, "plateY");

  heroinList_ = std::make_unique<CNameList>(256);
  heroinList_->LoadFile("qoz\\heroin.xtx");
  if (ownBuffers_)
    for (int k = 0; k < heroinMax_; ++k) own_[k] = NewEmptyPicture();
  plate_ = NewEmptyPicture();
  if (okFlag_) {
    ok_ = std::make_unique<CCommonButton>(setupList_, "ok", nullptr);
    ok_->picture = GetSystemPicture(kOkPicture);
  }
  if (nextFlag_) {
    next_ = std::make_unique<CCommonButton>(setupList_, "next", nullptr);
    next_->picture = GetSystemPicture(kNextPicture);
  }
  ReadQuickButtonSetup();
  ReadFreeButtonSetup();
  ReadEnterExitSetup();
  CreateUpDownButton();
  if (!upDown_ && upDownButtonType_ == 0) {
    turnPair_ = std::make_unique<CPageUpDown>(setupList_, nullptr);
    upPicture_ = NewEmptyPicture();
    downPicture_ = NewEmptyPicture();
    turnPair_->buttons[0]->picture = upPicture_.get();
    turnPair_->buttons[1]->picture = downPicture_.get();
    ownUpDown_ = upDown_ = turnPair_.get();
  }
}

CCommonSelectHeroin::~CCommonSelectHeroin() { Release(); }

void CCommonSelectHeroin::Release() {
  if (upDown_ == ownUpDown_) upDown_ = nullptr;
  ownUpDown_ = nullptr;
  turnPair_.reset();
  upPicture_.reset();
  downPicture_.reset();
  ok_.reset();
  next_.reset();
  plate_.reset();
  for (auto& p : own_) p.reset();
  heroinList_.reset();
  shown_.clear();
  CCommonGeneral::Release();
}

CPicture* CCommonSelectHeroin::Slot(int k) const {
  if (k < 0 || k >= kSlots) return nullptr;
  if (ownBuffers_) return own_[k].get();
  // Layer pictures 6..15, then 2 and 3.
  return game_->GetEffectPicture(k < 10 ? k + 6 : k - 8);
}

bool CCommonSelectHeroin::CanTurn() const {
  const int n = ShownCount();
  return n >= 1 && n >= minTurn_;
}

int CCommonSelectHeroin::Init() {
  game_->RestoreFrameTime();
  nextShown_ = next_ && nextVar_ != -1 ? game_->GetVar(nextVar_) != 0 : next_ != nullptr;
  shown_.clear();
  for (int h = 0; h < heroinMax_; ++h) {
    if (heroinVar_[h] == -1) continue;
    const int v = game_->GetVar(heroinVar_[h]);
    if (v >= 1) shown_.push_back({h, v - 1, false});
  }
  if (upDown_) {
    LoadUpDownPictures();
    upDown_->pageCount = kTurnPages;
    upDown_->SetPage(kTurnRest);
  }
  const int m = std::max(heroinMax_, 1);
  for (int k = 0; k < ShownCount(); ++k) {
    CPicture* slot = Slot(k);
    if (!slot) continue;
    // A variant beyond the list has no picture.
    const int64_t word = int64_t{shown_[static_cast<size_t>(k)].variant} * m + shown_[static_cast<size_t>(k)].heroine;
    const char* picture = word < heroinList_->Count() ? heroinList_->GetName(static_cast<int>(word)) : nullptr;
    shown_[static_cast<size_t>(k)].drawn = picture && picture[0];
    if (shown_[static_cast<size_t>(k)].drawn) {
      const std::string path = std::string("ta\\") + picture;
      slot->LoadDWQ(path.c_str(), 0);
    }
  }
  if (plateName_) LoadSysPicture(plate_.get(), plateName_);
  if (!backScriptFlag_ && commonPicture_ && backgroundName_) LoadSysPicture(commonPicture_, backgroundName_);
  if (ok_ && ok_->fileName) LoadSysPicture(ok_->picture, ok_->fileName);
  if (next_ && next_->fileName) LoadSysPicture(next_->picture, next_->fileName);
  front_ = 0;
  for (int i = 0; i < ShownCount(); ++i)
    if (shown_[static_cast<size_t>(i)].heroine == game_->LastFrontHeroine()) {
      front_ = i;
      break;
    }
  direction_ = counter_ = 0;
  decided_ = false;
  if (upDown_) upDown_->Init();
  if (ok_) ok_->Init();
  if (next_) next_->Init();
  return 0;
}

int CCommonSelectHeroin::Leave(int value) {
  if (returnVar_ != -1) game_->SetVar(returnVar_, value);
  decided_ = true;
  return ChangeMode(-1);
}

int CCommonSelectHeroin::Calcu() {
  const int n = ShownCount();
  // 1. A turn runs for its frames; at its end the next entry is at the front.
  if (direction_ != 0) {
    if (++counter_ < carousel_.turnFrame) return -1;
    front_ = n > 0 ? ((front_ + direction_) % n + n) % n : 0;
    if (n > 0) game_->SetLastFrontHeroine(shown_[static_cast<size_t>(front_)].heroine);
    direction_ = counter_ = 0;
    if (upDown_) upDown_->Init();
  }
  // 2. The free buttons: the system menu only.
  const int free = game_->CheckFreeButtons();
  if (free != PartCode::kNone) {
    if (DecodeButtonResult(free) == 0) {
      game_->SnapshotState();
      game_->SetSaveModeNumber(kMode);
      game_->MakeThumbnail();
      game_->SetModeParam(kSystemMenuMode, kMode);
      return kSystemMenuMode;
    }
    if (PartCode::IsPressRunning(free)) return -1;
  }
  // 3. The turn buttons.
  if (CanTurn() && upDown_ && upDown_->enabled) {
    const int code = upDown_->CalcuIfEnabled(input_);
    const int page = DecodeButtonResult(code);
    if (page == kTurnBack || page == kTurnOn) {
      direction_ = page == kTurnBack ? 1 : -1;
      counter_ = 0;
      upDown_->SetPage(kTurnRest);
      return -1;
    }
    if (page >= 0) upDown_->SetPage(kTurnRest);
    if (PartCode::IsPressRunning(code)) return -1;
  }
  // 4. The heroine at the front.
  if (n > 0 && ok_ && DecodeButtonResult(ok_->Calcu(input_)) >= 0)
    return Leave(shown_[static_cast<size_t>(front_)].heroine + 1);
  // 5. On without a heroine.
  if (nextShown_ && next_ && DecodeButtonResult(next_->Calcu(input_)) >= 0) return Leave(1);
  // 6. Short-cut keys.
  const int next = game_->ShortCutKeys(kMode);
  if (next != -1) return ChangeMode(next);
  return -1;
}

CarouselPlace CCommonSelectHeroin::PlaceOf(int i) const {
  return CarouselPlaceOf(carousel_, ShownCount(), front_, i, counter_, direction_);
}

void CCommonSelectHeroin::PrintCarousel() {
  const int n = ShownCount();
  std::vector<CarouselPlace> places;
  for (int i = 0; i < n; ++i) places.push_back(PlaceOf(i));
  for (int i : CarouselDrawOrder(places)) {
    CPicture* picture = Slot(i);
    if (!picture || !shown_[static_cast<size_t>(i)].drawn) continue;
    const CarouselPlace& p = places[static_cast<size_t>(i)];
    if (p.percent >= 100) {
      picture->Blt(p.dx, p.dy, 0, 0, picture->width, picture->height, 1);
      continue;
    }
    // Translucent pictures keep their transparent parts, cut to the screen.
    int x = p.dx, y = p.dy, sx = 0, sy = 0, w = picture->width, h = picture->height;
    if (x < 0) {
      sx = -x;
      w += x;
      x = 0;
    }
    if (y < 0) {
      sy = -y;
      h += y;
      y = 0;
    }
    w = std::min<int64_t>(w, int64_t{ScreenWidth} - x);
    h = std::min<int64_t>(h, int64_t{ScreenHeight} - y);
    if (w > 0 && h > 0) picture->TransLucentBlt2(x, y, sx, sy, w, h, p.percent);
  }
}

int CCommonSelectHeroin::Print() {
  SetFullRedraw();
  PrintBackground();
  if (ShownCount() > 0) PrintCarousel();
  if (plateName_ && plate_) plate_->Put(plateX_, plateY_, 1);
  if (CanTurn() && upDown_) upDown_->Print();
  if (direction_ == 0) {
    if (ok_ && ShownCount() > 0) ok_->Print();
    if (next_ && nextShown_) next_->Print();
  }
  game_->RequestFloatingButtons();
  return 0;
}

void CCommonSelectHeroin::PrintForEnterScreen() { Print(); }

void CCommonSelectHeroin::AfterExitFade() {
  if (decided_) game_->SetScriptRunFlag(1);
}

void CCommonSelectHeroin::ExitDone() { AfterExitFade(); }
