/*
 * Runs one word entry from the script's call until the script resumes. CallFromScript records the
 * target, and Init then reads its kind to set the keyboard's limits, so the call has to come
 * first. Calcu feeds the mouse to the keyboard until it reports a finished word, stores that word
 * and starts the mode change; ExitHook lets the script continue afterwards. leaving_ links the
 * two: it blocks further input during the exit and tells the hook that a word was finished. Print
 * lays out the keyboard's three text parts from one running x.
 */
#include "modes/input/common_kanji_input.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/graphics/box_painters.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/lists/setting_range.h"
#include "base/text/my_font.h"
#include "base/text/string_image_cache.h"
#include "base/text/text_drawer.h"
#include "core/game_call_back.h"
#include "host/host_text.h"
#include "parts/text/soft_key_dialog.h"
#include "parts/window/sys_picture.h"

CCommonKanjiInput::CCommonKanjiInput(CGameCallBack* game) : CCommonGeneral(game) {
  modeNumber_ = kMode;
  g_currentModeNumber = kMode;
  printer_ = game_->GetTextDrawer();
  LoadSetup("kanjiInput", 256);
  ReadEnterExitSetup();
  ReadMustAllPrintFlag();
  GetValueString(&backgroundName_, "filenameBG");
  GetValueInt(&fontSize_, "fontSize");
  fontSize_ = std::clamp(fontSize_, 1, CMyFont::kMaxSize);
  GetValueInt(&printX_, "printX");
  GetValueInt(&printY_, "printY");
  ClampPlaces(&fontSize_, &printX_, &printY_);
  int base[3] = {255, 255, 255};
  GetValueRgb(base, "fontColor");
  static const char* const kChannels[4] = {"R", "G", "B", "A"};
  char key[64];
  for (int c = 0; c < 3; ++c) {
    // fontColor seeds all three text colours before their own keys are read, so a channel without
    // its own key keeps the base value.
    confirmedColor_[c] = conversionColor_[c] = inputColor_[c] = base[c];
    std::snprintf(key, sizeof key, "kakuteiFontColor%s", kChannels[c]);
    GetValueInt(&confirmedColor_[c], key);
    std::snprintf(key, sizeof key, "henkanFontColor%s", kChannels[c]);
    GetValueInt(&conversionColor_[c], key);
    std::snprintf(key, sizeof key, "inputFontColor%s", kChannels[c]);
    GetValueInt(&inputColor_[c], key);
  }
  for (int c = 0; c < 4; ++c) {
    std::snprintf(key, sizeof key, "henkanSelectColor%s", kChannels[c]);
    GetValueInt(&conversionBox_[c], key);
    std::snprintf(key, sizeof key, "inputSelectColor%s", kChannels[c]);
    GetValueInt(&inputBox_[c], key);
  }
  static const char* const kLimitKeys[3] = {"kakuteiTextMax%d", "henkanTextMax%d", "inputTextMax%d"};
  for (int m = 0; m < kKinds; ++m)
    for (int t = 0; t < 3; ++t) {
      // Key numbers start at 1 while kinds start at 0: kind 0 reads kakuteiTextMax1.
      std::snprintf(key, sizeof key, kLimitKeys[t], m + 1);
      GetValueInt(&limits_[m][t], key);
    }
  GetValueInt(&debugPrint_, "debugPrintFlag");
  GetValueInt(&debugFontSize_, "debugFontSize");
  debugFontSize_ = std::clamp(debugFontSize_, 1, CMyFont::kMaxSize);
  GetValueInt(&debugX_, "debugPrintX");
  GetValueInt(&debugY_, "debugPrintY");
  GetValueInt(&debugNextY_, "debugNextY");
  ClampPlaces(&debugFontSize_, &debugX_, &debugY_, &debugNextY_);
}

CCommonKanjiInput::~CCommonKanjiInput() { Release(); }

void CCommonKanjiInput::Release() {
  keyboard_.reset();
  CCommonGeneral::Release();
}

CSoftKeyDialog* CCommonKanjiInput::Keyboard() {
  if (!keyboard_) keyboard_ = std::make_unique<CSoftKeyDialog>(printer_, game_->GetFont());
  return keyboard_.get();
}

void CCommonKanjiInput::CallFromScript(int count, int* args) {
  // Omitted arguments become 0, so a call without any targets index 0 of kind 0 instead of reusing
  // the previous target.
  index_ = count >= 1 && args ? args[0] : 0;
  kind_ = count >= 2 && args ? args[1] : 0;
}

