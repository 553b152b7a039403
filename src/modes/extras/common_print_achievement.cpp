#include "modes/extras/common_print_achievement.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "base/graphics/all_graphics.h"
#include "base/graphics/screen_buffer.h"
#include "base/graphics/screen_filters.h"
#include "core/game_call_back.h"
#include "saves/common_system_file.h"

namespace {

constexpr int kExtrasMenu = 15;
// More achievements than the list's cells could describe is a typing error,
// not a page: the count sizes an array.
constexpr int kMaxAchievements = 1024;
constexpr int kPercentDigits = 3;

// A place far off the screen stays off it, but leaves the number font room
// to step from digit to digit without leaving the int range.
int NumberPlace(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, -(1 << 24), 1 << 24)); }

}  // namespace

CCommonPrintAchievement::CCommonPrintAchievement(CGameCallBack* game) : CPlayScreen(game, kMode, "PrintAchievement") {
  int n = 0;
  GetValueInt(&n, "achievementNumber");
  n = std::clamp(n, 0, kMaxAchievements);
  items_.resize(static_cast<size_t>(n));
  char key[64];
  for (int k = 1; k <= n; ++k) {
    Achievement& a = items_[static_cast<size_t>(k - 1)];
    const char* type = nullptr;
    std::snprintf(key, sizeof key, "achievementType%d", k);
    if (GetValueString(&type, key)) a.type = AchievementTypeOf(type);
    std::snprintf(key, sizeof key, "achievementParamNumber%d", k);
    GetValueInt(&a.paramCount, key);
    a.paramCount = std::clamp(a.paramCount, 0, kAchievementParams);
    for (int j = 1; j <= kAchievementParams; ++j) {
      std::snprintf(key, sizeof key, "achievement%dParam%d", k, j);
      GetValueInt(&a.params[j - 1], key);
    }
    a.ok = std::make_unique<CAnimePicture>();
    a.notYet = std::make_unique<CAnimePicture>();
    // The pictures wait for the screen's first entry: a game starts
    // without loading what only this screen shows.
    std::snprintf(key, sizeof key, "achievement%dok", k);
    a.ok->ReadSetup(key, setupList_);
    std::snprintf(key, sizeof key, "achievement%dnot", k);
    a.notYet->ReadSetup(key, setupList_);
  }
  GetValueInt(&percentFlag_, "percentPrintFlag");
  GetValueInt(&percentX_, "percentPrintX");
  GetValueInt(&percentY_, "percentPrintY");
  if (percentFlag_) digits_.LoadSetup(setupList_, "suuji");
  ReadCommonSetup();
}

CCommonPrintAchievement::~CCommonPrintAchievement() = default;

void CCommonPrintAchievement::CallFromScript(int count, int* args) {
  // The script is the opener now, not a menu of an earlier visit.
  SetParam(0);
  CPlayScreen::CallFromScript(count, args);
}

void CCommonPrintAchievement::UpdateProgress() {
  CCommonSystemFile* sys = game_->SystemFile();
  const auto value = [sys](int i) { return sys ? sys->GetAchievementValue(i) : 0; };
  for (Achievement& a : items_)
    a.progress = UpdateAchievementProgress(a.progress, a.type, a.params, a.paramCount, value);
}

const CAnimePicture* CCommonPrintAchievement::Shown(int k) const {
  const Achievement& a = Item(k);
  return a.progress >= 100 ? a.ok.get() : a.notYet.get();
}

void CCommonPrintAchievement::LoadPictures() {
  if (picturesLoaded_) return;
  picturesLoaded_ = true;
  for (Achievement& a : items_) {
    a.ok->LoadPicture();
    a.notYet->LoadPicture();
  }
}

int CCommonPrintAchievement::Init() {
  LoadPictures();
  UpdateProgress();
  for (Achievement& a : items_) {
    a.ok->count = 0;
    a.notYet->count = 0;
  }
  ResetBackButton();
  // The screen's own ground, when the game names one; otherwise the black
  // fill stands behind the pictures rather than what the last screen left.
  LoadBackground();
  background_ = BackgroundName() != nullptr;
  return -1;
}

int CCommonPrintAchievement::Calcu() {
  for (Achievement& a : items_) {
    a.ok->Advance(1);
    a.notYet->Advance(1);
  }
  if (!StepBackButton()) return -1;
  // A script that opened the screen goes on after it; the extras menu is
  // the screen's home otherwise.
  return OpenedByScript() ? Leave(false) : ChangeMode(kExtrasMenu);
}

int CCommonPrintAchievement::Print() {
  LoadPictures();
  SetFullRedraw();
  if (g_pFillScreen) g_pFillScreen->Apply(0, 0, 0);
  if (background_ || backScriptFlag_) PrintBackground();
  for (Achievement& a : items_) {
    CAnimePicture* shown = a.progress >= 100 ? a.ok.get() : a.notYet.get();
    shown->Print(shown->x, shown->y);
    // The offset is added twice: the games' layouts are made for it.
    if (percentFlag_)
      digits_.Print(NumberPlace(shown->x + 2 * int64_t{percentX_}), NumberPlace(shown->y + 2 * int64_t{percentY_}),
                    a.progress, kPercentDigits);
  }
  PrintBackButton();
  return 0;
}
