// The word entry screen: a script opens it to let the player type a word
// with the software keyboard and its kana-kanji conversion. The script
// names where the word goes (an index and a target kind: a term, a system
// replacement text, the family or the given name); once the player
// finishes, the word is stored, the screen fades out and the script goes
// on. The confirmed, converting and raw parts of the text are shown on one
// line, the last two over coloured boxes.
#pragma once

#include <memory>

#include "core/common_general.h"

class CSoftKeyDialog;
class CTextDrawer;

class CCommonKanjiInput : public CCommonGeneral {
 public:
  static constexpr int kMode = 46;
  static constexpr int kKinds = 4;

  explicit CCommonKanjiInput(CGameCallBack* game);
  ~CCommonKanjiInput() override;

  void CallFromScript(int count, int* args) override;
  int Calcu() override;
  int Print() override;
  int Init() override;
  void ExitDone() override;
  void Release();
  // After the exit fade: the font's rendered strings are dropped and the
  // script goes on.
  void ExitHook();

  // The keyboard, made on the first entry so that a game that never opens
  // the screen is not asked for its files.
  CSoftKeyDialog* Keyboard();
  int TargetIndex() const { return index_; }
  int TargetKind() const { return kind_; }

 private:
  void PrintPart(int* x, int y, const char* text, int size, const int* color, const int* box) const;
  void StoreWord(const char* word);

  CTextDrawer* printer_ = nullptr;
  std::unique_ptr<CSoftKeyDialog> keyboard_;
  int index_ = 0;
  int kind_ = 0;
  int leaving_ = 0;
  const char* backgroundName_ = nullptr;
  int fontSize_ = 24;
  int printX_ = 300, printY_ = 50;
  int confirmedColor_[3] = {255, 255, 255};
  int conversionColor_[3] = {255, 255, 255};
  int inputColor_[3] = {255, 255, 255};
  int conversionBox_[4] = {0, 0, 255, 50};
  int inputBox_[4] = {0, 0, 255, 50};
  int limits_[kKinds][3] = {};
  int debugPrint_ = 0;
  int debugFontSize_ = 16;
  int debugX_ = 300, debugY_ = 500;
  int debugNextY_ = 20;
};
