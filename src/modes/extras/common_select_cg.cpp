/*
 * Groups the entries of each picture-list row into cells once, at construction, and on each entry
 * to the screen counts which of them the system file marks seen. The grid base steps and draws the
 * cells, asking the overrides here for their look, extras and pick. Cell numbers and entry numbers
 * differ: First and End of the row's CellTable turn a cell into its range of entries. The list's
 * current row and column carry the place between screens, read by Init and set by Open.
 */
#include "modes/extras/common_select_cg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/graphics/screen_buffer.h"
#include "base/tables/cg_list.h"
#include "base/tables/gallery_flags.h"
#include "core/game_call_back.h"
#include "saves/common_system_file.h"

namespace {

constexpr int kViewerMode = 23;
constexpr int kSlashCell = 11;
const CellTable kEmpty;

}  // namespace

// Accepts an optional '@', then an optional '!', before the '#'. "@!#12x30/" passes with a count
// of 30, while "#12x0/" fails on the count and "#5/" has no second number.
bool IsAnimationEntry(const char* text) {
  if (!text) return false;
  if (*text == '@') ++text;
  if (*text == '!') ++text;
  if (*text != '#') return false;
  ++text;
  while (*text >= '0' && *text <= '9') ++text;
  // The separator may be any character but these two; testing for the terminator here keeps the
  // step below from running past the end of the text.
  if (*text == '\0' || *text == '/') return false;
  ++text;
  int count = 0;
  // The limit keeps count at 999999 or less, so it cannot overflow. In "1234567/" the loop stops
  // after six digits, and the '7' then fails the test for '/'.
  for (; *text >= '0' && *text <= '9' && count < 100000; ++text) count = count * 10 + (*text - '0');
  return count > 0 && *text == '/';
}

CCommonSelectCG::CCommonSelectCG(CGameCallBack* game) : CThumbnailGrid(game, kMode, "SelectCG") {
  GetValueInt(&pianoFlag_, "cgPianoSoundFlag");
  ReadGridSetup("cg_bg", "cgbg_title", "ta_font_cg1");
  GetValueInt(&difference_, "differencePrintFlag");
  GetValueInt(&differenceByGet_, "differencePrintByGetFlag");
  int sizeX = 21, sizeY = 27;
  GetValueInt(&sizeX, "differenceFontSizeX");
  GetValueInt(&sizeY, "differenceFontSizeY");
  // Digits advance by their own width unless the settings give another step.
  int next = sizeX;
  GetValueInt(&next, "differenceFontNextX");
  GetValueInt(&differenceX_, "differencePrintX");
  GetValueInt(&differenceY_, "differencePrintY");
  const char* strip = "ta_sl_font3";
  GetValueString(&strip, "fileNameDifferenceFont");
  differenceFont_.Init(difference_ & 1 ? game_->GetSystemPicture(strip, 0) : nullptr, sizeX, sizeY, 2, next, 0, 0);
  GetValueInt(&animeFlag_, "animePrintFlag");
  if (animeFlag_) {
    const char* mark = "ta_futa1";
    GetValueString(&mark, "fileNameAnime");
    animeMark_ = game_->GetSystemPicture(mark, 0);
  }
  if (CCgList* list = game_->CgList()) {
    for (int r = 0; r < list->GetRowCount(); ++r) {
      std::vector<const char*> names;
      for (int j = 0; j < list->GetColumnCount(r); ++j) names.push_back(list->GetName(r, j, 0));
      tables_.push_back(BuildCellTable(names));
    }
  }
}

// A row outside the list, or a missing list, yields the shared empty table, so callers can loop
// over its cells without a test. kEmpty has static lifetime because it is returned by reference.
const CellTable& CCommonSelectCG::Cells(int row) const {
  return row >= 0 && row < static_cast<int>(tables_.size()) ? tables_[static_cast<size_t>(row)] : kEmpty;
}

int CCommonSelectCG::FindRangeIndex(int row, int entry) const { return FindCellIndex(Cells(row), entry); }

int CCommonSelectCG::CellCount() const { return Cells(row_).Cells(); }