int CCommonKanjiInput::Init() {
  CSoftKeyDialog* k = Keyboard();
  if (kind_ >= 0 && kind_ < kKinds) {
    for (int t = 0; t < 3; ++t) {
      // The keyboard outlives a single entry, so its own maximum is restored first; otherwise a
      // limit from an earlier kind would persist. A configured limit of 0 or less keeps that
      // maximum, and larger ones are capped at kMaxChars.
      k->Max(t) = k->SavedMax(t);
      if (limits_[kind_][t] > 0) k->Max(t) = std::min(limits_[kind_][t], CSoftKeyDialog::kMaxChars);
    }
  }
  if (!backScriptFlag_ && commonPicture_) {
    // Without a background of its own the keyboard stands over the screen
    // the script left.
    if (backgroundName_) {
      LoadSysPicture(commonPicture_, backgroundName_);
    } else {
      commonPicture_->GetScreen();
    }
  }
  k->LoadPictures();
  leaving_ = 0;
  return -1;
}

void CCommonKanjiInput::StoreWord(const char* word) {
  switch (kind_) {
    case 0:
      game_->SetTermName(index_, word);
      break;
    case 1:
      game_->SetSystemTermName(index_, word);
      break;
    case 2:
      game_->SetPlayerName(word, nullptr);
      break;
    case 3:
      game_->SetPlayerName(nullptr, word);
      break;
    default:
      // A target the script cannot have meant: the word is dropped, and the
      // script still goes on.
      game_->DebugLog("kanjiinput: unknown target kind, word dropped");
      break;
  }
}

int CCommonKanjiInput::Calcu() {
  // Without this, a keyboard still reporting completion could store the word and start the mode
  // change again.
  if (leaving_) return -1;
  if (Keyboard()->Calcu(mouse_) <= 0) return -1;
  StoreWord(Keyboard()->Text(CSoftKeyDialog::kConfirmed));
  leaving_ = 1;
  return ChangeMode(-1);
}

void CCommonKanjiInput::ExitHook() {
  // An exit without a finished word leaves the script flag alone; clearing leaving_ makes a second
  // call do nothing.
  if (!leaving_) return;
  leaving_ = 0;
  if (CMyFont* font = game_->GetFont())
    if (font->Cache()) font->Cache()->Clear();
  game_->SetScriptRunFlag(1);
}

void CCommonKanjiInput::ExitDone() { ExitHook(); }

// Draws one part and moves *x past it so that the next part follows directly; empty text leaves *x
// unchanged. The width counts two bytes per character: 6 bytes at size 24 take 3 * 25 = 75 pixels.
void CCommonKanjiInput::PrintPart(int* x, int y, const char* text, int size, const int* color, const int* box) const {
  if (!text || !text[0]) return;
  const int width = static_cast<int>(std::strlen(text) / 2) * (size + 1);
  // The box goes down before the text, which would otherwise be covered.
  if (box && box[3] > 0) CTransBoxFill().Paint(*x, y, width, size + 1, box[0], box[1], box[2], box[3]);
  if (printer_) {
    if (CMyFont* font = game_->GetFont()) font->SetFontSize(size);
    printer_->PrintColor(*x, y, text, size, color[0], color[1], color[2], 1, -1, -1);
  }
  *x += width;
}

int CCommonKanjiInput::Print() {
  SetFullRedraw();
  PrintBackground();
  CSoftKeyDialog* k = Keyboard();
  k->Print();
  int x = printX_;
  PrintPart(&x, printY_, k->Text(CSoftKeyDialog::kConfirmed), fontSize_, confirmedColor_, nullptr);
  PrintPart(&x, printY_, k->Text(CSoftKeyDialog::kConversion), fontSize_, conversionColor_, conversionBox_);
  PrintPart(&x, printY_, k->Text(CSoftKeyDialog::kInput), fontSize_, inputColor_, inputBox_);
  if (debugPrint_ != 1) return 0;
  static const int kWhite[3] = {255, 255, 255};
  static const char* const kLabels[4] = {"デバッグ情報", "確定文字列：", "変換文字列：", "入力文字列："};
  // The labels are 6 characters wide, which PrintPart measures as 6 * (size + 1); at the defaults
  // the values start at 300 + 96 + 6 = 402.
  const int textX = debugX_ + debugFontSize_ * 6 + 6;
  for (int line = 0; line < 4; ++line) {
    int lx = debugX_;
    const int y = debugY_ + line * debugNextY_;
    PrintPart(&lx, y, SjisLiteral(kLabels[line]), debugFontSize_, kWhite, nullptr);
    if (line == 0) continue;
    lx = textX;
    const int t = line == 1 ? CSoftKeyDialog::kConfirmed : line == 2 ? CSoftKeyDialog::kConversion : CSoftKeyDialog::kInput;
    PrintPart(&lx, y, k->Text(t), debugFontSize_, kWhite,
              line == 2 ? conversionBox_ : line == 3 ? inputBox_ : nullptr);
  }
  return 0;
}
