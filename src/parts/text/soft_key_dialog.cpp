/*
 * Runs an on-screen keyboard whose text passes through three stages: typed input, its conversion
 * and the confirmed text. The constructor reads the layout from settings lists or builds it in,
 * giving keys that carry a page, a grid position and a label. Calcu finds the key under the mouse
 * and Press acts on it; what a key does follows from its label alone, through GetKeyCommand. Press
 * returns -1 while entry goes on and the number of confirmed characters once it is finished.
 * LoadPictures resets page and texts for a new entry, and Print draws with the same cells that
 * HitKey tests.
 */
#include "parts/text/soft_key_dialog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/graphics/box_painters.h"
#include "base/graphics/picture.h"
#include "base/input/mouse_status.h"
#include "base/lists/setting_note.h"
#include "base/lists/list_atoi.h"
#include "base/lists/name_list.h"
#include "base/text/my_font.h"
#include "base/text/text_drawer.h"
#include "host/host_text.h"
#include "host/sjis.h"
#include "parts/text/kanji_converter.h"
#include "parts/window/sys_picture.h"

namespace {

// The characters of a UTF-8 text as Shift-JIS, two bytes each.
std::vector<std::string> Chars(const char* utf8) {
  // The text may hold only characters that are two bytes wide in Shift-JIS; a single-byte one
  // would shift all the pairs after it.
  const std::string s = HostUtf8ToSjis(utf8);
  std::vector<std::string> out;
  for (size_t i = 0; i + 1 < s.size(); i += 2) out.push_back(s.substr(i, 2));
  return out;
}

// The target must be 16 bytes. With at most 14 copied, or seven double-byte characters, two zero
// bytes always end the label; a null source gives an empty one.
void CopyLabel(char* to, const char* from) {
  std::memset(to, 0, 16);
  if (!from) return;
  // At most 14 bytes, never half a character.
  std::memcpy(to, from, SjisFitLength(from, strnlen(from, 15), 14));
}

struct BuiltInLabel {
  const char* utf8;
  int command;
};
// 1 to 4 choose a page, counted from 1; the numbers from 100 up are actions. The marks stand in
// the built-in key rows like letters, but being listed here makes them commands.
constexpr BuiltInLabel kBuiltIn[] = {
    {"かな", 1},   {"カナ", 2},   {"英数", 3},   {"英小", 4},  {"変換", 100}, {"確定", 101},
    {"削除", 102}, {"決定", 103}, {"゛", 104},   {"゜", 105},  {"↑", 106},
};

// The pairs of the voiced and the semi-voiced mark, in their order.
const std::vector<std::pair<std::string, std::string>>& Pairs(bool voiced) {
  static const auto make = [](const char* a, const char* b) {
    std::vector<std::pair<std::string, std::string>> v;
    const auto x = Chars(a), y = Chars(b);
    for (size_t i = 0; i < x.size() && i < y.size(); ++i) v.emplace_back(x[i], y[i]);
    return v;
  };
  // The order of the pairs matters, since Press takes the first pair that holds the character on
  // either side. は/ば comes before ぱ/ば, so ば turns back into は, while ぱ is first met in the later
  // pair and becomes ば. Built once and kept until the program ends.
  static const auto* voicedPairs = new std::vector<std::pair<std::string, std::string>>(
      make("かきくけこさしすせそたちつてとはひふへほぱぴぷぺぽカキクケコサシスセソタチツテトハヒフヘホパピプペポウ",
           "がぎぐげござじずぜぞだぢづでどばびぶべぼばびぶべぼガギグゲゴザジズゼゾダヂヅデドバビブベボバビブベボヴ"));
  static const auto* semiPairs = new std::vector<std::pair<std::string, std::string>>(
      make("はひふへほばびぶべぼハヒフヘホバビブベボ", "ぱぴぷぺぽぱぴぷぺぽパピプペポパピプペポ"));
  return voiced ? *voicedPairs : *semiPairs;
}

}  // namespace

