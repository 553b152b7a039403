/*
 * Shows the items of one type as pages of plates on the shared item grid. BuildEntryList filters
 * list_ by type and reads each item's variable as its state, and those entries feed the paging,
 * the plate names and the open description. An entry index holds only for the list it was taken
 * from, so Init and ChangeType drop open_ before they rebuild.
 */
#include "modes/play/common_print_item.h"

#include "base/graphics/screen_buffer.h"
#include "core/game_call_back.h"
#include "host/host_text.h"

namespace {

constexpr int kItemMode = 47;

const CItemGridScreen::Names kNames = {"PrintItem", "haveitemType", 3, "ta_noitem", "ta_haveitem_plate",
                                       "ta_haveitem_cursor"};

}  // namespace

CCommonPrintItem::CCommonPrintItem(CGameCallBack* game) : CItemGridScreen(game, kItemMode, kNames) {
  GetValueString(&suffix_, "suffix");
  ReadGrid();
  if (HasList())
    for (auto& it : list_.items)
      it.varNumber = game_->GetVarNumber(it.varName.empty() ? SjisLiteral("変数名エラー") : it.varName.c_str());
}

CCommonPrintItem::~CCommonPrintItem() { Release(); }

void CCommonPrintItem::Release() {
  ReleaseGrid();
  ReleasePlay();
  CCommonGeneral::Release();
}

void CCommonPrintItem::BuildEntryList() {
  entries_.clear();
  for (int i = 0; i < list_.Count(); ++i) {
    const CHaveItemList::Item& it = list_.items[static_cast<size_t>(i)];
    if (!TypeHolds(type_, it.kind)) continue;
    Entry e;
    e.item = i;
    // A variable number of -1 gives state 0, which shows as not owned and can't be opened.
    e.state = it.varNumber == -1 ? 0 : game_->GetVar(it.varNumber);
    entries_.push_back(e);
  }
  SetPages();
}

std::string CCommonPrintItem::PlateName(const Entry& e) const {
  if (e.state <= 0) return noItemName_ ? noItemName_ : "";
  const std::string& pic = list_.items[static_cast<size_t>(e.item)].picture;
  // With the default suffix, an item picture "ring" stays "ring" in state 1 and becomes "ring_2"
  // in state 2 or higher.
  return e.state == 1 ? pic : pic + (suffix_ ? suffix_ : "");
}

int CCommonPrintItem::Init() {
  LoadBackground();
  type_ = 0;
  open_ = -1;
  BuildEntryList();
  SelectType(0);
  ReloadPictures();
  LoadFramePicture();
  pointed_ = -1;
  return 0;
}

void CCommonPrintItem::ChangeType(int type) {
  open_ = -1;
  type_ = type;
  BuildEntryList();
  SelectType(type);
  ReloadPictures();
}

int CCommonPrintItem::Calcu() {
  const int k = StepBackAndPage();
  if (k == 0) {
    // Back closes an open description first; it leaves only when none is open.
    if (open_ < 0) return Leave(true);
    open_ = -1;
  } else if (k > 0) {
    open_ = -1;
    LoadPlates();
  }
  const int slot = HitSlot();
  if (open_ < 0) {
    const Entry* e = SlotEntry(slot);
    pointed_ = e && e->state >= 1 ? slot : -1;
    // pointed_ is a slot on the page, open_ an index over all entries: page_ 2 with 12 slots and
    // slot 5 gives 29.
    if (pointed_ >= 0 && Clicked()) open_ = page_ * SlotsPerPage() + pointed_;
  }
  // Comes last, so a type change also drops a description opened in this same step.
  const int t = StepTypes();
  if (t >= 0) ChangeType(t);
  return -1;
}

int CCommonPrintItem::Print() {
  SetFullRedraw();
  PrintBackground();
  PrintTypeButtons();
  PrintPageButtons();
  if (layout_.lowCursor) PrintCursor(pointed_);
  std::vector<const char*> names;
  for (int s = 0; s < SlotsPerPage(); ++s) {
    const Entry* e = SlotEntry(s);
    names.push_back(e ? list_.Name(e->item, e->state) : nullptr);
  }
  PrintPlates(names);
  if (!layout_.lowCursor) PrintCursor(pointed_);
  if (open_ >= 0 && open_ < static_cast<int>(entries_.size())) {
    const Entry& e = entries_[static_cast<size_t>(open_)];
    PrintOpen(list_.Lines(e.item, e.state));
  }
  return 0;
}

void CCommonPrintItem::PrintForEnterScreen() { Print(); }
