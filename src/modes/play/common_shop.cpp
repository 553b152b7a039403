/*
 * Shows the shop's items as a paged grid and sells the opened one for game points. Init loads the
 * seen bits and the points, and BuildEntryList turns the items of the chosen type into entries,
 * which the slots and open_ index into. Calcu has two states: with open_ at -1 it steps paging and
 * slots, otherwise the ok and cancel buttons of the opened item. Closing an item or changing the
 * type rebuilds the entries, so open_ must be cleared along with them.
 */
#include "modes/play/common_shop.h"

#include <algorithm>
#include <cstdio>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/graphics/system_picture_list.h"
#include "core/game_call_back.h"
#include "host/host_text.h"
#include "parts/buttons/common_button.h"
#include "parts/part_code.h"
#include "parts/part_math.h"
#include "parts/status/status_keys.h"
#include "parts/window/sys_picture.h"

namespace {

constexpr int kShopMode = 48;
// The indexed system pictures of "ok" and "cancel"; the type buttons follow.
constexpr int kOkPicture = 3, kCancelPicture = 4, kTypePictureBase = 5;

const CItemGridScreen::Names kNames = {"shop", "shopitemType", kTypePictureBase, "ta_noshopitem",
                                       "ta_shopitem_plate", "ta_shopitem_cursor"};

bool NoVariable(const std::string& name) { return name.empty() || name[0] == '@'; }

// Called from the initializer list, because list_ needs the flag when it is built; the base part
// it reads through already exists by then. Without the setting the flag is 1.
int AngouFlag(CCommonGeneral& screen) {
  int flag = 1;
  screen.GetValueInt(&flag, "angouFlag");
  return flag;
}

}  // namespace

CCommonShop::CCommonShop(CGameCallBack* game)
    : CItemGridScreen(game, kShopMode, kNames), list_(AngouFlag(*this) != 0) {
  GetValueInt(&canSelectLimit_, "canSelectLimit");
  GetValueInt(&canSelectNoPoint_, "canSelectNoPoint");
  GetValueString(&notAppearName_, "notAppearName");
  const char* pointName = SjisLiteral("ゲーム内ポイント");
  GetValueString(&pointName, "pointVarName");
  GetValueInt(&newMark_, "newMarkPrintFlag");
  GetValueInt(&newMarkX_, "newMarkPrintX");
  GetValueInt(&newMarkY_, "newMarkPrintY");
  GetValueInt(&soldOutMark_, "soldOutPrintFlag");
  GetValueInt(&soldOutX_, "soldoutPrintX");
  GetValueInt(&soldOutY_, "soldoutPrintY");
  GetValueInt(&pointX_, "gamePointPrintX");
  GetValueInt(&pointY_, "gamePointPrintY");
  GetValueInt(&priceX_, "pricePointPrintX");
  GetValueInt(&priceY_, "pricePointPrintY");
  CSystemPictureList* pictures = game_->SystemPictures();
  const char* name = nullptr;
  if (pictures && GetValueString(&name, "filenameNewMark")) newMarkPicture_ = pictures->LoadSystemPicture(name);
  name = nullptr;
  if (pictures && GetValueString(&name, "filenameSoldOut")) soldOutPicture_ = pictures->LoadSystemPicture(name);
  pointFont_.LoadSetup(setupList_, "gamePoint");
  priceFont_.LoadSetup(setupList_, "pricePoint");
  ReadGrid();
  ok_ = std::make_unique<CCommonButton>(setupList_, "ok", nullptr);
  cancel_ = std::make_unique<CCommonButton>(setupList_, "cancel", nullptr);
  ok_->picture = GetSystemPicture(kOkPicture);
  cancel_->picture = GetSystemPicture(kCancelPicture);
  cancel_->cancel = 1;

  // Rounds up, so a last group that is only partly filled still gets a variable. -1 marks a group
  // without one, and Init takes its items as seen.
  seenVars_.assign(static_cast<size_t>((list_.Count() + kSeenGroup - 1) / kSeenGroup), -1);
  seen_.assign(static_cast<size_t>(list_.Count()), 1);
  if (!HasList()) return;
  for (size_t g = 0; g < seenVars_.size(); ++g) {
    char key[32];
    std::snprintf(key, sizeof key, "appearVar%d", static_cast<int>(g) + 1);
    const char* var = nullptr;
    if (GetValueString(&var, key)) seenVars_[g] = game_->GetVarNumber(var);
  }
  pointVar_ = game_->GetVarNumber(pointName);
  for (auto& it : list_.items) {
    it.appearVar = VarOf(it.appearVarName);
    it.countVar = VarOf(it.countVarName);
  }
}

