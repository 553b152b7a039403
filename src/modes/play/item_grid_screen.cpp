/*
 * Lays the current type's entries out as plates on pages, finds the plate under the pointer and
 * draws the plates, the cursor and the open item. ReadGrid has to run first, since it fixes the
 * number of slots and creates a picture for each. Once a derived screen has filled entries_,
 * SetPages works out the pages, and LoadPlates or ReloadPictures fetches the pictures. SlotEntry
 * ties a slot to its entry through page_, and loading, hit testing and drawing go through it to
 * pass over empty slots.
 */
#include "modes/play/item_grid_screen.h"

#include <algorithm>
#include <cstdio>

#include "base/graphics/all_geo.h"
#include "base/graphics/picture.h"
#include "base/graphics/system_picture_list.h"
#include "base/input/mouse_status.h"
#include "base/text/my_font.h"
#include "base/text/text_drawer.h"
#include "core/game_call_back.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/multi_state_button.h"
#include "parts/part_code.h"
#include "parts/part_math.h"
#include "parts/status/status_keys.h"
#include "parts/window/sys_picture.h"

namespace {

// Grid sides beyond this come only from broken settings; the product of
// the two stays far inside int.
constexpr int kMaxSide = 100;
// Caps the kinds read for one type, so a broken count cannot keep the key loop in ReadGrid
// running.
constexpr int kMaxKinds = 256;

}  // namespace

CItemGridScreen::CItemGridScreen(CGameCallBack* game, int mode, const Names& names)
    : CPlayScreen(game, mode, names.list), names_(names) {
  printer_ = game_->GetTextDrawer();
}

CItemGridScreen::~CItemGridScreen() { ReleaseGrid(); }

void CItemGridScreen::ReleaseGrid() {
  typeButtons_.reset();
  plates_.clear();
  cursorPicture_.reset();
}

void CItemGridScreen::ReadGrid() {
  Layout& l = layout_;
  noItemName_ = names_.noItem;
  frameName_ = names_.frame;
  cursorName_ = names_.cursor;
  GetValueString(&noItemName_, "filenameNoItem");
  GetValueString(&frameName_, "filenamePlate");
  GetValueInt(&l.lowCursor, "lowCursor");
  GetValueInt(&l.columns, "itemBlockX");
  GetValueInt(&l.rows, "itemBlockY");
  // Divisors of the slot number: at least one column and one row.
  l.columns = std::clamp(l.columns, 1, kMaxSide);
  l.rows = std::clamp(l.rows, 1, kMaxSide);
  GetValueInt(&l.x, "itemPrintX");
  GetValueInt(&l.y, "itemPrintY");
  GetValueInt(&l.sizeX, "itemSizeX");
  GetValueInt(&l.sizeY, "itemSizeY");
  // The step from plate to plate starts as the plate size just read, so plates touch unless the
  // next two keys set another step. These lines must stay between the size and step reads.
  l.nextX = l.sizeX;
  l.nextY = l.sizeY;
  GetValueInt(&l.nextX, "itemPrintNextX");
  GetValueInt(&l.nextY, "itemPrintNextY");
  GetValueInt(&l.namePrint, "itemNamePrintFlag");
  GetValueInt(&l.nameSize, "itemNameFontSize");
  GetValueInt(&l.nameX, "itemNamePrintX");
  GetValueInt(&l.nameY, "itemNamePrintY");
  GetValueRgb(l.nameColor, "itemNameFontColor");
  GetValueInt(&l.plateX, "platePrintX");
  GetValueInt(&l.plateY, "platePrintY");
  GetValueInt(&l.plateItemPrint, "plateItemPrintFlag");
  GetValueInt(&l.plateItemX, "plateItemPrintX");
  GetValueInt(&l.plateItemY, "plateItemPrintY");
  GetValueInt(&l.descX, "descPrintX");
  GetValueInt(&l.descY, "descPrintY");
  GetValueInt(&l.descNextX, "descPrintNextX");
  GetValueInt(&l.descNextY, "descPrintNextY");
  GetValueInt(&l.descSize, "descFontSize");
  GetValueRgb(l.descColor, "descColor");
  GetValueInt(&l.useCursorPic, "useCursorPic");
  GetValueString(&cursorName_, "filenameCursor");
  static const char* const kCursor[4] = {"cursorColorR", "cursorColorG", "cursorColorB", "cursorColorA"};
  for (int c = 0; c < 4; ++c) GetValueInt(&l.cursorColor[c], kCursor[c]);

  // Types and their kinds; the type buttons draw with the indexed system
  // pictures from the base number, which stop at 199.
  int typeCount = 1;
  GetValueInt(&typeCount, "itemTypeNumber");
  // std::clamp needs its upper bound to be no less than 1, so typePictureBase must stay below
  // kSystemPictureCount.
  typeCount = std::clamp(typeCount, 1, kSystemPictureCount - names_.typePictureBase);
  types_.resize(static_cast<size_t>(typeCount));
  for (int t = 0; t < typeCount; ++t) {
    char key[64];
    int kinds = 1;
    std::snprintf(key, sizeof key, "itemTypeDataNumber%d", t + 1);
    GetValueInt(&kinds, key);
    for (int k = 0; k < std::clamp(kinds, 0, kMaxKinds); ++k) {
      // A type's own number is the default kind: with no keys for it, type 3 holds just kind 3. A
      // count of 0 gives a type that holds no kind.
      int kind = t + 1;
      std::snprintf(key, sizeof key, "itemTypeData%d_%d", t + 1, k + 1);
      GetValueInt(&kind, key);
      types_[static_cast<size_t>(t)].push_back(kind);
    }
  }
  if (typeCount > 1)
    typeButtons_ = std::make_unique<CCommonRadioButtonGroup>(setupList_, names_.typePrefix, nullptr, typeCount);

  // One picture per slot, 4 * 3 = 12 with the default layout. PrintPlates indexes this vector by
  // slot, so columns and rows must not change afterwards.
  plates_.resize(static_cast<size_t>(SlotsPerPage()));
  for (auto& p : plates_) p = NewEmptyPicture();
  if (layout_.useCursorPic) cursorPicture_ = NewEmptyPicture();

  // The back button has to exist before CreatePagePair, which joins it with the page buttons.
  ReadCommonSetup();
  CreatePagePair();
}