// The order of the steps matters: the cells need the sizes from ReadSettings, the custom files
// overwrite single cells of the finished grid, and ReadCustomKeys may raise the page count that
// ReadSettings set. Without a given converter the machine's own is created.
CSoftKeyDialog::CSoftKeyDialog(CTextDrawer* printer, CMyFont* font, std::unique_ptr<CKanjiConverter> converter)
    : printer_(printer), font_(font), list_(std::make_unique<CNameList>(1000)),
      converter_(converter ? std::move(converter) : std::make_unique<CKanjiConverter>()),
      picture_(std::make_unique<CPicture>()) {
  picture_->Init();
  list_->LoadFile("qoz\\softkey.xtx");
  ReadSettings();
  BuildCells();
  if (Int("customSize", 0)) ReadCustomCells("qoz\\softkeysize.xtx", true);
  if (Int("customPoint", 0)) ReadCustomCells("qoz\\softkeypoint.xtx", false);
  if (Int("customKey", 0)) {
    ReadCustomKeys();
  } else {
    BuildKeys();
  }
  if (Int("customCommand", 0)) ReadCustomCommands();
  // -1 means no fixed target, and the shift key then steps to the next page. The third and fourth
  // pages, capital and small letters, lead to each other unless the list gives another target:
  // "shift1" set to 3 stores 2 in shift_[0].
  for (int& s : shift_) s = -1;
  shift_[2] = 3;
  shift_[3] = 2;
  for (int p = 0; p < kPages; ++p) {
    char key[16];
    std::snprintf(key, sizeof key, "shift%d", p + 1);
    const int t = Int(key, 0);
    // 1-based in the list; a page the dialog does not hold is no target.
    if (t >= 1 && t <= kPages) shift_[p] = t - 1;
  }
}

CSoftKeyDialog::~CSoftKeyDialog() {
  if (converter_) converter_->Release();
}

int CSoftKeyDialog::Int(const char* key, int fallback) const {
  const int i = list_->SearchName(key);
  if (i < 0) return fallback;
  return SettingAtoi(list_.get(), i);
}

void CSoftKeyDialog::ReadSettings() {
  static const char* const kMaxKeys[3] = {"kakuteiTextMax", "henkanTextMax", "inputTextMax"};
  // The position in kMaxKeys is the number of the text the limit belongs to, as AddText indexes
  // max_ by it. The limits count characters, not bytes.
  for (int t = 0; t < 3; ++t) savedMax_[t] = max_[t] = std::clamp(Int(kMaxKeys[t], 6), 0, kMaxChars);
  dialogX_ = Int("dialogPrintX", 100);
  dialogY_ = Int("dialogPrintY", 100);
  originX_ = Int("softKeyPrintX", 50);
  originY_ = Int("softKeyPrintY", 30);
  for (const char*& n : pageNames_) n = "ta_softkey1";
  for (int p = 0; p < kPages; ++p) {
    char key[32];
    std::snprintf(key, sizeof key, "dialog%dFilename", p + 1);
    const int i = list_->SearchName(key);
    // The names have to be consecutive: without "dialog2Filename" a "dialog3Filename" is not read,
    // and the remaining pages keep the default picture.
    if (i < 0) break;
    // The pointer is kept, not a copy, and is used at every page change, so list_ has to stay
    // loaded as long as the dialog lives.
    if (const char* v = list_->GetName(i + 1)) pageNames_[p] = v;
  }
  keyW_ = Int("softKeySizeX", 24);
  keyH_ = Int("softKeySizeY", 24);
  // Falls back to the key width, as softKeyNextX further down falls back to the width plus 8, so
  // softKeySizeX must be read first.
  fontSize_ = std::clamp(Int("softKeyFontSize", keyW_), 1, CMyFont::kMaxSize);
  useFont_ = Int("useFont", 1);
  fontColor_[0] = Int("fontColorR", 255);
  fontColor_[1] = Int("fontColorG", 255);
  fontColor_[2] = Int("fontColorB", 255);
  selectColor_[0] = Int("selectColorR", 255);
  selectColor_[1] = Int("selectColorG", 255);
  selectColor_[2] = Int("selectColorB", 255);
  selectColor_[3] = std::clamp(Int("selectColorA", 50), 0, 100);
  nextX_ = Int("softKeyNextX", keyW_ + 8);
  nextY_ = Int("softKeyNextY", 32);
  // Divisors: a block holds at least one column and one row, and the shift
  // cycle at least one page.
  blockX_ = std::max(Int("softKeyBlockX", 5), 1);
  blockY_ = std::max(Int("softKeyBlockY", 1), 1);
  skipX_ = Int("softKeySkipX", 16);
  skipY_ = Int("softKeySkipY", 0);
  pageCount_ = std::clamp(Int("softKeyPageMax", 4), 1, kPages);
  defaultCell_ = {0, 0, keyW_, keyH_};
}

