#include "modes/select/common_select_object.h"

#include <algorithm>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/input/mouse_status.h"
#include "base/input/window_fit.h"
#include "core/game_call_back.h"
#include "core/mode_frame_state.h"
#include "host/host_text.h"
#include "host/host_window.h"
#include "modes/select/select_object_setup.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/common_button_group.h"
#include "parts/part_code.h"
#include "parts/part_math.h"
#include "parts/window/sys_picture.h"

namespace {

constexpr int kSystemMenuMode = 13, kConfigMode = 12, kBackLogMode = 7;
constexpr int kInputDelay = 3;

// The member a decided group code stands for. The code carries only seven
// bits of the index; the group's held member is the whole one.
int DecidedMember(const CCommonButtonGroup& group, int decoded) {
  if (decoded < 0) return -1;
  const int held = group.HeldIndex();
  return held >= 0 ? held : decoded;
}

}  // namespace

CCommonSelectObject::CCommonSelectObject(CGameCallBack* game) : CCommonGeneral(game) {
  modeNumber_ = kMode;
  g_currentModeNumber = kMode;
  const bool hasList = LoadSetup("SelectObject", 512) == 1;
  ReadMustAllPrintFlag();
  GetValueInt(&typeMax_, "selectObjectMax");
  // An unknown type becomes type 1, which the table must hold.
  typeMax_ = std::clamp(typeMax_, 1, 65535);
  types_.resize(static_cast<size_t>(typeMax_) + 1);
  auto var = [&](const char* key, const char* absent) {
    const char* name = absent;
    GetValueString(&name, key);
    return name && hasList ? game_->GetVarNumber(name) : -1;
  };
  typeVar_ = var("objectTypeVarName", nullptr);
  const int onButtonVar = var("onButtonVarName", nullptr);
  resultVar_ = var("resultVarName", SjisLiteral("汎用選択番号"));
  resultAddVar_ = var("resultAddVarName", SjisLiteral("汎用追加選択番号"));
  GetValueInt(&backLogOk_, "backLogOk");
  if (backLogOk_) game_->SetBacklogAllowed(kMode, 1);
  GetValueInt(&addPrintX_, "addPrintX");
  GetValueInt(&addPrintY_, "addPrintY");
  GetValueString(&backgroundName_, "filenameBG");
  preview_.ReadSetup(*this, onButtonVar, false);
  ReadKeyMoveSetup();
  ReadQuickButtonSetup();
  ReadFreeButtonSetup();
  ReadDateLayerSetup();
  ReadAnimeLayerSetup();
  ReadEnterExitSetup();
}

CCommonSelectObject::~CCommonSelectObject() { Release(); }

void CCommonSelectObject::Release() {
  objects_.reset();
  adds_.reset();
  pictures_.clear();
  types_.clear();
  builtType_ = -1;
  objectCount_ = addCount_ = 0;
  CCommonGeneral::Release();
}

const CSelectObjectSetup* CCommonSelectObject::Setup(int type) const {
  return type >= 0 && type < static_cast<int>(types_.size()) ? types_[static_cast<size_t>(type)].get() : nullptr;
}

bool CCommonSelectObject::VarOn(int var) const { return var == -1 || game_->GetVar(var) != 0; }

bool CCommonSelectObject::Selectable(int object) const {
  return object >= 0 && object < objectCount_ && selectable_[static_cast<size_t>(object)];
}

int CCommonSelectObject::AddMapping(int object) const {
  return object >= 0 && object < objectCount_ ? addMapping_[static_cast<size_t>(object)] : 0;
}

void CCommonSelectObject::CallFromScript(int count, int* args) {
  if (count >= 1 && args && typeVar_ != -1) game_->SetVar(typeVar_, args[0]);
}

void CCommonSelectObject::BuildGroups(const CSelectObjectSetup& setup) {
  objects_.reset();
  adds_.reset();
  pictures_.clear();
  objectCount_ = setup.ObjectCount();
  addCount_ = setup.AddCount();
  objects_ = std::make_unique<CCommonButtonGroup>(setup.List(), objectCount_, nullptr, "object", nullptr);
  if (addCount_ > 0) adds_ = std::make_unique<CCommonButtonGroup>(setup.List(), addCount_, nullptr, "add", nullptr);
  // Every button draws from a picture of its own.
  for (CCommonButtonGroup* g : {objects_.get(), adds_.get()}) {
    if (!g) continue;
    for (int i = 0; i < g->Count(); ++i) {
      pictures_.push_back(NewEmptyPicture());
      g->Button(i)->picture = pictures_.back().get();
    }
  }
  selectable_.assign(static_cast<size_t>(objectCount_), 0);
  addMapping_.assign(static_cast<size_t>(objectCount_), 0);
}

