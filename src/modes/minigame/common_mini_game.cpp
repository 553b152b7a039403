#include "modes/minigame/common_mini_game.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/graphics/all_graphics.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/graphics/screen_filters.h"
#include "base/graphics/system_picture_list.h"
#include "base/input/mouse_status.h"
#include "base/lists/setup_list.h"
#include "base/tables/cg_list.h"
#include "core/game_call_back.h"
#include "effects/effect_control.h"
#include "modes/minigame/all_mini_game.h"
#include "modes/minigame/mini_game_setup.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/common_button_group.h"
#include "parts/floating_layer_back.h"
#include "parts/part_code.h"
#include "parts/window/sys_picture.h"
#include "saves/common_system_file.h"

namespace {

constexpr int kMiniGameMode = 40;

}  // namespace

CCommonMiniGame::CCommonMiniGame(CGameCallBack* game) : CCommonGeneral(game) {
  modeNumber_ = kMiniGameMode;
  g_currentModeNumber = kMiniGameMode;
  hasList_ = LoadSetup("miniGame", 1024) == 1;
  const CSetupList list(setupList_);
  GetValueInt(&sabunOk_, "sabunOkFlag");
  GetValueInt(&allOk_, "allOkFlag");
  GetValueInt(&areaButtonMode_, "areaButtonMode");
  GetValueString(&noPictureName_, "noCGFileName");
  GetValueString(&congraName_, "congraFileName");
  congraPicture_ = NewEmptyPicture();
  // A game without mini-games is not told that the picture is missing.
  if (!hasList_ || !LoadSysPicture(congraPicture_.get(), congraName_)) congraPicture_->Resize(128, 32);
  congra_.Start(ScreenWidth, ScreenHeight);

  games_ = std::make_unique<CAllMiniGame>(input_);
  ReadMiniGameSounds(list, sounds_);
  if (hasList_) {
    ReadMiniGameKinds(list, games_.get(), [this](const char* name) -> CPicture* {
      CSystemPictureList* pictures = game_->SystemPictures();
      return pictures ? pictures->LoadSystemPicture(name) : nullptr;
    });
  }
  CreateMiniGames(list, games_.get());

  exit_ = std::make_unique<CCommonButton>(setupList_, "exit", nullptr);
  exit_->picture = GetSystemPicture(0);
  int added = 0;
  GetValueInt(&added, "addMiniGame");
  if (hasList_)
    areas_ = ReadMiniGameAreas(list, added, exit_->x, exit_->y,
                               [this](const char* name) { return game_->GetVarNumber(name); });
  for (size_t i = 0; i < areas_.size(); ++i)
    if (!areas_[i].scenes.empty()) {
      char line[96];
      std::snprintf(line, sizeof line, "miniGame: the scene pairs of area %d are kept, not applied",
                    static_cast<int>(i) + 1);
      game_->DebugLog(line);
    }
  exitBack_ = std::make_unique<CFloatingLayerBack>();
  exitBack_->GetBuffer(0, std::max(exit_->sizeX, 1), std::max(exit_->sizeY, 1));
  if (areaButtonMode_ != 0 && !areas_.empty()) {
    const int n = static_cast<int>(areas_.size());
    areaButtons_ = std::make_unique<CCommonButtonGroup>(setupList_, n, nullptr, "minigameButton", nullptr);
    // Past system picture 199 there is no picture: those buttons draw nothing.
    for (int k = 0; k < n; ++k)
      if (CCommonButton* b = areaButtons_->Button(k)) b->picture = k + 1 < 200 ? GetSystemPicture(k + 1) : nullptr;
  }
  ReadFadeSetup();
  ReadBGMSetup();
}

CCommonMiniGame::~CCommonMiniGame() { ReleaseMiniGame(); }

void CCommonMiniGame::ReleaseMiniGame() {
  areaButtons_.reset();
  exitBack_.reset();
  exit_.reset();
  games_.reset();
  congraPicture_.reset();
}

const MiniGameArea* CCommonMiniGame::CurrentArea() const {
  return gameIndex_ >= 0 && gameIndex_ < static_cast<int>(areas_.size()) ? &areas_[static_cast<size_t>(gameIndex_)]
                                                                          : nullptr;
}

// Without a valid area there is no game to play, only the exit button.
CMiniGameBase* CCommonMiniGame::CurrentGame() const { return CurrentArea() ? games_->Game(gameIndex_) : nullptr; }