void CSoftKeyDialog::BuildCells() {
  for (int r = 0; r < 16; ++r)
    for (int c = 0; c < 32; ++c) {
      Cell& cell = cells_[r * 16 + c];
      // Each full block of columns adds one extra gap. With block 5, gap 16 and step 32, column 4
      // lies at 128 and column 5 at 1 * 16 + 5 * 32 = 176. Rows work the same way.
      cell.x = (c / blockX_) * skipX_ + c * nextX_;
      cell.y = (r / blockY_) * skipY_ + r * nextY_;
      cell.w = keyW_;
      cell.h = keyH_;
    }
  // The command row: keys twice as wide.
  for (int k = 0; k < 32; ++k) {
    // Has to come after the loop above, which gave row 4 cells of single width. With a step of 32
    // the third command key starts at 2 * 2 * 32 = 128.
    Cell& cell = cells_[64 + k];
    cell.x = k * 2 * nextX_;
    cell.y = (4 / blockY_) * skipY_ + 4 * nextY_;
    cell.w = 2 * keyW_;
    cell.h = keyH_;
  }
}

// The file holds groups of four entries: column, row, then width and height or x and y. Cells it
// does not name keep what BuildCells gave them, and an incomplete last group is ignored.
void CSoftKeyDialog::ReadCustomCells(const char* path, bool sizes) {
  CNameList file(1000);
  file.LoadFile(path);
  for (int e = 0; e + 3 < file.Count(); e += 4) {
    // Columns and rows count from 1 in the file and from 0 in the grid.
    const int c = ListAtoi(file.GetName(e)) - 1, r = ListAtoi(file.GetName(e + 1)) - 1;
    if (c < 0 || c >= 32 || r < 0 || r >= 16) continue;
    Cell& cell = cells_[r * 16 + c];
    const int a = ListAtoi(file.GetName(e + 2)), b = ListAtoi(file.GetName(e + 3));
    if (sizes) {
      cell.w = a;
      cell.h = b;
    } else {
      cell.x = a;
      cell.y = b;
    }
  }
}

void CSoftKeyDialog::BuildKeys() {
  struct Row {
    const char* utf8;
    int columns[15];
  };
  // Without a column table the characters fill columns 0, 1, 2 and so on. A table must have an
  // entry for every character, as it is read without a check.
  auto add = [&](int page, int row, const char* utf8, const int* columns) {
    const auto chars = Chars(utf8);
    for (size_t i = 0; i < chars.size(); ++i) {
      SoftKey k{page, columns ? columns[i] : static_cast<int>(i), row, {}};
      CopyLabel(k.label, chars[i].c_str());
      keys_.push_back(k);
    }
  };
  // Command keys go to row 4, the one BuildCells lays out with double-width cells.
  auto commands = [&](int page, std::initializer_list<const char*> labels) {
    int c = 0;
    for (const char* l : labels) {
      SoftKey k{page, c++, 4, {}};
      CopyLabel(k.label, HostUtf8ToSjis(l).c_str());
      keys_.push_back(k);
    }
  };
  // The skipped columns line the small ゃゅょ of row 3 up with やゆよ in row 2, at columns 5, 7 and 9.
  static constexpr int kRow2[] = {0, 1, 2, 3, 4, 5, 7, 9, 10, 11, 12, 13, 14};
  static constexpr int kRow3[] = {0, 1, 2, 4, 5, 7, 9, 10, 11};
  add(0, 0, "あいうえおかきくけこさしすせそ", nullptr);
  add(0, 1, "たちつてとなにぬねのはひふへほ", nullptr);
  add(0, 2, "まみむめもやゆよらりるれろ", kRow2);
  add(0, 3, "わをんっゃゅょ゛゜", kRow3);
  commands(0, {"変換", "確定", "カナ", "英数", "削除", "決定"});
  add(1, 0, "アイウエオカキクケコサシスセソ", nullptr);
  add(1, 1, "タチツテトナニヌネノハヒフヘホ", nullptr);
  add(1, 2, "マミムメモヤユヨラリルレロ", kRow2);
  add(1, 3, "ワヲンッャュョ゛゜", kRow3);
  commands(1, {"変換", "確定", "かな", "英数", "削除", "決定"});
  add(2, 0, "１２３４５６７８９０", nullptr);
  add(2, 1, "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯ", nullptr);
  add(2, 2, "ＰＱＲＳＴＵＶＷＸＹＺ", nullptr);
  commands(2, {"変換", "確定", "↑", "かな", "削除", "決定"});
  add(3, 0, "１２３４５６７８９０", nullptr);
  add(3, 1, "ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏ", nullptr);
  add(3, 2, "ｐｑｒｓｔｕｖｗｘｙｚ", nullptr);
  commands(3, {"変換", "確定", "↑", "かな", "削除", "決定"});
}

