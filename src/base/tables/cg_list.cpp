/*
 * Loads one word list per gallery row and answers questions about its entries by parsing the
 * prefixes in front of each name. Load fills the lists, column counts and number cache side by
 * side, and Word does the range check the entry lookups rely on. Picture number and kind are
 * parsed once and cached, while the bracket block is parsed on every call. Seen flags are not kept
 * here but read and set through the borrowed CGalleryFlags.
 */
#include "base/tables/cg_list.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "base/lists/name_list.h"
#include "base/tables/gallery_flags.h"
#include "base/text/font_config.h"
#include "host/sjis.h"

namespace {

constexpr int kMaxRows = 256;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A run of digits; stops growing at a bound instead of overflowing.
int ReadDigits(const char*& p) {
  int v = 0;
  // Once v is above 214748363, a further digit sets it to INT_MAX, where it stays while the
  // remaining digits are still consumed.
  for (; IsDigit(*p); ++p) v = v > (INT_MAX - 9) / 10 ? INT_MAX : v * 10 + (*p - '0');
  return v;
}

// One character forward; a Shift-JIS pair counts as one (never past the end).
const char* Step(const char* p) {
  // A lead byte right before the terminator counts as one, so the terminator is not skipped.
  if (SjisIsLead(static_cast<unsigned char>(*p)) && p[1] != '\0') return p + 2;
  return p + 1;
}

// The order is fixed: "@!" is skipped whole, but "!@" stops at the '@'.
const char* SkipMarks(const char* p) {
  if (*p == '@') ++p;
  if (*p == '!') ++p;
  return p;
}

}  // namespace

CCgList::CCgList(CGalleryFlags* flags) : systemFile_(flags) {}

CCgList::~CCgList() { Release(); }

void CCgList::Load(int rowCount) {
  if (!rows_.empty()) return;
  rowCount_ = std::clamp(rowCount, 0, kMaxRows);
  rows_.assign(static_cast<size_t>(rowCount_), nullptr);
  columns_.assign(static_cast<size_t>(rowCount_), 0);
  cache_.assign(static_cast<size_t>(rowCount_), {});
  for (int r = 1; r <= rowCount_; ++r) {
    char path[64];
    // Row 7 reads cglist07.xtx and is stored at index 6.
    std::snprintf(path, sizeof(path), "spt\\cglist%d%d.xtx", r / 10, r % 10);
    CNameList* list = new CNameList(1000);
    list->LoadFile(path);
    rows_[static_cast<size_t>(r - 1)] = list;
    columns_[static_cast<size_t>(r - 1)] = list->Count();
    // Two slots per column: the number at column * 2, the kind right after it.
    cache_[static_cast<size_t>(r - 1)].assign(static_cast<size_t>(list->Count()) * 2, -1);
  }
}

// The lists are owned here, so pointers from GetName end with this call. Load can fill the object
// again afterwards.
void CCgList::Release() {
  for (CNameList* list : rows_) delete list;
  rows_.clear();
  columns_.clear();
  cache_.clear();
  rowCount_ = 0;
}

int CCgList::GetColumnCount(int row) const {
  return row >= 0 && row < rowCount_ ? columns_[static_cast<size_t>(row)] : 0;
}

const char* CCgList::Word(int row, int column) const {
  if (column < 0 || column >= GetColumnCount(row)) return nullptr;
  return rows_[static_cast<size_t>(row)]->GetName(column);
}

const char* CCgList::GetName(int row, int column, int strip) {
  const char* p = Word(row, column);
  if (!p || !strip) return p;
  // The result points into the list's own word. "@#12:1/[^1]name" loses '@', then everything
  // through '/', then everything through ']', leaving "name".
  p = SkipMarks(p);
  if (*p == '#') {
    while (*p && *p != '/') p = Step(p);
    if (*p == '/') ++p;
  }
  // Stepping by whole characters matters here, since the second byte of a Shift-JIS pair can equal
  // ']'.
  if (*p == '[') {
    while (*p && *p != ']') p = Step(p);
    if (*p == ']') ++p;
  }
  return p;
}

// The caller must have checked the entry with Word, as CheckCG does. ReadDigits never gives a
// negative value, so a parsed entry can't be mistaken for the -1 marker.
void CCgList::ParseNumbers(int row, int column) {
  int* slot = &cache_[static_cast<size_t>(row)][static_cast<size_t>(column) * 2];
  if (slot[0] != -1 || slot[1] != -1) return;
  const char* p = SkipMarks(Word(row, column));
  int number = 0;
  int kind = 1;
  // "#12:3/" gives number 12, kind 3; a word without '#' gives 0 and 1. In "#12/" the '/' is taken
  // as the separator, so the kind is 0 and CheckCG answers 0.
  if (*p == '#') {
    ++p;
    number = ReadDigits(p);
    if (*p) ++p;  // the one character that ends the picture number
    kind = ReadDigits(p);
  }
  slot[0] = number;
  slot[1] = kind;
}

int CCgList::CheckCG(int row, int column) {
  if (!Word(row, column)) return 0;
  ParseNumbers(row, column);
  return cache_[static_cast<size_t>(row)][static_cast<size_t>(column) * 2 + 1] > 0 ? 1 : 0;
}