// For a cell of entries 4 to 6 with only 6 seen this gives 6. seen_ is filled by Init for row_
// alone, so Init must have run first.
int CCommonSelectCG::FirstSeen(int k) const {
  const CellTable& t = Cells(row_);
  if (k < 0 || k >= t.Cells()) return 0;
  for (int j = t.First(k); j < t.End(k); ++j)
    if (seen_[static_cast<size_t>(j)]) return j;
  return t.First(k);
}

int CCommonSelectCG::Init() {
  CCgList* list = game_->CgList();
  row_ = list ? list->currentRow : 0;
  entry_ = list ? list->currentColumn : 0;
  game_->StopSeAndVoice();
  game_->RestoreFrameTime();
  const CellTable& t = Cells(row_);
  seen_.assign(static_cast<size_t>(t.entries), 0);
  int seen = 0;
  for (int j = 0; j < t.entries; ++j) {
    seen_[static_cast<size_t>(j)] = game_->SystemFile() && game_->SystemFile()->CheckCGFlag(row_, j) ? 1 : 0;
    seen += seen_[static_cast<size_t>(j)];
  }
  percent_ = GalleryPercent(seen, t.entries);
  seenCount_.assign(static_cast<size_t>(t.Cells()), 0);
  for (int k = 0; k < t.Cells(); ++k)
    for (int j = t.First(k); j < t.End(k); ++j) seenCount_[static_cast<size_t>(k)] += seen_[static_cast<size_t>(j)];
  // Opens the page holding the list's current entry: at 12 cells a page, cell 13 is on page 1,
  // counted from 0.
  const int cell = FindCellIndex(t, entry_);
  StartPage(cell / grid_.PerPage());
  LoadPage();
  SetFullRedraw();
  return 0;
}

// An unseen cell still gets its first entry's thumbnail, dimmed. The pointer handed back leads
// into thumbName_, which the next call overwrites, so it must be used before then. Without a name
// *thumbnail is left untouched.
int CCommonSelectCG::CellLook(int k, const char** thumbnail) {
  CCgList* list = game_->CgList();
  const int first = Cells(row_).First(k);
  const int shown = SeenCount(k) >= 1 ? FirstSeen(k) : first;
  const char* name = list ? list->GetName(row_, shown, 1) : nullptr;
  thumbName_.assign(300, '\0');
  if (name) {
    std::snprintf(thumbName_.data(), thumbName_.size(), "sm\\sm%s", name);
    *thumbnail = thumbName_.data();
  }
  return SeenCount(k) >= 1 ? kSeen : kDimmed;
}

void CCommonSelectCG::PrintCellExtras(int k, int state, int x, int y) {
  const CellTable& t = Cells(row_);
  CCgList* list = game_->CgList();
  if (animeFlag_ && animeMark_ && state != kLocked && list && IsAnimationEntry(list->GetName(row_, t.First(k), 0)))
    animeMark_->Put(x, y, 1);
  const int entries = t.End(k) - t.First(k);
  // Bit 1 of difference_ turns the counts on, and bit 2 extends them to cells with a single entry.
  if (!(difference_ & 1) || (entries < 2 && !(difference_ & 2))) return;
  if (!differenceByGet_ && SeenCount(k) < 1) return;
  const int dx = x + differenceX_, dy = y + differenceY_, step = differenceFont_.nextX;
  differenceFont_.Print(dx, dy, SeenCount(k), 2);
  differenceFont_.PrintCell(dx + 2 * step, dy, kSlashCell);
  // With a step of 21 the seen count is at dx and the slash at dx + 42; a total of 12 starts at dx
  // + 63, a total of 5 at dx + 42.
  differenceFont_.Print(dx + (entries >= 10 ? 3 : 2) * step, dy, entries, 2);
}

int CCommonSelectCG::Calcu() {
  bool changed = false;
  return GridCalcu(&changed);
}

int CCommonSelectCG::Open(int k) {
  // Must be set before the mode changes. Init reads the same field when the grid is entered again.
  if (CCgList* list = game_->CgList()) list->currentColumn = FirstSeen(k);
  return ChangeMode(kViewerMode);
}