// Each key takes four entries: page, column and row, all counted from 1, then the label. The
// position is not checked here; CellOf gives a key outside the grid the default cell.
void CSoftKeyDialog::ReadCustomKeys() {
  CNameList file(1000);
  file.LoadFile("qoz\\softkeycustom.xtx");
  for (int e = 0; e + 3 < file.Count(); e += 4) {
    SoftKey k{ListAtoi(file.GetName(e)) - 1, ListAtoi(file.GetName(e + 1)) - 1, ListAtoi(file.GetName(e + 2)) - 1,
              {}};
    CopyLabel(k.label, file.GetName(e + 3));
    keys_.push_back(k);
    // The shift cycle takes in every page the file uses, as far as the
    // dialog holds pages.
    pageCount_ = std::clamp(std::max(pageCount_, k.page + 1), 1, kPages);
  }
}

// Each command takes two entries: what it does, then the label that triggers it.
void CSoftKeyDialog::ReadCustomCommands() {
  CNameList file(1000);
  file.LoadFile("qoz\\softkeycommand.xtx");
  for (int e = 0; e + 1 < file.Count(); e += 2) {
    SoftKeyCommand c{ParseSoftKeyCommand(file.GetName(e)), {}};
    CopyLabel(c.label, file.GetName(e + 1));
    commands_.push_back(c);
  }
}

// Takes a Shift-JIS name or, failing that, a number, so "3" gives the command for the third page.
// Null or anything else gives -1.
int ParseSoftKeyCommand(const char* name) {
  if (!name) return -1;
  static const struct {
    const char* utf8;
    int command;
  } kNames[] = {{"変換", 100}, {"確定", 101}, {"削除", 102}, {"決定", 103},
                {"濁点", 104}, {"半濁点", 105}, {"シフト", 106}};
  for (const auto& n : kNames)
    if (HostUtf8ToSjis(n.utf8) == name) return n.command;
  if (name[0] >= '0' && name[0] <= '9') return ListAtoi(name);
  return -1;
}

// The custom commands are searched first, so the file can give a built-in label another meaning;
// of equal labels the first wins. A label found in neither table is a character to type.
int CSoftKeyDialog::GetKeyCommand(const char* label) const {
  for (const SoftKeyCommand& c : commands_)
    if (std::strcmp(c.label, label) == 0) return c.command;
  for (const BuiltInLabel& b : kBuiltIn)
    if (HostUtf8ToSjis(b.utf8) == label) return b.command;
  return kCharacter;
}

// A position outside the grid gives a key-sized cell at the grid's origin rather than an access
// beyond cells_.
const CSoftKeyDialog::Cell& CSoftKeyDialog::CellOf(int column, int row) const {
  if (column < 0 || column >= 32 || row < 0 || row >= 16) return defaultCell_;
  return cells_[row * 16 + column];
}

int CSoftKeyDialog::HitKey(int x, int y) const {
  for (size_t i = 0; i < keys_.size(); ++i) {
    const SoftKey& k = keys_[i];
    if (k.page != page_) continue;
    const Cell& c = CellOf(k.column, k.row);
    // Taken in 64 bits because places from the settings can be large. With the default layout the
    // key in column 1 starts at 100 + 50 + 32 = 182 and covers x 182 to 205; the right and lower
    // edges lie outside. Where cells overlap, the earlier key wins.
    const int64_t dx = int64_t{x} - dialogX_ - originX_ - c.x, dy = int64_t{y} - dialogY_ - originY_ - c.y;
    if (dx >= 0 && dy >= 0 && dx < c.w && dy < c.h) return static_cast<int>(i);
  }
  return -1;
}

