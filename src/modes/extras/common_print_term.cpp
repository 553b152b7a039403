/*
 * Reads the glossary's settings and page size once, and the term file on first entry; after that
 * each entry and each change of type filters the terms into shown_, the list that is paged, drawn
 * and hit-tested. Rows are places on the current page and become records only through RowTerm,
 * while the selection, the unlocked and read flags and the description go by the record's own
 * number. Calcu handles the back and page buttons first, then the pointer, then the type buttons,
 * and Print draws from the state they leave. The flags are asked of the system file whenever they
 * are needed and not kept here.
 */
#include "modes/extras/common_print_term.h"

#include <algorithm>
#include <cstdio>

#include "base/graphics/all_geo.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/graphics/system_picture_list.h"
#include "base/input/mouse_status.h"
#include "base/lists/name_list.h"
#include "base/lists/setting_range.h"
#include "base/text/my_font.h"
#include "base/text/text_drawer.h"
#include "core/game_call_back.h"
#include "parts/anime_picture.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/multi_state_button.h"
#include "parts/window/sys_picture.h"
#include "saves/common_system_file.h"

namespace {

// "？？？" in Shift-JIS.
constexpr const char kLockedName[] = "\x81\x48\x81\x48\x81\x48";
// Type values one type may list; more come only from broken settings.
constexpr int kMaxTypeValues = 256;
// Rows a page may hold; more come only from broken settings.
constexpr int kMaxPerPage = 1024;
// The name sits inside its row.
constexpr int kNameInsetX = 8, kNameInsetY = 12;

}  // namespace

CCommonPrintTerm::CCommonPrintTerm(CGameCallBack* game) : CPlayScreen(game, kMode, "PrintTerm") {
  printer_ = game_->GetTextDrawer();
  ReadKeys();
  ReadCommonSetup();
  CreatePagePair();
}

CCommonPrintTerm::~CCommonPrintTerm() = default;

void CCommonPrintTerm::ReadKeys() {
  // Type button i draws with system picture 3 + i, and those stop at 199.
  int typeCount = 1;
  GetValueInt(&typeCount, "termTypeNumber");
  typeCount = std::clamp(typeCount, 1, kSystemPictureCount - kFirstTypePicture);
  types_.resize(static_cast<size_t>(typeCount));
  for (int t = 1; t <= typeCount; ++t) {
    char key[64];
    int count = 1;
    std::snprintf(key, sizeof key, "termTypeDataNumber%d", t);
    GetValueInt(&count, key);
    for (int j = 1; j <= std::clamp(count, 0, kMaxTypeValues); ++j) {
      // The default is the type's own number, so without any data keys type 2 lists just {2}. A
      // count of 0 leaves the type's list empty.
      int value = t;
      std::snprintf(key, sizeof key, "termTypeData%d_%d", t, j);
      GetValueInt(&value, key);
      types_[static_cast<size_t>(t - 1)].push_back(value);
    }
  }
  // With a single type there is nothing to choose and typeButtons_ stays null, which is why its
  // users test it first.
  if (typeCount >= 2)
    typeButtons_ = std::make_unique<CCommonRadioButtonGroup>(setupList_, "termType", nullptr, typeCount);

  // The divisor of the page count.
  GetValueInt(&perPage_, "termPerPage");
  perPage_ = std::clamp(perPage_, 1, kMaxPerPage);

  int markOn = 0;
  const char* mark = nullptr;
  GetValueInt(&markOn, "createNewMark");
  GetValueString(&mark, "newMark");
  GetValueInt(&markDeltaX_, "newMarkPrintDeltaX");
  GetValueInt(&markDeltaY_, "newMarkPrintDeltaY");
  // Added to a row's place when the mark is drawn.
  ClampPlaces(&markDeltaX_, &markDeltaY_);
  // Without both the switch and a name newMark_ stays null, and ShowsNewMark then answers false
  // for every row.
  if (markOn && mark) {
    newMark_ = std::make_unique<CAnimePicture>();
    newMark_->LoadSetup(mark, setupList_);
  }
}

// Init calls this only while termsLoaded_ is false, so later entries reuse the list. terms_ keeps
// its order from then on: filtering writes to shown_, because LoadDescription uses term numbers as
// positions in terms_.
void CCommonPrintTerm::LoadTerms() {
  CNameList list(1000);
  list.LoadFile("spt\\termList.xtx");
  terms_ = ReadTermList(list);
  termsLoaded_ = true;
}

// The range is tested before the flag is looked up, so a number outside 0 to 1023 counts as
// locked, as does any term when there is no system file.
bool CCommonPrintTerm::Unlocked(int term) const {
  const CCommonSystemFile* sys = game_->SystemFile();
  return sys && term >= 0 && term < kTermFlags && sys->CheckTermFlag(term);
}