void CCommonSelectObject::ApplyVariables(const CSelectObjectSetup& setup) {
  std::fill(addMapping_.begin(), addMapping_.end(), 0);
  for (int i = 0; i < addCount_; ++i) {
    CCommonButton* b = adds_->Button(i);
    const int var = setup.AddVar(i);
    const int v = var == -1 ? 0 : game_->GetVar(var);
    if (v < 1 || v > objectCount_) {
      b->visible = 0;
      continue;
    }
    addMapping_[static_cast<size_t>(v - 1)] = i + 1;
    const CCommonButton* object = objects_->Button(v - 1);
    b->x = PartInt(int64_t{object->x} + addPrintX_ + setup.AddPrintX());
    b->y = PartInt(int64_t{object->y} + addPrintY_ + setup.AddPrintY());
    b->visible = 1;
    b->enabled = VarOn(setup.AppearVar(v - 1)) ? 1 : 0;
  }
  for (int i = 0; i < objectCount_; ++i) {
    const bool appear = VarOn(setup.AppearVar(i));
    bool ok = appear && VarOn(setup.SelectOkVar(i));
    if (setup.AddOnly() && addMapping_[static_cast<size_t>(i)] == 0) ok = false;
    CCommonButton* b = objects_->Button(i);
    b->visible = appear ? 1 : 0;
    b->enabled = ok ? 1 : 0;
    selectable_[static_cast<size_t>(i)] = ok ? 1 : 0;
  }
}

int CCommonSelectObject::Init() {
  int type = typeVar_ == -1 ? 1 : game_->GetVar(typeVar_);
  if (type < 0 || type > typeMax_) type = 1;
  std::unique_ptr<CSelectObjectSetup>& slot = types_[static_cast<size_t>(type)];
  if (!slot) slot = std::make_unique<CSelectObjectSetup>(game_, type);
  if (type != builtType_ || !objects_) {
    BuildGroups(*slot);
    builtType_ = type;
  }
  const CSelectObjectSetup& setup = *slot;
  ApplyVariables(setup);
  inputDelay_ = kInputDelay;
  preview_.Enter(game_);
  if (!backScriptFlag_ && commonPicture_) {
    const char* bg = setup.Background() ? setup.Background() : backgroundName_;
    if (bg) LoadSysPicture(commonPicture_, bg);
  }
  game_->ResetFloatingList();
  for (CCommonButtonGroup* g : {objects_.get(), adds_.get()}) {
    if (!g) continue;
    for (int i = 0; i < g->Count(); ++i) {
      CCommonButton* b = g->Button(i);
      if (b->visible && b->picture && b->fileName) LoadSysPicture(b->picture, b->fileName);
    }
    g->Init();
  }
  chosen_ = -1;
  decided_ = false;
  // The key cursor stands one before the first object a key step may reach,
  // so that the first step reaches it.
  cursorIndex_ = objectCount_ - 1;
  if (keyMoveEnable_ && objectCount_ > 0) {
    for (int i = 0; i < objectCount_; ++i)
      if (Selectable(i)) {
        cursorIndex_ = (i + objectCount_ - 1) % objectCount_;
        break;
      }
  }
  return 0;
}

int CCommonSelectObject::HitObject(int x, int y, bool all) const {
  if (!objects_) return -1;
  for (int i = 0; i < objectCount_; ++i) {
    const CCommonButton* b = objects_->Button(i);
    if (!b->visible || (!all && !Selectable(i))) continue;
    if (b->CheckPoint(x, y)) return i;
  }
  return -1;
}

int CCommonSelectObject::OpenSub(int target) {
  decided_ = false;
  if (target != kSystemMenuMode) game_->SetModeParam(target, kMode);
  return ChangeMode(game_->OpenSubScreen(target, kMode));
}

