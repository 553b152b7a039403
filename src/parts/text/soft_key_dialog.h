// The on-screen keyboard for typing a Japanese word with the mouse: a page
// picture per page (hiragana, katakana, capitals, small letters by
// default), keys on a grid, and the three texts of a Japanese input line:
// the input (kana typed so far), the conversion (the candidate offered for
// it) and the confirmed text. The kanji entry screen owns one and draws the
// three texts itself.
#pragma once

#include <memory>
#include <vector>

#include "parts/text/kanji_converter.h"

class CMouseStatus;
class CMyFont;
class CNameList;
class CPicture;
class CTextDrawer;

// The command number of a name in "qoz\\softkeycommand.xtx": 100-106 for the
// command names, the value of a name that starts with a digit, else -1.
int ParseSoftKeyCommand(const char* name);

class CSoftKeyDialog {
 public:
  enum { kConfirmed = 0, kConversion = 1, kInput = 2 };
  static constexpr int kTextBytes = 256;
  // A text holds 127 characters and its two terminating zeros.
  static constexpr int kMaxChars = 127;
  static constexpr int kPages = 16;
  static constexpr int kCells = 512;
  enum Command {
    kCharacter = -1,
    kConvert = 100,
    kFix = 101,
    kDelete = 102,
    kFinish = 103,
    kVoiced = 104,
    kSemiVoiced = 105,
    kShift = 106,
  };

  struct SoftKey {
    int page, column, row;
    char label[16];
  };
  struct SoftKeyCommand {
    int command;
    char label[16];
  };
  struct Cell {
    int x = 0, y = 0, w = 0, h = 0;
  };

  // Reads "qoz\softkey.xtx" and the custom files it switches on. The
  // printer and font are borrowed (null: no labels drawn); a null converter
  // means the machine's.
  CSoftKeyDialog(CTextDrawer* printer, CMyFont* font, std::unique_ptr<CKanjiConverter> converter = nullptr);
  ~CSoftKeyDialog();
  CSoftKeyDialog(const CSoftKeyDialog&) = delete;
  CSoftKeyDialog& operator=(const CSoftKeyDialog&) = delete;

  // Starts an entry: page 0, no key hovered, the texts empty.
  void LoadPictures();
  // One frame of the pointer; -1, or the confirmed text's length in
  // characters when the entry is finished.
  int Calcu(const CMouseStatus* mouse);
  void Print();
  void LoadPagePicture();
  int HitKey(int x, int y) const;
  int GetKeyCommand(const char* label) const;
  void AddText(int text, const char* sjis);
  int GetActiveText();
  void ReplaceLastChar(int text, const char* character);
  // Runs a key's command as a click on it does.
  int Press(int key);

  const char* Text(int t) const { return texts_[t]; }
  int Length(int t) const { return length_[t]; }
  int& Max(int t) { return max_[t]; }
  int SavedMax(int t) const { return savedMax_[t]; }
  int Page() const { return page_; }
  int Hovered() const { return hovered_; }
  int KeyCount() const { return static_cast<int>(keys_.size()); }
  const SoftKey& Key(int i) const { return keys_[static_cast<size_t>(i)]; }
  // The first key of a page with that label, or -1.
  int FindKey(int page, const char* label) const;
  const Cell& CellOf(int column, int row) const;
  int ShiftTarget(int page) const { return shift_[page]; }
  CKanjiConverter* Converter() const { return converter_.get(); }

 private:
  void ReadSettings();
  void BuildCells();
  void ReadCustomCells(const char* path, bool sizes);
  void BuildKeys();
  void ReadCustomKeys();
  void ReadCustomCommands();
  void SetPage(int page);
  void ClearText(int t);
  void RemoveLastChar(int t);
  bool KeyLit(int key) const;
  int Int(const char* key, int fallback) const;

  CTextDrawer* printer_;
  CMyFont* font_;
  std::unique_ptr<CNameList> list_;
  std::unique_ptr<CKanjiConverter> converter_;
  std::unique_ptr<CPicture> picture_;
  char texts_[3][kTextBytes] = {};
  int length_[3] = {};
  int max_[3] = {6, 6, 6};
  int savedMax_[3] = {6, 6, 6};
  std::vector<SoftKey> keys_;
  std::vector<SoftKeyCommand> commands_;
  Cell cells_[kCells];
  Cell defaultCell_;
  int dialogX_ = 100, dialogY_ = 100;
  int originX_ = 50, originY_ = 30;
  int keyW_ = 24, keyH_ = 24;
  int fontSize_ = 24;
  int useFont_ = 1;
  int fontColor_[3] = {255, 255, 255};
  int selectColor_[4] = {255, 255, 255, 50};
  int nextX_ = 32, nextY_ = 32;
  int blockX_ = 5, blockY_ = 1;
  int skipX_ = 16, skipY_ = 0;
  int pageCount_ = 4;
  const char* pageNames_[kPages] = {};
  int shift_[kPages] = {};
  int page_ = 0;
  int hovered_ = -1;
  char active_[4] = {};
};