bool CCommonPrintTerm::Read(int term) const {
  const CCommonSystemFile* sys = game_->SystemFile();
  return sys && term >= 0 && term < kTermFlags && sys->CheckTermReadFlag(term);
}

// With 10 rows a page, row 3 of page_ 2 is shown_[23]. Null past the end of the list is what stops
// the row loops on a partly filled last page. The pointer leads into shown_ and must not be kept
// across FilterTerms, which replaces that vector.
const TermRecord* CCommonPrintTerm::RowTerm(int row) const {
  if (row < 0 || row >= perPage_) return nullptr;
  const int64_t at = static_cast<int64_t>(page_) * perPage_ + row;
  return at < static_cast<int64_t>(shown_.size()) ? &shown_[static_cast<size_t>(at)] : nullptr;
}

bool CCommonPrintTerm::ShowsNewMark(int row) const {
  const TermRecord* t = RowTerm(row);
  return t && newMark_ && newMark_->picture && newMark_->picture->PixelsUsable() && Unlocked(t->number) &&
         !Read(t->number);
}

// Rounds up: 21 terms at 10 a page give (21 + 9) / 10 = 3 pages. An empty list still counts as one
// page, so that pageCount_ - 1 remains a valid upper bound for page_.
void CCommonPrintTerm::SetPages() {
  page_ = 0;
  pageCount_ = static_cast<int>(
      std::max<int64_t>(1, (static_cast<int64_t>(shown_.size()) + perPage_ - 1) / perPage_));
}

void CCommonPrintTerm::FilterTerms() {
  // The leading :: picks the free function; the plain name would find this member instead. type_
  // must already be a valid index into types_, which Init ensures by clamping and Calcu by its
  // range test.
  shown_ = ::FilterTerms(terms_, types_[static_cast<size_t>(type_)]);
  SetPages();
}

// loaded_ follows the selection even when no term matches it, so the same number is not tried
// twice. Turning the page drops selected_ to -1 without coming here: the old description stays in
// memory, DescriptionLines hides it, and a click on the same term shows it again without reading
// the file.
void CCommonPrintTerm::LoadDescription() {
  if (selected_ == loaded_) return;
  description_.reset();
  loaded_ = selected_;
  // Term numbers are positions in the term list.
  if (selected_ < 0 || selected_ >= static_cast<int>(terms_.size())) return;
  char path[300];
  std::snprintf(path, sizeof path, "qoz\\term\\%s.xtx", terms_[static_cast<size_t>(selected_)].description.c_str());
  description_ = std::make_unique<CNameList>();
  description_->LoadFile(path);
}

std::vector<const char*> CCommonPrintTerm::DescriptionLines() const {
  std::vector<const char*> out;
  if (!description_ || selected_ < 0 || selected_ != loaded_) return out;
  // Null names are left out, so the lines after one move up instead of leaving a gap.
  for (int k = 0; k < description_->Count(); ++k)
    if (const char* w = description_->GetName(k)) out.push_back(w);
  return out;
}

void CCommonPrintTerm::ReloadPictures() {
  if (typeButtons_)
    for (int i = 0; i < typeButtons_->count; ++i) {
      // Both looks share the picture; it holds the look the radio shows.
      CPicture* p = GetSystemPicture(kFirstTypePicture + i);
      CCommonRadioButton* r = typeButtons_->Radio(i);
      const CCommonButton* shown = r ? r->Current() : nullptr;
      if (p && shown && shown->fileName) LoadSysPicture(p, shown->fileName);
      typeButtons_->SetPicture(p, i);
    }
  LoadPagePictures();
  ResetBackButton();
}

// Rows are 50 apart but 40 high, so a point in the 10 pixels between two rows hits neither. Point
// (140, 255) misses row 0, as dy is 55, and hits row 1 with dx 10 and dy 5. The 64-bit differences
// cannot overflow for extreme coordinates.
int CCommonPrintTerm::HitRow(int x, int y) const {
  for (int i = 0; i < perPage_ && RowTerm(i); ++i) {
    const int64_t dx = int64_t{x} - kRowX - int64_t{kRowStepX} * i, dy = int64_t{y} - kRowY - int64_t{kRowStepY} * i;
    if (dx >= 0 && dx < kRowW && dy >= 0 && dy < kRowH) return i;
  }
  return -1;
}