bool CItemGridScreen::TypeHolds(int type, int kind) const {
  if (type < 0 || type >= TypeCount()) return false;
  const std::vector<int>& kinds = types_[static_cast<size_t>(type)];
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

const CItemGridScreen::Entry* CItemGridScreen::SlotEntry(int slot) const {
  if (slot < 0 || slot >= SlotsPerPage()) return nullptr;
  // Page 2 with 12 slots and slot 5 gives entry 29. The last page may be partly filled, so a slot
  // past the last entry gives null.
  const int64_t at = static_cast<int64_t>(page_) * SlotsPerPage() + slot;
  return at < static_cast<int64_t>(entries_.size()) ? &entries_[static_cast<size_t>(at)] : nullptr;
}

int CItemGridScreen::SlotX(int slot) const {
  // With the default layout, slot 5 is in column 5 % 4 = 1 and row 5 / 4 = 1, so its corner is at
  // 180, 160. The products are taken in 64 bits because the steps come from settings.
  return PartInt(layout_.x + static_cast<int64_t>(slot % layout_.columns) * layout_.nextX);
}

int CItemGridScreen::SlotY(int slot) const {
  return PartInt(layout_.y + static_cast<int64_t>((slot / layout_.columns) % layout_.rows) * layout_.nextY);
}

void CItemGridScreen::SetPages() {
  const int64_t slots = SlotsPerPage();
  // Rounds up: 13 entries on 12 slots give (13 + 11) / 12 = 2 pages. An empty list still counts as
  // one page, which keeps the clamp in StepBackAndPage valid.
  pageCount_ = static_cast<int>(std::max<int64_t>((static_cast<int64_t>(entries_.size()) + slots - 1) / slots, 1));
  page_ = 0;
  SetPagePair(pageCount_);
}

// Needed again whenever page_ or entries_ changes. Slots without an entry keep their former
// picture, which PrintPlates does not draw.
void CItemGridScreen::LoadPlates() {
  for (int s = 0; s < SlotsPerPage(); ++s)
    if (const Entry* e = SlotEntry(s)) LoadSysPicture(plates_[static_cast<size_t>(s)].get(), PlateName(*e).c_str());
}

void CItemGridScreen::ReloadPictures() {
  if (typeButtons_)
    for (int i = 0; i < typeButtons_->count; ++i) {
      CPicture* p = GetSystemPicture(names_.typePictureBase + i);
      CCommonRadioButton* r = typeButtons_->Radio(i);
      if (p && r && r->buttons[0]->fileName) LoadSysPicture(p, r->buttons[0]->fileName);
      typeButtons_->SetPicture(p, i);
    }
  LoadPlates();
  LoadPagePictures();
  ResetBackButton();
  if (cursorPicture_) LoadSysPicture(cursorPicture_.get(), cursorName_);
}

void CItemGridScreen::LoadFramePicture() {
  if (commonPicture2_) LoadSysPicture(commonPicture2_, frameName_);
}

int CItemGridScreen::StepBackAndPage() {
  const int k = StepBackAndPages();
  if (k > 0) {
    // The button code carries the page + 1, so k = 3 is page 2. The plates still hold the former
    // page's pictures until the caller runs LoadPlates.
    page_ = std::clamp(k - 1, 0, pageCount_ - 1);
    SetPagePairPage(page_);
  }
  return k;
}

int CItemGridScreen::StepTypes() {
  if (!typeButtons_) return -1;
  const int t = DecodeButtonResult(typeButtons_->Calcu(input_));
  // Reports the choice without touching type_ or entries_; the derived screen has to rebuild its
  // list.
  return t >= 0 && t < TypeCount() ? t : -1;
}

void CItemGridScreen::SelectType(int type) {
  if (typeButtons_) typeButtons_->SetSelect(type);
}

// The right and bottom edges are outside: a plate at 100 that is 80 wide covers 100 to 179. Where
// plates overlap the lowest slot wins, and a size of zero or less is never hit.
int CItemGridScreen::HitSlot() const {
  if (!mouse_) return -1;
  for (int s = 0; s < SlotsPerPage(); ++s) {
    if (!SlotEntry(s)) continue;
    const int64_t dx = static_cast<int64_t>(mouse_->x) - SlotX(s), dy = static_cast<int64_t>(mouse_->y) - SlotY(s);
    if (dx >= 0 && dy >= 0 && dx < layout_.sizeX && dy < layout_.sizeY) return s;
  }
  return -1;
}

bool CItemGridScreen::Clicked() const { return mouse_ && mouse_->GetButton(kMouseLeft); }

void CItemGridScreen::PrintCursor(int slot) {
  // Lets the -1 of HitSlot be passed straight in.
  if (slot < 0) return;
  if (layout_.useCursorPic) {
    if (cursorPicture_) cursorPicture_->Put(SlotX(slot), SlotY(slot), 1);
    return;
  }
  const int* c = layout_.cursorColor;
  TransBoxFill(SlotX(slot), SlotY(slot), layout_.sizeX, layout_.sizeY, c[0], c[1], c[2], c[3]);
}

void CItemGridScreen::PrintText(const char* text, int x, int y, int size, const int* color) {
  if (!text || !*text || !printer_) return;
  // The size is set on the game's font before each text, since names and descriptions may use
  // different sizes.
  if (CMyFont* font = game_->GetFont()) font->SetFontSize(size);
  printer_->PrintColor(x, y, text, size, color[0], color[1], color[2], 1, -1, -1);
}

// The names go by slot of the current page, not by entry index. A list shorter than the page
// leaves the later plates unnamed, and a null name is skipped by PrintText.
void CItemGridScreen::PrintPlates(const std::vector<const char*>& names) {
  for (int s = 0; s < SlotsPerPage(); ++s) {
    if (!SlotEntry(s)) continue;
    plates_[static_cast<size_t>(s)]->Put(SlotX(s), SlotY(s), 1);
    if (layout_.namePrint && static_cast<size_t>(s) < names.size())
      PrintText(names[static_cast<size_t>(s)], PartSum(SlotX(s), layout_.nameX), PartSum(SlotY(s), layout_.nameY),
                layout_.nameSize, layout_.nameColor);
  }
}

void CItemGridScreen::PrintOpen(const std::vector<std::string>* lines) {
  const Layout& l = layout_;
  if (commonPicture2_) commonPicture2_->Put(l.plateX, l.plateY, 1);
  // open_ is an index into entries_, so entry 17 on page 1 of 12 slots is slot 5. An entry on
  // another page falls outside the range below, and its plate is not drawn over the frame.
  const int slot = open_ - page_ * SlotsPerPage();
  if (l.plateItemPrint && slot >= 0 && slot < SlotsPerPage())
    plates_[static_cast<size_t>(slot)]->Put(PartSum(l.plateX, l.plateItemX), PartSum(l.plateY, l.plateItemY), 1);
  if (!lines) return;
  for (size_t j = 0; j < lines->size(); ++j) {
    const int64_t k = static_cast<int64_t>(j);
    // With the default layout the third line is at y = 150 + 30 + 2 * 30 = 240. An empty line
    // draws nothing but still counts in j, which leaves the gap.
    PrintText((*lines)[j].c_str(), PartInt(int64_t{l.plateX} + l.descX + k * l.descNextX),
              PartInt(int64_t{l.plateY} + l.descY + k * l.descNextY), l.descSize, l.descColor);
  }
}

void CItemGridScreen::PrintTypeButtons() {
  if (typeButtons_) typeButtons_->Print();
}

void CItemGridScreen::PrintPageButtons() { PrintPagePair(); }