// The label is compared byte for byte, so it must be Shift-JIS like the stored ones.
int CSoftKeyDialog::FindKey(int page, const char* label) const {
  for (size_t i = 0; i < keys_.size(); ++i)
    if (keys_[i].page == page && std::strcmp(keys_[i].label, label) == 0) return static_cast<int>(i);
  return -1;
}

void CSoftKeyDialog::ClearText(int t) {
  std::memset(texts_[t], 0, kTextBytes);
  length_[t] = 0;
}

// Appends as many whole characters as still fit and drops the rest: with a limit of 6 and 4
// present, a text of three adds two. Null or text that is not wholly double-byte adds nothing.
// length_ counts characters, hence the doubled offsets.
void CSoftKeyDialog::AddText(int t, const char* sjis) {
  if (!sjis || !IsDoubleByteText(sjis)) return;
  int n = static_cast<int>(strnlen(sjis, kTextBytes) / 2);
  const int room = std::min(max_[t], kMaxChars) - length_[t];
  n = std::min(n, room);
  if (n <= 0) return;
  std::memcpy(texts_[t] + 2 * length_[t], sjis, static_cast<size_t>(2 * n));
  length_[t] += n;
  texts_[t][2 * length_[t]] = texts_[t][2 * length_[t] + 1] = 0;
}

// Finds the text that editing keys act on, the least finished stage first, and leaves its last
// character in active_. When all are empty it returns -1 and active_ keeps its old content.
int CSoftKeyDialog::GetActiveText() {
  for (int t : {kInput, kConversion, kConfirmed})
    if (length_[t] > 0) {
      std::memset(active_, 0, sizeof active_);
      std::memcpy(active_, texts_[t] + 2 * (length_[t] - 1), 2);
      return t;
    }
  return -1;
}

// The character must supply two bytes, since exactly two are copied.
void CSoftKeyDialog::ReplaceLastChar(int t, const char* character) {
  if (length_[t] <= 0 || !character) return;
  std::memcpy(texts_[t] + 2 * (length_[t] - 1), character, 2);
}

void CSoftKeyDialog::RemoveLastChar(int t) {
  if (length_[t] <= 0) return;
  --length_[t];
  texts_[t][2 * length_[t]] = texts_[t][2 * length_[t] + 1] = 0;
}

void CSoftKeyDialog::SetPage(int page) {
  // Held to the pages the dialog has, not to pageCount_, so a page command can reach a page
  // outside the shift cycle.
  page_ = std::clamp(page, 0, kPages - 1);
  LoadPagePicture();
}

void CSoftKeyDialog::LoadPagePicture() { LoadSysPicture(picture_.get(), pageNames_[page_]); }

void CSoftKeyDialog::LoadPictures() {
  hovered_ = -1;
  page_ = 0;
  for (int t = 0; t < 3; ++t) ClearText(t);
  LoadPagePicture();
}

// The hovered key is updated on every call, click or not, because Print highlights it.
int CSoftKeyDialog::Calcu(const CMouseStatus* mouse) {
  if (!mouse) return -1;
  hovered_ = HitKey(mouse->x, mouse->y);
  if (hovered_ < 0 || !mouse->trig[kMouseLeft]) return -1;
  return Press(hovered_);
}