int CCommonSelectObject::Choose(int object) {
  chosen_ = object;
  decided_ = true;
  return ChangeMode(-1);
}

int CCommonSelectObject::Calcu() {
  // 1. The free buttons: the system menu, the configuration, the backlog.
  const int free = game_->CheckFreeButtons();
  if (free != PartCode::kNone) {
    const int k = DecodeButtonResult(free);
    if (k == 0) return OpenSub(kSystemMenuMode);
    if (k == 1) return OpenSub(kConfigMode);
    if (k == 2) return OpenSub(kBackLogMode);
    if (PartCode::IsPressRunning(free)) return -1;
  }
  if (!objects_) return -1;
  // 2. The objects, once the input delay has run out.
  int code = PartCode::kNone;
  if (inputDelay_ > 0)
    --inputDelay_;
  else
    code = objects_->CalcuIfEnabled(input_);
  // 3. The pointed object.
  if (preview_.Wanted()) preview_.Point(game_, mouse_ ? HitObject(mouse_->x, mouse_->y, preview_.CountsUnchoosable()) : -1);
  // 4. A decided object.
  const int d = DecidedMember(*objects_, DecodeButtonResult(code));
  if (d >= 0 && d < objectCount_) return Choose(d);
  // 5. The add buttons: the delay counts down once more in this frame.
  if (inputDelay_ > 0) {
    --inputDelay_;
  } else if (adds_) {
    const int e = DecidedMember(*adds_, DecodeButtonResult(adds_->CalcuIfEnabled(input_)));
    if (e >= 0)
      for (int i = 0; i < objectCount_; ++i)
        if (addMapping_[static_cast<size_t>(i)] == e + 1) return Choose(i);
  }
  // 6. The wheel into the backlog.
  if (backLogOk_ && mouse_ && mouse_->wheel > 0 && game_->FrameState().backLogWheelBlock == 0)
    return OpenSub(kBackLogMode);
  // 7. Short-cut keys.
  const int next = game_->ShortCutKeys(kMode);
  if (next != -1) {
    decided_ = false;
    return ChangeMode(next);
  }
  return -1;
}

int CCommonSelectObject::Print() {
  SetFullRedraw();
  preview_.Show(game_);
  PrintBackground();
  PrintDateAndAnimeLayers(true);
  if (objects_) objects_->Print();
  if (adds_) adds_->Print();
  PrintDateAndAnimeLayers(false);
  game_->RequestFloatingButtons();
  return 0;
}

void CCommonSelectObject::PrintForEnterScreen() { Print(); }

void CCommonSelectObject::BeforeExitHook() { preview_.Leave(game_); }

void CCommonSelectObject::AfterExitFade() {
  if (!decided_) return;
  if (resultVar_ != -1) game_->SetVar(resultVar_, chosen_ + 1);
  if (resultAddVar_ != -1) game_->SetVar(resultAddVar_, AddMapping(chosen_));
  game_->SetScriptRunFlag(1);
}

void CCommonSelectObject::ExitClear() { BeforeExitHook(); }
void CCommonSelectObject::ExitDone() { AfterExitFade(); }

// --- the cursor keys -----------------------------------------------------------

int CCommonSelectObject::GetCursorAt(int x, int y) { return HitObject(x, y, keyMoveCannotSelectOk_ != 0); }

int CCommonSelectObject::MoveCursor(int step, int horizontal, int vertical) {
  const int d = step != 0 ? step : horizontal != 0 ? horizontal : vertical;
  if (d == 0 || objectCount_ < 1 || !objects_) return -1;
  int c = std::clamp(cursorIndex_, -1, objectCount_ - 1);
  for (int k = 0; k < objectCount_; ++k) {
    c = ((c + d) % objectCount_ + objectCount_) % objectCount_;
    if (objects_->Button(c)->visible && (Selectable(c) || keyMoveCannotSelectOk_)) {
      cursorIndex_ = c;
      return 0;
    }
  }
  return -1;
}

void CCommonSelectObject::MoveMouseTo(int item) {
  const CCommonButton* b = objects_ ? objects_->Button(item) : nullptr;
  if (b) WarpPointerTo(b->x + int64_t{b->sizeX} / 2, b->y + int64_t{b->sizeY} / 2);
}
