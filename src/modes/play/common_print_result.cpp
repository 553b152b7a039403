/*
 * Shows the results reached as cells cut from page pictures, with a description and a voice for
 * the one under the mouse. A result's state drives the screen: 0 is hidden, 1 is reached but not
 * yet announced, 2 is announced. With dialogs on, Init and each press of "ok" go through
 * NextDialog, which marks the shown result 2 in the result file and looks for the next 1; until
 * none is left, Calcu handles nothing but that button.
 */
#include "modes/play/common_print_result.h"

#include <algorithm>
#include <cstdio>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/graphics/system_picture_list.h"
#include "base/input/mouse_status.h"
#include "base/lists/name_list.h"
#include "base/sound/se_control.h"
#include "base/sound/voice_control.h"
#include "base/text/my_font.h"
#include "base/text/text_drawer.h"
#include "core/game_call_back.h"
#include "core/mode_names.h"
#include "host/sjis.h"
#include "parts/buttons/common_button.h"
#include "parts/part_code.h"
#include "parts/part_math.h"
#include "parts/status/status_keys.h"
#include "saves/result_file.h"
#include "parts/window/number_font.h"
#include "parts/window/sys_picture.h"

namespace {

constexpr int kResultMode = 33;
// The "ok" button draws with numbered system picture 3, the pages with 4 on.
constexpr int kOkPicture = 3, kFirstPagePicture = 4;
// Each page takes a numbered system picture of its own, so the pictures left from
// kFirstPagePicture on limit the pages.
constexpr int kMaxPages = kSystemPictureCount - kFirstPagePicture;
constexpr int kMaxSide = 100;

}  // namespace

CCommonPrintResult::CCommonPrintResult(CGameCallBack* game) : CPlayScreen(game, kResultMode, "printResult") {
  const char* next = nullptr;
  if (GetValueString(&next, "nextMode")) {
    const int n = ModeNameToNumber(next);
    // A name that gives no valid mode number leaves the default next mode standing.
    if (n >= 1 && n < kModeCount) nextModeNumber_ = n;
  }
  results_ = game_->ResultFile();
  printer_ = game_->GetTextDrawer();
  const char* descName = "qoz\\resultDesc.xtx";
  GetValueString(&descName, "resultDescName");
  desc_ = std::make_unique<CNameList>(1000);
  desc_->LoadFile(descName, 0, 1);

  GetValueInt(&printType_, "descprintType");
  GetValueInt(&messageX_, "messagePrintX");
  GetValueInt(&messageY_, "messagePrintY");
  GetValueInt(&fontSize_, "messageFontSize");
  // The lower limit of 1 matters beyond drawing: Calcu multiplies by this size and
  // PrintDescription divides by it.
  fontSize_ = std::clamp(fontSize_, 1, CMyFont::kMaxSize);
  GetValueRgb(color_, "messageColor");
  GetValueInt(&spacing_, "messageSukima");
  GetValueInt(&length_, "messageLength");
  length_ = std::clamp(length_, 1, 511);
  nextY_ = fontSize_ + fontSize_ / 2;
  GetValueInt(&nextY_, "messageNextY");
  // A record has room for six lines: more would read the next record.
  GetValueInt(&blockMax_, "messageBlockMax");
  blockMax_ = std::clamp(blockMax_, 0, kRecordLines);
  GetValueInt(&x_, "resultsPrintX");
  GetValueInt(&y_, "resultsPrintY");
  GetValueInt(&sizeX_, "resultsSizeX");
  GetValueInt(&sizeY_, "resultsSizeY");
  // The steps start as the cell size, so cells touch unless the settings give other steps; the
  // sizes have to be read first.
  nextX_ = sizeX_;
  stepY_ = sizeY_;
  GetValueInt(&nextX_, "resultsNextX");
  GetValueInt(&stepY_, "resultsNextY");
  GetValueInt(&columns_, "resultsNumberX");
  GetValueInt(&rows_, "resultsNumberY");
  columns_ = std::clamp(columns_, 1, kMaxSide);
  rows_ = std::clamp(rows_, 1, kMaxSide);
  // Results are entries 1.. of the result file; the pages' pictures are
  // numbered system pictures, which stop at 199.
  int count = 20;
  GetValueInt(&count, "resultsMax");
  count = std::clamp(count, 0, std::min(1023, kMaxPages * PerPage()));
  // Rounds up: 20 results at 6 a page give (20 + 5) / 6 = 4 pages. With no results there is still
  // one page, so page_ 0 stays valid.
  pageCount_ = std::max((count + PerPage() - 1) / PerPage(), 1);
  GetValueInt(&dialogFlag_, "dialogFlag");
  GetValueString(&pageTag_, "filenameResultsTag");
  GetValueString(&dialogTag_, "filenameDialogTag");
  GetValueInt(&dialogX_, "dialogPrintX");
  GetValueInt(&dialogY_, "dialogPrintY");
  GetValueInt(&dialogW_, "dialogSizeX");
  GetValueInt(&dialogH_, "dialogSizeY");
  GetValueInt(&voiceFlag_, "voiceFlag");
  GetValueInt(&voiceWait_, "voiceStartWait");
  GetValueInt(&scrollWait_, "scrollStartWait");
  GetValueInt(&scrollSpeed_, "scrollSpeed");
  // Calcu divides by the speed, so it may not be 0.
  scrollSpeed_ = std::max(scrollSpeed_, 1);
  pageNumber_ = std::make_unique<CPageNumberPrint>(setupList_, nullptr);

  ReadCommonSetup();
  if (pageCount_ > 1) CreatePagePair();
  ok_ = std::make_unique<CCommonButton>(setupList_, "ok", nullptr);
  // The settings place the button relative to the dialog: 50 in a dialog at 100 becomes 150 on the
  // screen.
  ok_->x = PartSum(ok_->x, dialogX_);
  ok_->y = PartSum(ok_->y, dialogY_);
  ok_->picture = GetSystemPicture(kOkPicture);

  state_.assign(static_cast<size_t>(count), 0);
  text_.resize(state_.size());
  for (int r = 0; r < count; ++r)
    for (int j = 0; j < blockMax_; ++j) {
      // Result r uses record r + 1: word 1 is the voice and the lines start at word 2. The lines
      // are joined here for the scrolling form; empty ones and those starting with '@' are left
      // out.
      const char* line = Word(kRecordWords * (r + 1) + 2 + j);
      if (line[0] && line[0] != '@') text_[static_cast<size_t>(r)] += line;
    }
}