int CCommonPrintTerm::Init() {
  backgroundShown_ = !backScriptFlag_ && BackgroundName() && commonPicture_ &&
                     LoadSysPicture(commonPicture_, BackgroundName()) != 0;
  if (!termsLoaded_) LoadTerms();
  // The type must be in range before FilterTerms indexes with it, and the filter must run before
  // SetPagePair, which needs the new page count. SetSelect comes before ReloadPictures because the
  // latter loads the look each radio currently shows.
  type_ = std::clamp(type_, 0, TypeCount() - 1);
  FilterTerms();
  selected_ = -1;
  pointed_ = -1;
  if (typeButtons_) typeButtons_->SetSelect(type_);
  ReloadPictures();
  SetPagePair(pageCount_);
  if (newMark_) newMark_->count = 0;
  return -1;
}

// Locked terms are inert: a click on one neither opens nor marks it.
void CCommonPrintTerm::ClickRow(int row) {
  const TermRecord* t = RowTerm(row);
  if (!t || !Unlocked(t->number)) return;
  selected_ = t->number;
  // The flag is written only on the first opening; the new mark goes with the next Print, since
  // ShowsNewMark asks Read again.
  if (!Read(selected_))
    if (CCommonSystemFile* sys = game_->SystemFile()) sys->SetTermReadFlag(selected_, 1);
  LoadDescription();
}

int CCommonPrintTerm::Calcu() {
  if (newMark_) newMark_->Advance(1);
  // 0 means back, a positive result is the page number counted from 1, so 3 becomes page_ 2, and a
  // negative one changes nothing. Pages turn before the pointer is tested, so that HitRow sees the
  // rows of the new page.
  const int k = StepBackAndPages();
  if (k == 0) return Leave(true);
  if (k > 0) {
    // The page comes from the code: the page pair has moved already.
    selected_ = -1;
    page_ = std::clamp(k - 1, 0, pageCount_ - 1);
    SetPagePairPage(page_);
  }
  pointed_ = mouse_ ? HitRow(mouse_->x, mouse_->y) : -1;
  // pointed_ is 0 or more only when mouse_ exists, so no second null test is needed here.
  if (pointed_ >= 0 && mouse_->trig[kMouseLeft]) ClickRow(pointed_);
  if (typeButtons_) {
    const int b = DecodeButtonResult(typeButtons_->Calcu(input_));
    // Only a valid index into types_ may become type_. The new filter goes back to page 0, and the
    // page pair has to be given the new page count.
    if (b >= 0 && b < TypeCount()) {
      selected_ = -1;
      type_ = b;
      FilterTerms();
      SetPagePair(pageCount_);
      typeButtons_->SetSelect(b);
      ReloadPictures();
    }
  }
  return -1;
}

void CCommonPrintTerm::PrintText(int x, int y, const char* text) {
  if (!printer_ || !text || !*text) return;
  if (CMyFont* font = game_->GetFont()) font->SetFontSize(kFontSize);
  printer_->PrintColor(x, y, text, kFontSize, -1, -1, -1, 1, -1, -1);
}

// Row 2 has its corner at (160, 300) and its name at (168, 312). The translucent boxes go over the
// name, the pointer's last, so it also tints the selected row and the mark. A locked row returns
// before any of them and shows no highlight.
void CCommonPrintTerm::PrintRow(int row) {
  const TermRecord* t = RowTerm(row);
  if (!t) return;
  const int x = kRowX + kRowStepX * row, y = kRowY + kRowStepY * row;
  if (!Unlocked(t->number)) {
    PrintText(x + kNameInsetX, y + kNameInsetY, kLockedName);
    return;
  }
  PrintText(x + kNameInsetX, y + kNameInsetY, t->name.c_str());
  if (t->number == selected_) TransBoxFill(x, y, kRowW, kRowH, 220, 92, 164, 50);
  if (ShowsNewMark(row)) newMark_->Print(x + markDeltaX_, y + markDeltaY_);
  if (row == pointed_) TransBoxFill(x, y, kRowW, kRowH, 120, 192, 64, 50);
}

int CCommonPrintTerm::Print() {
  SetFullRedraw();
  // Without a background of its own the screen picture still holds the
  // last screen's: the rows go on black instead.
  if (backgroundShown_ || (backScriptFlag_ && game_->IsBackScriptActive())) {
    PrintBackground();
  } else {
    BoxFill(0, 0, ScreenWidth, ScreenHeight, 0, 0, 0);
  }
  if (typeButtons_) typeButtons_->Print();
  PrintPagePair();
  for (int i = 0; i < perPage_ && RowTerm(i); ++i) PrintRow(i);
  const std::vector<const char*> lines = DescriptionLines();
  for (size_t k = 0; k < lines.size(); ++k)
    PrintText(kLineX, kLineY + kLineStep * static_cast<int>(k), lines[k]);
  return 0;
}