int CCgList::GetCGNumber(int row, int column) {
  return CheckCG(row, column) ? cache_[static_cast<size_t>(row)][static_cast<size_t>(column) * 2] : 0;
}

int CCgList::GetCGType(int row, int column) {
  return CheckCG(row, column) ? cache_[static_cast<size_t>(row)][static_cast<size_t>(column) * 2 + 1] : 1;
}

int CCgList::ParseEntry(int type, int row, int column) {
  // Per axis (0 horizontal, 1 vertical): direction, then three numbers.
  int direction[2] = {-1, -1};
  int numbers[2][3] = {{1, -1, -1}, {1, -1, -1}};
  const char* p = Word(row, column);
  if (p) p = SkipMarks(p);
  // With textMode 1, "[>3:5_7^2]" gives horizontal direction 1 with numbers 3, 5, 7 and vertical
  // direction 0 with first number 2; the other vertical numbers stay -1.
  if (p && *p == '[') {
    const bool wide = g_MyFontConfig.textMode != 1;
    int axis = -1;
    int slot = 0;
    ++p;
    while (*p && *p != ']') {
      const unsigned char c = static_cast<unsigned char>(*p);
      int markAxis = -1;
      int markValue = 0;
      int width = 1;
      if (wide && c == 0x81 && p[1] != '\0') {
        const unsigned char t = static_cast<unsigned char>(p[1]);
        width = 2;
        if (t == 0xAA) markAxis = 1, markValue = 0;
        else if (t == 0xAB) markAxis = 1, markValue = 1;
        else if (t == 0xA9) markAxis = 0, markValue = 0;
        else if (t == 0xA8) markAxis = 0, markValue = 1;
      } else if (wide && SjisIsLead(c) && p[1] != '\0') {
        // Both bytes are passed together, or a second byte equal to ']' or '_' would be taken for
        // a mark.
        width = 2;
      } else if (!wide) {
        if (c == '^') markAxis = 1, markValue = 0;
        else if (c == '|') markAxis = 1, markValue = 1;
        else if (c == '<') markAxis = 0, markValue = 0;
        else if (c == '>') markAxis = 0, markValue = 1;
      }
      if (markAxis >= 0) {
        // A direction mark selects the axis for the numbers that follow and starts again at the
        // first of them.
        axis = markAxis;
        direction[axis] = markValue;
        slot = 0;
      } else if (c == ':') {
        slot = 1;
      } else if (c == '_') {
        slot = 2;
      } else if (IsDigit(*p)) {
        const int v = ReadDigits(p);
        // Digits before any direction mark are read but dropped.
        if (axis >= 0) numbers[axis][slot] = v;
        // ReadDigits has already moved p past the number; adding width would lose a character.
        continue;
      }
      p += width;  // anything else is stepped over
    }
  }
  switch (type) {
    case 0: return direction[0];
    case 1: return direction[1];
    case 2: return numbers[0][0];
    case 3: return numbers[1][0];
    case 4: return numbers[0][1];
    case 5: return numbers[1][1];
    case 6: return numbers[0][2];
    case 7: return numbers[1][2];
    default: return 1;
  }
}

int CCgList::Seen(int row, int column) const { return systemFile_ ? systemFile_->CheckCGFlag(row, column) : 0; }

int CCgList::GetRowPercent(int row) const {
  const int n = GetColumnCount(row);
  int seen = 0;
  for (int c = 0; c < n; ++c) seen += Seen(row, c) ? 1 : 0;
  return GalleryPercent(seen, n);
}

// Counts entries over all rows instead of averaging rows: 1 of 1 and 0 of 9 give 10, not 50.
int CCgList::GetPercent() const {
  int seen = 0;
  int total = 0;
  for (int r = 0; r < rowCount_; ++r) {
    const int n = GetColumnCount(r);
    for (int c = 0; c < n; ++c) seen += Seen(r, c) ? 1 : 0;
    total += n;
  }
  return GalleryPercent(seen, total);
}

int CCgList::Next() {
  // At least 1, so an empty row does not divide by zero.
  const long long count = std::max(1, GetColumnCount(currentRow));
  for (long long i = 1; i <= count; ++i) {
    // With 5 columns, column 3 current and only 0 and 3 seen, this tries 4 and then 0. The last
    // try is the current column itself, and if none is seen it stays unchanged. Adding count again
    // folds a negative currentColumn into range.
    const int candidate = static_cast<int>(((currentColumn + i) % count + count) % count);
    if (Seen(currentRow, candidate)) {
      currentColumn = candidate;
      break;
    }
  }
  return currentColumn;
}

int CCgList::Prev() {
  const long long count = std::max(1, GetColumnCount(currentRow));
  for (long long i = 1; i <= count; ++i) {
    const int candidate = static_cast<int>(((currentColumn + count - i) % count + count) % count);
    if (Seen(currentRow, candidate)) {
      currentColumn = candidate;
      break;
    }
  }
  return currentColumn;
}

void CCgList::SetAll() {
  if (!systemFile_) return;
  // The bounds come from the loaded lists, so before Load nothing is set.
  for (int r = 0; r < rowCount_; ++r)
    for (int c = 0; c < GetColumnCount(r); ++c) systemFile_->SetCGFlag(r, c);
}