CCommonPrintResult::~CCommonPrintResult() { Release(); }

void CCommonPrintResult::Release() {
  ok_.reset();
  pageNumber_.reset();
  desc_.reset();
  ReleasePlay();
  CCommonGeneral::Release();
}

const char* CCommonPrintResult::Word(int index) const {
  const char* w = desc_ ? desc_->GetName(index) : nullptr;
  return w ? w : "";
}

const char* CCommonPrintResult::Voice(int r) const {
  const char* v = Word(kRecordWords * (r + 1) + 1);
  return v[0] && v[0] != '!' ? v : nullptr;
}

// The tag followed by the last two digits of the result's number from 1, so r = 4 ends in "05".
std::string CCommonPrintResult::DialogName(int r) const {
  const int n = r + 1;
  return std::string(dialogTag_ ? dialogTag_ : "") + std::to_string(n / 10 % 10) + std::to_string(n % 10);
}

CPicture* CCommonPrintResult::PagePicture(int page) const {
  return page >= 0 && page < pageCount_ ? GetSystemPicture(kFirstPagePicture + page) : nullptr;
}

int CCommonPrintResult::Init() {
  LoadBackground();
  page_ = 0;
  hovered_ = -1;
  for (int p = 0; p < pageCount_; ++p) {
    const std::string name = std::string(pageTag_ ? pageTag_ : "") + std::to_string(p + 1);
    LoadSysPicture(PagePicture(p), name.c_str());
  }
  if (pageCount_ > 1) {
    SetPagePair(pageCount_);
    LoadPagePictures();
  }
  ResetBackButton();
  if (dialogFlag_) {
    if (ok_->fileName) LoadSysPicture(ok_->picture, ok_->fileName);
    ok_->Init();
  }
  for (int r = 0; r < ResultCount(); ++r) state_[static_cast<size_t>(r)] = results_ ? results_->GetValue(r + 1) : 0;
  voiceCount_ = voiceWait_;
  // Must be -1 before NextDialog, which would otherwise mark the dialog left from an earlier visit
  // as announced.
  dialog_ = -1;
  NextDialog();
  scroll_ = 0;
  return 0;
}

