#include "modes/extras/common_select_zukan.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/input/mouse_status.h"
#include "core/game_call_back.h"
#include "core/mode_names.h"
#include "effects/effect_control.h"
#include "parts/anime_picture.h"
#include "parts/buttons/common_button.h"
#include "parts/part_math.h"
#include "parts/window/sys_picture.h"

namespace {

constexpr int kEntriesPerWord = 30;
// The entry count sizes the seen words: a thousand words are more than
// any game's variable list holds.
constexpr int kMaxEntries = kEntriesPerWord * 1000;
// "図鑑見たフラグ", "図鑑番号"
constexpr const char* kSeenVar = "\x90\x7d\x8a\xd3\x8c\xa9\x82\xbd\x83\x74\x83\x89\x83\x4f";
constexpr const char* kReturnVar = "\x90\x7d\x8a\xd3\x94\xd4\x8d\x86";
constexpr int kExtrasMenu = 15;

}  // namespace

CCommonSelectZukan::CCommonSelectZukan(CGameCallBack* game) : CPlayScreen(game, kMode, "selectzukan") {
  GetValueString(&sheetName_, "filenameSeat");
  GetValueInt(&grid_.printX, "zukanPrintX");
  GetValueInt(&grid_.printY, "zukanPrintY");
  GetValueInt(&grid_.sizeX, "zukanSizeX");
  GetValueInt(&grid_.sizeY, "zukanSizeY");
  grid_.nextX = grid_.sizeX;
  grid_.nextY = grid_.sizeY;
  GetValueInt(&grid_.nextX, "zukanNextX");
  GetValueInt(&grid_.nextY, "zukanNextY");
  GetValueInt(&grid_.columns, "zukanNumberX");
  GetValueInt(&grid_.rows, "zukanNumberY");
  GetValueInt(&entries_, "zukanNumber");
  entries_ = std::clamp(entries_, 0, kMaxEntries);
  // Steps become divisors of the hit test and the drawing.
  grid_.nextX = std::max(grid_.nextX, 1);
  grid_.nextY = std::max(grid_.nextY, 1);

  const int words = (entries_ + kEntriesPerWord - 1) / kEntriesPerWord;
  vars_.assign(static_cast<size_t>(words), -1);
  words_.assign(static_cast<size_t>(words), 0);
  // A game without the screen's list looks up no names, so it is shown no
  // "var not found" boxes for a screen it does not have.
  if (HasList()) {
    const char* first = kSeenVar;
    GetValueString(&first, "appearVarName");
    char key[64];
    for (int k = 1; k <= words; ++k) {
      const char* name = k == 1 ? first : kSeenVar;
      std::snprintf(key, sizeof key, "appearVarName%d", k);
      GetValueString(&name, key);
      vars_[static_cast<size_t>(k - 1)] = game_->GetVarNumber(name);
    }
    const char* ret = kReturnVar;
    GetValueString(&ret, "returnVarName");
    returnVar_ = game_->GetVarNumber(ret);
  }
  const char* cursor = nullptr;
  if (GetValueString(&cursor, "zukanCursor") && cursor) {
    cursor_ = std::make_unique<CAnimePicture>();
    cursor_->LoadSetup(cursor, setupList_);
  }
  sheet_ = NewEmptyPicture();

  exitSpecialMode_ = kExtrasMenu;
  ReadCommonSetup();
  int special = 1;
  GetValueInt(&special, "createExitScreenFlagSpecial");
  createExitScreenSpecial_ = special;
  game_->RegisterModeFunction(kMode, "zukanon", 0);
}

CCommonSelectZukan::~CCommonSelectZukan() = default;

bool CCommonSelectZukan::Seen(int i) const {
  if (i < 0 || i >= entries_) return false;
  const int w = i / kEntriesPerWord;
  return (words_[static_cast<size_t>(w)] >> (i % kEntriesPerWord) & 1) != 0;
}

int CCommonSelectZukan::HitCell(int x, int y) const {
  return grid_.Hit(x, y, entries_, [this](int i) { return Seen(i); });
}

int CCommonSelectZukan::Function(int, int count, int* args) {
  if (count < 1 || !args) return 0;
  int word = 0, bit = 0;
  // An entry past the book's count is no entry, though its word may exist.
  if (args[0] > entries_ || !ZukanBit(args[0], WordCount(), &word, &bit)) return 0;
  const int v = vars_[static_cast<size_t>(word)];
  if (v < 0) return 0;
  const int value = game_->GetVar(v) | 1 << bit;
  game_->SetVar(v, value);
  return 0;
}