bool CCommonMiniGame::Live(const MiniGameArea& a) const { return a.checkVar < 0 || game_->GetVar(a.checkVar) != 0; }

int CCommonMiniGame::HitAreaButton(int mode) {
  if (areaMode_ == -1 || !mouse_) return -1;
  const int64_t x = mouse_->x, y = mouse_->y;
  for (size_t i = 0; i < areas_.size(); ++i) {
    const MiniGameArea& a = areas_[i];
    if (a.ownerMode != mode || !Live(a)) continue;
    if (x - a.checkX >= 0 && x - a.checkX < a.checkWidth && y - a.checkY >= 0 && y - a.checkY < a.checkHeight)
      return static_cast<int>(i);
  }
  return -1;
}

void CCommonMiniGame::SetAreaButtonMode(int mode) {
  areaMode_ = mode;
  if (mode == -1 || !areaButtons_) return;
  for (size_t i = 0; i < areas_.size(); ++i) {
    CCommonButton* b = areaButtons_->Button(static_cast<int>(i));
    if (!b) continue;
    const bool on = areas_[i].ownerMode == mode && Live(areas_[i]);
    b->visible = b->enabled = on ? 1 : 0;
    if (on && b->picture && b->fileName) LoadSysPicture(b->picture, b->fileName);
  }
  areaButtons_->Init();
}

int CCommonMiniGame::CheckArea(int mode, int* chosen, int* hover) {
  if (areaButtonMode_ == 0) {
    const int i = HitAreaButton(mode);
    if (i < 0) return 0;
    *hover = 1;
    if (!mouse_ || !mouse_->trig[kMouseLeft]) return 0;
    *chosen = i;
    return 1;
  }
  if (areaMode_ == -1 || !areaButtons_) return 0;
  const int code = areaButtons_->CalcuIfEnabled(input_);
  if (code == -1) return 0;
  const uint32_t c = static_cast<uint32_t>(code);
  const int sound = static_cast<int>(c >> 8 & 0x7F);
  if ((c & 0x8000u) && sound > 0) game_->PlaySystemSe(sound - 1, 0);
  if (!(c & 0x80u)) return 0;
  *chosen = static_cast<int>(c & 0x7F);
  return 1;
}

void CCommonMiniGame::PrintAreaButtons() {
  if (areaButtons_ && areaMode_ != -1) areaButtons_->Print();
}

const CCommonButtonGroup* CCommonMiniGame::LiveAreaButtons() const {
  return areaButtons_ && areaMode_ != -1 ? areaButtons_.get() : nullptr;
}

void CCommonMiniGame::ChoosePuzzlePictures() {
  CEffectControl* effects = game_->EffectControl();
  CPicture* p0 = effects ? effects->GetLayerPicture(0) : nullptr;
  CPicture* p1 = effects ? effects->GetLayerPicture(1) : nullptr;
  CCgList* cg = game_->CgList();
  CCommonSystemFile* file = game_->SystemFile();
  std::vector<int> candidates;
  for (int r = 0; cg && r < cg->GetRowCount(); ++r) {
    for (int e = 0; e < cg->GetColumnCount(r); ++e) {
      if (!file || !file->CheckCGFlag(r, e)) continue;
      const char* entry = cg->GetName(r, e, 0);
      const char* name = cg->GetName(r, e, 1);
      if (IsPuzzleCandidate(entry, name, sabunOk_ != 0, allOk_ != 0)) candidates.push_back(r * 100000 + e);
    }
  }
  auto load = [&](CPicture* p, const char* name) {
    if (p && name) p->LoadDWQ(PuzzlePicturePath(name).c_str(), 0);
  };
  if (candidates.empty()) {
    load(p0, noPictureName_);
    load(p1, noPictureName_);
  } else {
    int first = 0, second = 0;
    PickPuzzlePictures(static_cast<int>(candidates.size()), &first, &second);
    for (auto [p, pick] : {std::pair{p0, first}, std::pair{p1, second}}) {
      const int code = candidates[static_cast<size_t>(pick)];
      load(p, cg->GetName(code / 100000, code % 100000, 1));
    }
  }
  if (candidates.size() < 2 && p1) {
    // A plain picture in place of the second; its name is forgotten so that
    // a later load by name reads its file again.
    p1->Resize(ScreenWidth, ScreenHeight);
    if (g_pFillScreen) g_pFillScreen->Apply(0, 64, 128);
    p1->GetScreen();
  }
}