// Closes the current dialog, if there is one, and opens the one for the lowest result still in
// state 1. The state is set to 2 both here and in the result file, so the search below passes over
// it and it is not announced again at the next entry. The page turns to the one holding the new
// result.
void CCommonPrintResult::NextDialog() {
  if (!dialogFlag_) return;
  if (dialog_ >= 0) {
    state_[static_cast<size_t>(dialog_)] = 2;
    if (results_) results_->SetValue(dialog_ + 1, 2);
  }
  dialog_ = -1;
  for (int r = 0; r < ResultCount(); ++r)
    if (State(r) == 1) {
      dialog_ = r;
      break;
    }
  if (dialog_ < 0) return;
  if (commonPicture2_) LoadSysPicture(commonPicture2_, DialogName(dialog_).c_str());
  page_ = dialog_ / PerPage();
  SetPagePairPage(page_);
}

// Gives the result under a screen point on the current page, or -1. Hidden results are passed
// over, and the point must also pass the picture's own HitTest.
int CCommonPrintResult::HitResult(int x, int y) const {
  const CPicture* picture = PagePicture(page_);
  for (int i = 0; i < PerPage(); ++i) {
    const int64_t r = int64_t{page_} * PerPage() + i;
    if (r >= ResultCount() || State(static_cast<int>(r)) == 0) continue;
    const int c = i % columns_, w = i / columns_;
    // Worked out in 64 bits, since the places and steps come from the settings without limits and
    // their products could overflow an int.
    const int64_t rx = int64_t{x} - x_ - int64_t{c} * nextX_, ry = int64_t{y} - y_ - int64_t{w} * stepY_;
    if (rx < 0 || ry < 0 || rx >= sizeX_ || ry >= sizeY_) continue;
    // On the screen cells lie nextX_ apart, in the picture sizeX_ apart: with a size of 100 and a
    // step of 120, column 2 starts at 240 on the screen but at 200 in the picture.
    if (picture && picture->HitTest(PartInt(int64_t{c} * sizeX_ + rx), PartInt(int64_t{w} * sizeY_ + ry)))
      return static_cast<int>(r);
  }
  return -1;
}

int CCommonPrintResult::Calcu() {
  if (dialog_ >= 0) {
    const int c = ok_->Calcu(input_);
    DecodeButtonResult(c);
    if (PartCode::IsKind(c, PartCode::kDecided)) {
      NextDialog();
      // Resets the button for the next dialog, which uses the same object.
      ok_->Init();
    }
    return -1;
  }
  const int k = StepBackAndPages();
  // Opened by a story script, the screen lets the script go on instead of
  // leaving for the next mode, where the story would never be taken up.
  if (k == 0) return OpenedByScript() ? Leave(false) : ChangeMode(nextModeNumber_);
  if (k > 0) {
    page_ = std::clamp(k - 1, 0, pageCount_ - 1);
    SetPagePairPage(page_);
  }
  const int previous = hovered_;
  hovered_ = mouse_ ? HitResult(mouse_->x, mouse_->y) : -1;
  // Moving to another result, or off all of them, restarts the voice wait and the scroll.
  if (hovered_ != previous) {
    voiceCount_ = voiceWait_;
    scroll_ = 0;
    if (hovered_ >= 0) {
      const int64_t chars = static_cast<int64_t>(Text(hovered_).size()) / 2;
      // Text is counted as two bytes a character, and 30 characters need no scrolling. For 50
      // characters, font size 20, speed 2 and a wait of 60 the end is 60 + 20 * 20 / 2 = 260
      // steps.
      scrollEnd_ = PartInt(chars > 30 ? scrollWait_ + (chars - 30) * fontSize_ / scrollSpeed_ : scrollWait_);
    }
  } else if (hovered_ >= 0) {
    // The voice plays once, in the step where the count reaches 0; after that the first test fails
    // until the mouse moves to another result. A wait of 0 plays no voice.
    if (voiceCount_ > 0 && --voiceCount_ == 0 && voiceFlag_)
      if (const char* v = Voice(hovered_)) game_->ReplayVoice(v);
    if (scroll_ < scrollEnd_) ++scroll_;
  }
  return -1;
}