void CCommonSelectZukan::CallFromScript(int count, int* args) {
  // The script is the opener now, not a menu of an earlier visit.
  SetParam(0);
  CPlayScreen::CallFromScript(count, args);
}

// The story's state comes back only when a script opened the book: a visit
// from a menu took no snapshot, and an older one would bring back layers
// of a story that is no longer on screen.
int CCommonSelectZukan::LeaveBook() {
  if (OpenedByScript()) return Leave(true);
  const int opener = GetParam();
  return ChangeMode(opener >= 1 && opener < kModeCount && opener != kMode ? opener : kExtrasMenu);
}

void CCommonSelectZukan::SetReturnVar(int value) {
  if (returnVar_ >= 0) game_->SetVar(returnVar_, value);
}

void CCommonSelectZukan::PreInit() {
  shown_ = -1;
  SetReturnVar(0);
  game_->RestartBackScript();
}

int CCommonSelectZukan::Init() {
  if (sheetName_) LoadSysPicture(sheet_.get(), sheetName_);
  const bool usable = sheet_->loaded && sheet_->PixelsUsable();
  sheetColumns_ = usable ? sheet_->width / std::max(grid_.sizeX, 1) : 0;
  sheetRows_ = usable ? sheet_->height / std::max(grid_.sizeY, 1) : 0;
  for (size_t w = 0; w < vars_.size(); ++w) words_[w] = vars_[w] >= 0 ? game_->GetVar(vars_[w]) : 0;
  LoadBackground();
  ResetBackButton();
  if (cursor_) cursor_->count = 0;
  under_ = previous_ = -1;
  return -1;
}

// The entry's number goes to the back script, which draws the entry over a
// copy of the grid without the floating parts.
void CCommonSelectZukan::HandToBackScript() {
  game_->EraseFloatingParts();
  if (CEffectControl* fx = game_->EffectControl())
    if (uint32_t* work = fx->GetWorkScreen())
      if (ScreenPixels)
        std::memcpy(work, ScreenPixels, static_cast<size_t>(ScreenWidth) * static_cast<size_t>(ScreenHeight) * 4);
  game_->RestartBackScript();
  game_->StepBackScript(1);
}

int CCommonSelectZukan::Calcu() {
  if (shown_ >= 0) {
    if (mouse_ && (mouse_->trig[kMouseLeft] || mouse_->trig[kMouseRight] || mouse_->trig[kMouseMiddle])) {
      shown_ = -1;
      under_ = -1;
      SetReturnVar(0);
      game_->RestartBackScript();
      game_->StepBackScript(1);
    }
    return -1;
  }
  if (StepBackButton()) return LeaveBook();
  previous_ = under_;
  under_ = mouse_ ? HitCell(mouse_->x, mouse_->y) : -1;
  if (under_ >= 0 && previous_ < 0 && cursor_) cursor_->count = 0;
  if (under_ >= 0 && mouse_ && mouse_->trig[kMouseLeft]) {
    if (backButton_) backButton_->Init();
    shown_ = under_;
    SetReturnVar(shown_ + 1);
    HandToBackScript();
  }
  return -1;
}

int CCommonSelectZukan::Print() {
  SetFullRedraw();
  PrintBackground();
  if (shown_ >= 0) return 0;
  // Without a sheet there is nothing to cut cells from.
  if (sheetColumns_ >= 1 && grid_.sizeX >= 1 && grid_.sizeY >= 1) {
    const int columns = std::max(grid_.columns, 1);
    for (int i = 0; i < entries_; ++i) {
      if (!Seen(i)) continue;
      const long long sx = static_cast<long long>(i % sheetColumns_) * grid_.sizeX;
      const long long sy = static_cast<long long>(i / sheetColumns_) * grid_.sizeY;
      const long long dx = static_cast<long long>(i % columns) * grid_.nextX + grid_.printX;
      const long long dy = static_cast<long long>(i / columns) * grid_.nextY + grid_.printY;
      if (sy >= sheet_->height || dy > ScreenHeight || dx > ScreenWidth) continue;
      sheet_->Blt(static_cast<int>(dx), static_cast<int>(dy), static_cast<int>(sx), static_cast<int>(sy), grid_.sizeX,
                  grid_.sizeY, 1);
    }
  }
  if (under_ >= 0 && cursor_) {
    const int columns = std::max(grid_.columns, 1);
    cursor_->Print(PartInt(int64_t{under_ % columns} * grid_.nextX + grid_.printX),
                   PartInt(int64_t{under_ / columns} * grid_.nextY + grid_.printY));
    cursor_->Advance(1);
  }
  PrintBackButton();
  return 0;
}