CCommonShop::~CCommonShop() { Release(); }

void CCommonShop::Release() {
  ok_.reset();
  cancel_.reset();
  ReleaseGrid();
  ReleasePlay();
  CCommonGeneral::Release();
}

int CCommonShop::VarOf(const std::string& name) {
  return NoVariable(name) ? -1 : game_->GetVarNumber(name.c_str());
}

bool CCommonShop::Seen(int item) const {
  return item >= 0 && item < static_cast<int>(seen_.size()) && seen_[static_cast<size_t>(item)];
}

// An item without a count variable or with a limit of 0 or less never sells out; with a limit of 3
// it does at a count of 3. e.count dates from the last BuildEntryList.
bool CCommonShop::SoldOut(const Entry& e) const {
  const CShopItemList::Item& it = list_.items[static_cast<size_t>(e.item)];
  return it.countVar != -1 && it.limit > 0 && e.count >= it.limit;
}

// An item without an appear variable, or with a value of 0 or less, stays in the list but cannot
// be selected. points_ must be current before the call: at a price of 500 and 300 points, an item
// is selectable only if canSelectNoPoint_ is set.
void CCommonShop::BuildEntryList() {
  entries_.clear();
  for (int i = 0; i < list_.Count(); ++i) {
    const CShopItemList::Item& it = list_.items[static_cast<size_t>(i)];
    if (!TypeHolds(type_, it.kind)) continue;
    Entry e;
    e.item = i;
    e.appear = it.appearVar == -1 ? 0 : game_->GetVar(it.appearVar);
    e.count = it.countVar == -1 ? 0 : game_->GetVar(it.countVar);
    e.selectable = e.appear > 0 && (!SoldOut(e) || canSelectLimit_) && (canSelectNoPoint_ || it.price <= points_);
    entries_.push_back(e);
  }
  SetPages();
}

std::string CCommonShop::PlateName(const Entry& e) const {
  if (e.appear <= 0) return noItemName_ ? noItemName_ : "";
  return list_.items[static_cast<size_t>(e.item)].picture;
}

int CCommonShop::Init() {
  LoadBackground();
  type_ = 0;
  open_ = -1;
  for (int i = 0; i < list_.Count(); ++i) {
    const int var = seenVars_[static_cast<size_t>(i / kSeenGroup)];
    // Item i owns bit i % kSeenGroup of variable i / kSeenGroup, so the group size must not exceed
    // the 32 bits of the value.
    seen_[static_cast<size_t>(i)] = var == -1 || (static_cast<uint32_t>(game_->GetVar(var)) >> (i % kSeenGroup)) & 1u;
  }
  points_ = pointVar_ == -1 ? 0 : game_->GetVar(pointVar_);
  BuildEntryList();
  SelectType(type_);
  ReloadPictures();
  LoadFramePicture();
  for (CCommonButton* b : {ok_.get(), cancel_.get()}) {
    b->Init();
    if (b->fileName) LoadSysPicture(b->picture, b->fileName);
  }
  pointed_ = -1;
  return 0;
}

// Sets one bit and keeps the others of the group. seen_ is not touched, so the new mark goes only
// after the next Init.
void CCommonShop::MarkSeen(int item) {
  const int var = seenVars_[static_cast<size_t>(item / kSeenGroup)];
  if (var == -1) return;
  const uint32_t bits = static_cast<uint32_t>(game_->GetVar(var)) | (1u << (item % kSeenGroup));
  game_->SetVar(var, static_cast<int>(bits));
}

// Checks limit and points again before writing anything. The points are read afresh from their
// variable and stop at 0: 500 less a price of 120 leaves 380. points_ is updated too, for the
// rebuild in Close.
void CCommonShop::Buy(const Entry& e) {
  const CShopItemList::Item& it = list_.items[static_cast<size_t>(e.item)];
  if (SoldOut(e) || points_ < it.price) return;
  if (it.countVar != -1) game_->SetVar(it.countVar, PartSum(game_->GetVar(it.countVar), 1));
  if (pointVar_ != -1) {
    points_ = PartInt(std::max<int64_t>(int64_t{game_->GetVar(pointVar_)} - it.price, 0));
    game_->SetVar(pointVar_, points_);
  }
}