// Type 0 prints the record's lines one below another; other types print the joined text as a
// single line that moves left with scroll_.
void CCommonPrintResult::PrintDescription(int r) {
  if (!printer_) return;
  if (CMyFont* font = game_->GetFont()) font->SetFontSize(fontSize_);
  if (printType_ == 0) {
    for (int j = 0; j < blockMax_; ++j) {
      const char* line = Word(kRecordWords * (r + 1) + 2 + j);
      if (!line[0] || line[0] == '@') continue;
      printer_->PrintColor(messageX_, PartInt(messageY_ + int64_t{j} * nextY_), line, fontSize_, color_[0], color_[1],
                           color_[2], spacing_, -1, -1);
    }
    return;
  }
  const std::string& text = Text(r);
  const int64_t shift = scroll_ <= scrollWait_ ? 0 : int64_t{scroll_ - scrollWait_} * scrollSpeed_;
  // Whole characters moved out on the left are dropped; at most
  // "messageLength" characters follow, cut on character boundaries.
  const int64_t dropped = shift / fontSize_;
  size_t from = 0;
  // Steps by whole Shift-JIS characters, two bytes after a lead byte, so the cut never splits one.
  for (int64_t k = 0; k < dropped && from < text.size(); ++k) from += SjisIsLead(static_cast<unsigned char>(text[from])) ? 2 : 1;
  size_t to = from;
  for (int k = 0; k < length_ && to < text.size(); ++k) to += SjisIsLead(static_cast<unsigned char>(text[to])) ? 2 : 1;
  to = std::min(to, text.size());
  // A lone lead byte at the end can carry from one past the text; returning here keeps substr from
  // throwing.
  if (from >= to) return;
  const std::string part = text.substr(from, to - from);
  // Only the part of the shift that is less than a character remains: at font size 20 a shift of
  // 50 drops 2 characters and starts the rest 10 to the left.
  const int x = PartInt(messageX_ - shift + dropped * fontSize_);
  const int left = PartInt(int64_t{messageX_} - fontSize_ - spacing_);
  const int right = PartInt(messageX_ + int64_t{length_} * fontSize_);
  printer_->PrintEx(left, right, x, messageY_, part.c_str(), fontSize_, color_[0], color_[1], color_[2], spacing_);
}

int CCommonPrintResult::Print() {
  SetFullRedraw();
  PrintBackground();
  // With dialogs on, a cell appears only once its dialog has been confirmed; without them state 1
  // is enough.
  const int least = dialogFlag_ ? 2 : 1;
  for (int i = 0; i < PerPage(); ++i) {
    const int64_t r = int64_t{page_} * PerPage() + i;
    if (r >= ResultCount() || State(static_cast<int>(r)) < least) continue;
    const int c = i % columns_, w = i / columns_;
    if (CPicture* picture = PagePicture(page_))
      picture->Blt(PartInt(x_ + int64_t{c} * nextX_), PartInt(y_ + int64_t{w} * stepY_), PartInt(int64_t{c} * sizeX_),
                   PartInt(int64_t{w} * sizeY_), sizeX_, sizeY_, 1);
  }
  if (dialog_ < 0 && hovered_ >= 0) PrintDescription(hovered_);
  if (dialog_ >= 0 && dialogFlag_ && commonPicture2_) commonPicture2_->Blt(dialogX_, dialogY_, 0, 0, dialogW_, dialogH_, 1);
  if (pageNumber_) pageNumber_->Print(page_ + 1, pageCount_);
  // While a dialog is up only its "ok" button is drawn, matching Calcu, which steps no other
  // button then.
  if (dialog_ < 0) {
    if (pageCount_ > 1)
      PrintPagePair();
    else
      PrintBackButton();
  } else {
    ok_->Print();
  }
  return 0;
}

void CCommonPrintResult::PrintForEnterScreen() { Print(); }

void CCommonPrintResult::AfterExitFade() {
  if (CSeControl* se = game_->SeControl()) se->StopAll();
  if (CVoiceControl* voice = game_->VoiceControl()) voice->StopAll();
}

// Stops sounds and voices before the base class finishes the exit, so the stop does not depend on
// AfterExitFade having run earlier.
void CCommonPrintResult::ExitDone() {
  AfterExitFade();
  CPlayScreen::ExitDone();
}