void CCommonMiniGame::ShowIntroPage() {
  const MiniGameArea* a = CurrentArea();
  if (a && page_ < static_cast<int>(a->pages.size()) && a->pages[static_cast<size_t>(page_)] && commonPicture_)
    LoadSysPicture(commonPicture_, a->pages[static_cast<size_t>(page_)]);
  SetFullRedraw();
}

int CCommonMiniGame::Init() {
  resultGiven_ = 0;
  gameIndex_ = game_->GetMiniGameIndex();
  const MiniGameArea* a = CurrentArea();
  exitX_ = a ? a->exitX : exit_->x;
  exitY_ = a ? a->exitY : exit_->y;
  congra_.Start(ScreenWidth, ScreenHeight);
  ChoosePuzzlePictures();
  if (exit_->picture && exit_->fileName) LoadSysPicture(exit_->picture, exit_->fileName);
  exit_->Init();
  exit_->x = exitX_;
  exit_->y = exitY_;
  CEffectControl* effects = game_->EffectControl();
  CAllMiniGame& t = *games_;
  t.pictureA = effects ? effects->GetLayerPicture(0) : nullptr;
  t.pictureB = effects ? effects->GetLayerPicture(1) : nullptr;
  t.pictureC = effects ? effects->GetLayerPicture(2) : nullptr;
  t.screenPicture = commonPicture_;
  t.screenPicture2 = commonPicture2_;
  t.current = gameIndex_;
  t.soundRequest = kMiniGameSoundNone;
  if (CMiniGameBase* g = CurrentGame()) {
    g->input = t.input;
    g->keyStatus = t.keyStatus;
    g->mouseStatus = t.mouseStatus;
    g->pictureA = t.pictureA;
    g->pictureB = t.pictureB;
    g->pictureC = t.pictureC;
    g->screenPicture = t.screenPicture;
    g->screenPicture2 = t.screenPicture2;
    g->clear = g->endFlag = 0;
    g->Init();
  }
  page_ = 0;
  if (a && !a->pages.empty()) ShowIntroPage();
  return -1;
}

int CCommonMiniGame::Calcu() {
  const MiniGameArea* a = CurrentArea();
  const int pages = a ? static_cast<int>(a->pages.size()) : 0;
  if (page_ < pages) {
    if (mouse_ && mouse_->trig[kMouseLeft]) {
      ++page_;
      if (page_ < pages) {
        ShowIntroPage();
      } else {
        SetFullRedraw();
      }
    }
    return -1;
  }
  if (DecodeButtonResult(exit_->Calcu(input_)) == 0) return ChangeMode(GetParam());
  CAllMiniGame& t = *games_;
  t.soundRequest = kMiniGameSoundNone;
  CMiniGameBase* g = CurrentGame();
  if (g && g->Calcu() != -1) return ChangeMode(GetParam());
  if (g && g->IsClear()) {
    congra_.Move(ScreenWidth, ScreenHeight, congraPicture_->width, congraPicture_->height);
    if (!resultGiven_ && a) {
      resultGiven_ = 1;
      if (a->resultVar >= 0 && a->resultType >= 1 && a->resultType <= 3)
        game_->SetVar(a->resultVar, MiniGameResult(a->resultType, game_->GetVar(a->resultVar), gameIndex_));
    }
    if (a)
      if (CCommonSystemFile* file = game_->SystemFile())
        for (const auto& [row, entry] : a->pictures)
          if (row > 0 && entry > 0) file->SetCGFlag(row - 1, entry - 1);
  }
  if (g) g->GetEndFlag();
  const int r = t.soundRequest;
  if (r >= 0 && r < 16 && sounds_[r] > 0) game_->PlaySystemSe(sounds_[r] - 1, 0);
  return -1;
}

int CCommonMiniGame::Print() {
  const MiniGameArea* a = CurrentArea();
  if (a && page_ < static_cast<int>(a->pages.size())) {
    if (IsFullUpdate() && commonPicture_) commonPicture_->Put(0, 0, 0);
    return -1;
  }
  exitBack_->RestoreBack(0);
  CMiniGameBase* g = CurrentGame();
  if (g) {
    g->Print();
    if (g->IsClear()) congraPicture_->Put(congra_.x, congra_.y, 1);
    g->GetEndFlag();
  }
  // The screen under the exit button, put back at the start of the next
  // frame, so a game only redraws what it changed.
  if (exitBack_->SaveBack(0, exit_->x, exit_->y)) exitBack_->SetSaved(0, exit_->x, exit_->y);
  exit_->Print();
  return -1;
}