void CCommonShop::Close() {
  open_ = -1;
  BuildEntryList();
  // The type buttons keep showing the type whose items are listed.
  SelectType(type_);
  ReloadPictures();
}

int CCommonShop::Calcu() {
  bool choose = true;
  if (open_ < 0) {
    const int k = StepBackAndPage();
    // Leaving the shop raises no restore request.
    if (k == 0) return Leave(false);
    if (k > 0) LoadPlates();
  } else {
    // Both buttons are stepped in each frame before either result is used; if both decide
    // together, cancel wins.
    const int c = cancel_->Calcu(input_);
    const int o = ok_->Calcu(input_);
    DecodeButtonResult(c);
    DecodeButtonResult(o);
    if (PartCode::IsKind(c, PartCode::kDecided)) {
      Close();
      choose = false;
    } else if (PartCode::IsKind(o, PartCode::kDecided)) {
      Buy(entries_[static_cast<size_t>(open_)]);
      Close();
      choose = false;
    }
  }
  // The click that closed the item must not go on to open the slot beneath it, so the frame ends
  // here.
  if (!choose) return -1;
  if (open_ < 0) {
    const int slot = HitSlot();
    const Entry* e = SlotEntry(slot);
    pointed_ = e && e->selectable ? slot : -1;
    if (pointed_ >= 0 && Clicked()) {
      // The index runs across pages: page 2 with 8 slots per page and slot 3 gives 19.
      open_ = page_ * SlotsPerPage() + pointed_;
      MarkSeen(e->item);
      const CShopItemList::Item& it = list_.items[static_cast<size_t>(e->item)];
      // An item may be opened though it cannot be bought, through canSelectLimit_ or
      // canSelectNoPoint_, so ok has its own test.
      ok_->enabled = !SoldOut(*e) && points_ >= it.price ? 1 : 0;
      ok_->Init();
      cancel_->Init();
    }
  }
  const int t = StepTypes();
  // The type buttons work with an item open too; changing the type then drops it without a
  // purchase.
  if (t >= 0) {
    open_ = -1;
    type_ = t;
    BuildEntryList();
    SelectType(t);
    ReloadPictures();
  }
  return -1;
}

int CCommonShop::Print() {
  SetFullRedraw();
  PrintBackground();
  PrintTypeButtons();
  if (open_ < 0) PrintPageButtons();
  if (layout_.lowCursor) PrintCursor(pointed_);
  std::vector<const char*> names;
  for (int s = 0; s < SlotsPerPage(); ++s) {
    const Entry* e = SlotEntry(s);
    // An empty slot gets a null name, an item that has not appeared the substitute name. The
    // pointers lead into list_, which stays unchanged while they are used.
    names.push_back(!e ? nullptr : e->appear > 0 ? list_.items[static_cast<size_t>(e->item)].name.c_str() : notAppearName_);
  }
  PrintPlates(names);
  if (layout_.namePrint)
    for (int s = 0; s < SlotsPerPage(); ++s) {
      const Entry* e = SlotEntry(s);
      if (!e) continue;
      const int x = SlotX(s), y = SlotY(s);
      priceFont_.Print(PartSum(x, priceX_), PartSum(y, priceY_), list_.items[static_cast<size_t>(e->item)].price);
      if (newMark_ && newMarkPicture_ && !Seen(e->item)) newMarkPicture_->Put(PartSum(x, newMarkX_), PartSum(y, newMarkY_), 1);
      if (soldOutMark_ && soldOutPicture_ && SoldOut(*e))
        soldOutPicture_->Put(PartSum(x, soldOutX_), PartSum(y, soldOutY_), 1);
    }
  if (!layout_.lowCursor) PrintCursor(pointed_);
  if (open_ >= 0 && open_ < static_cast<int>(entries_.size())) {
    PrintOpen(&list_.items[static_cast<size_t>(entries_[static_cast<size_t>(open_)].item)].lines);
    ok_->Print();
    cancel_->Print();
  }
  pointFont_.Print(pointX_, pointY_, points_);
  return 0;
}

void CCommonShop::PrintForEnterScreen() { Print(); }