int CSoftKeyDialog::Press(int key) {
  if (key < 0 || key >= KeyCount()) return -1;
  const SoftKey& k = keys_[static_cast<size_t>(key)];
  const int command = GetKeyCommand(k.label);
  switch (command) {
    case kFinish:
      // Finishing needs confirmed text and nothing waiting in the other two; otherwise the key
      // does nothing.
      if (!length_[kConversion] && !length_[kInput] && length_[kConfirmed]) return length_[kConfirmed];
      break;
    case kConvert:
      // Fresh input is converted. With no input, a further press shows the next candidate instead,
      // and after the last comes the first: with three candidates, 2 is followed by 0.
      if (length_[kInput]) {
        ClearText(kConversion);
        const char* first = converter_->Convert(texts_[kInput]);
        // The input can be cleared before first is used, since first points into the converter's
        // own slot.
        ClearText(kInput);
        AddText(kConversion, first);
      } else if (length_[kConversion] && converter_->Count() > 0) {
        converter_->current = (converter_->current + 1) % converter_->Count();
        ClearText(kConversion);
        AddText(kConversion, converter_->Candidate(converter_->current));
      }
      break;
    case kFix:
      if (length_[kInput]) {
        AddText(kConfirmed, texts_[kInput]);
        ClearText(kInput);
        ClearText(kConversion);
      } else if (length_[kConversion]) {
        AddText(kConfirmed, texts_[kConversion]);
        ClearText(kConversion);
      }
      break;
    case kDelete: {
      int t = GetActiveText();
      // Deleting from a conversion first turns it back into input, then removes its last
      // character. The active text is looked up again because the move has changed it.
      if (t == kConversion) {
        AddText(kInput, texts_[kConversion]);
        ClearText(kConversion);
        t = GetActiveText();
      }
      if (t >= 0) RemoveLastChar(t);
      break;
    }
    case kVoiced:
    case kSemiVoiced: {
      const int t = GetActiveText();
      // A converted candidate is left alone; the marks change only a character that was typed or
      // confirmed.
      if (t != kConfirmed && t != kInput) break;
      const std::string c(active_, 2);
      for (const auto& [a, b] : Pairs(command == kVoiced)) {
        // Either side matches, so pressing the mark again undoes it: か becomes が, and が becomes か.
        if (c == a || c == b) {
          ReplaceLastChar(t, c == a ? b.c_str() : a.c_str());
          break;
        }
      }
      break;
    }
    case kShift:
      SetPage(shift_[page_] >= 0 ? shift_[page_] : (page_ + 1) % pageCount_);
      break;
    case kCharacter:
      // Typing on accepts the candidate shown, so the new character starts a fresh input.
      if (GetActiveText() == kConversion) {
        AddText(kConfirmed, texts_[kConversion]);
        ClearText(kConversion);
      }
      AddText(kInput, k.label);
      break;
    default:
      // The page commands; a page the dialog does not hold does nothing.
      if (command >= 1 && command <= kPages) SetPage(command - 1);
      break;
  }
  return -1;
}

// Tells whether a press would have something to work on, so its tests for finishing, converting
// and fixing must follow those in Press. The index must be valid; Print checks it first.
bool CSoftKeyDialog::KeyLit(int key) const {
  const int command = GetKeyCommand(keys_[static_cast<size_t>(key)].label);
  if (command == kFinish) return !length_[kConversion] && !length_[kInput] && length_[kConfirmed];
  if (command == kConvert || command == kFix) return length_[kInput] || length_[kConversion];
  return true;
}

void CSoftKeyDialog::Print() {
  picture_->Put(dialogX_, dialogY_, 1);
  // The same offsets as in HitKey; if one changes alone, the keys drawn and the keys hit drift
  // apart.
  const int x0 = dialogX_ + originX_, y0 = dialogY_ + originY_;
  if (useFont_ && printer_) {
    if (font_) font_->SetFontSize(fontSize_);
    for (const SoftKey& k : keys_) {
      if (k.page != page_) continue;
      const Cell& c = CellOf(k.column, k.row);
      printer_->PrintColor(x0 + c.x, y0 + c.y, k.label, fontSize_, fontColor_[0], fontColor_[1], fontColor_[2], 1, -1,
                           -1);
    }
  }
  // Drawn last so that the tint lies over picture and label. It does not depend on useFont_, so
  // pages whose labels are part of the picture are highlighted too.
  if (hovered_ >= 0 && hovered_ < KeyCount() && KeyLit(hovered_)) {
    const SoftKey& k = keys_[static_cast<size_t>(hovered_)];
    const Cell& c = CellOf(k.column, k.row);
    CTransBoxFill().Paint(x0 + c.x, y0 + c.y, c.w, c.h, selectColor_[0], selectColor_[1], selectColor_[2],
                          selectColor_[3]);
  }
}
