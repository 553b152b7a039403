/*
 * Shows the picture at the CG list's current row and column and steps to its neighbours by click
 * or wheel. LoadPicture fills the piece or animation buffers and sets the total size and the
 * scroll counters. Calcu counts the scroll down or follows a drag, ComputeOffsets turns the
 * counters into an offset, and DrawPicture draws from that. The wipe and animation counters move
 * in Print instead, so they advance only when a frame is really drawn. The list position is shared
 * state and must be set before Init.
 */
#include "modes/extras/common_print_cg.h"

#include <algorithm>
#include <cstdio>
#include <strings.h>

#include "base/graphics/all_graphics.h"
#include "base/graphics/screen_buffer.h"
#include "base/graphics/screen_filters.h"
#include "base/input/input_status.h"
#include "base/input/mouse_status.h"
#include "base/input/my_key_status.h"
#include "base/tables/cg_list.h"
#include "core/game_call_back.h"
#include "modes/extras/common_select_cg.h"
#include "modes/extras/print_cg_layout.h"

namespace {

constexpr int kVkControl = 0x11;
constexpr int kLayerPictures = 32;

// Pictures are kept in a folder named by their first two characters.
void PiecePath(char* out, size_t size, const char* name, int k) {
  // Piece 0 has no suffix and the others count from 2: "ev01" gives "ev\ev01", then "ev\ev01_2".
  // The test on name[0] keeps an empty name from being read past its end.
  const char two[3] = {name[0], name[0] ? name[1] : '\0', '\0'};
  if (k == 0) std::snprintf(out, size, "%s\\%s", two, name);
  else std::snprintf(out, size, "%s\\%s_%d", two, name, k + 1);
}

}  // namespace

CCommonPrintCG::CCommonPrintCG(CGameCallBack* game) : CCommonGeneral(game) {
  modeNumber_ = kMode;
  g_currentModeNumber = kMode;
  LoadSetup("PrintCG", 512);
  GetValueInt(&directionX_, "scrollDirectionX");
  GetValueInt(&directionY_, "scrollDirectionY");
  GetValueInt(&settingTimeX_, "scrollTimeX");
  GetValueInt(&settingTimeY_, "scrollTimeY");
  settingTimeX_ = std::max(settingTimeX_, 1);
  settingTimeY_ = std::max(settingTimeY_, 1);
  GetValueInt(&settingWaitX_, "scrollWaitX");
  GetValueInt(&settingWaitY_, "scrollWaitY");
  GetValueInt(&backMode_, "backMode");
  GetValueInt(&animeFrame_, "animeFrame");
  // DrawPicture divides by this value, so it must not be 0.
  animeFrame_ = std::max(animeFrame_, 1);
  GetValueInt(&taBG_, "taBGFlag");
  GetValueString(&taBGName_, "taBGFileName");
  GetValueRgb(taColor_, "taBGColor");
  GetValueInt(&fadeType_, "diffFadeType");
  if (fadeType_ > 0) GetValueInt(&fadeTime_, "diffFadeTime");
  // A time of 1 means no wipe: PrintWipe then puts the new picture directly.
  fadeTime_ = std::max(fadeTime_, 1);
  GetValueInt(&returnOneLook_, "returnOneLookCGSet");
  GetValueInt(&nextSound_, "nextSound");
  GetValueInt(&prevSound_, "prevSound");
  GetValueInt(&backSound_, "backSound");
  GetValueInt(&voiceWait_, "cgVoiceWaitTime");
  list_ = game_->CgList();
  voices_.Load(list_ ? list_->GetRowCount() : 0);
  fadePicture_.Init();
  ReadFadeSetup();
  ReadBGMSetup();
  ReadEnterExitVoiceSetup();
}

CCommonPrintCG::~CCommonPrintCG() = default;

// The pieces are the game's effect pictures, borrowed and not owned here. Callers must expect
// null.
CPicture* CCommonPrintCG::Piece(int k) const {
  return k >= 0 && k < kLayerPictures ? game_->GetEffectPicture(k) : nullptr;
}

// Only the pieces of the current layout count, hence the limit of across_ * down_.
bool CCommonPrintCG::Transparent() const {
  for (int k = 0; k < across_ * down_; ++k)
    if (transparent_[k]) return true;
  return false;
}

// With to_fade set, only fadePicture_ is filled and the state of the shown picture stays as it is.
// Otherwise pieces, sizes, scroll and drag are all set anew for the entry.
void CCommonPrintCG::LoadPicture(bool to_fade, int entry) {
  if (!list_) return;
  const int row = list_->currentRow;
  const char* text = list_->GetName(row, entry, 0);
  const char* name = list_->GetName(row, entry, 1);
  if (!name) name = "";
  char path[300];
  const bool anime = IsAnimationEntry(text);
  if (to_fade) {
    // Only the first piece or frame is wiped from.
    if (anime) std::snprintf(path, sizeof path, "bg\\bganime%d", list_->GetCGNumber(row, entry));
    else PiecePath(path, sizeof path, name, 0);
    fadePicture_.LoadDWQ(path, 0);
    return;
  }
  scrollX_ = scrollY_ = countX_ = countY_ = 0;
  dragUsed_ = dragging_ = 0;
  std::fill(std::begin(transparent_), std::end(transparent_), 0);
  // For an animation the entry's CG number is the first frame's file number and its type is the
  // frame count. A count of 0 marks a still picture everywhere else.
  animeFirst_ = anime ? list_->GetCGNumber(row, entry) : 0;
  animeFrames_ = anime ? list_->GetCGType(row, entry) : 0;
  entryDirX_ = anime ? -1 : list_->ParseEntry(0, row, entry);
  entryDirY_ = anime ? -1 : list_->ParseEntry(1, row, entry);
  // A negative direction means the entry gives none: that axis has one piece, and ComputeOffsets
  // falls back to the direction from the settings.
  across_ = entryDirX_ >= 0 ? list_->ParseEntry(2, row, entry) : 1;
  down_ = entryDirY_ >= 0 ? list_->ParseEntry(3, row, entry) : 1;
  if (ClampPieces(&across_, &down_)) {
    char line[360];
    std::snprintf(line, sizeof line, "PrintCG: %s asks for more than 16 pieces; %d x %d are shown", name, across_,
                  down_);
    game_->DebugLog(line);
  }
  int width = ScreenWidth, height = ScreenHeight;
  if (anime) {
    const int cache = std::max(game_->Setup().animeBufferMax, 1);
    for (int i = 0; i < animeFrames_; ++i) {
      // The buffer index stops at the last slot. DrawPicture limits it in the same way, and the
      // two must agree.
      CPicture* target = game_->GetAnimeBufferValue(std::min(i, cache - 1));
      if (!target) break;
      std::snprintf(path, sizeof path, "bg\\bganime%d", animeFirst_ + i);
      target->LoadDWQ(path, 0);
    }
    if (CPicture* first = game_->GetAnimeBufferValue(0)) width = first->width, height = first->height;
  } else {
    // A name starting with "ta", in upper or lower case, marks its pieces as transparent; they
    // then need something drawn behind them.
    const bool ta = strncasecmp(name, "ta", 2) == 0;
    for (int k = 0; k < across_ * down_; ++k) {
      CPicture* target = Piece(k);
      if (!target) continue;
      PiecePath(path, sizeof path, name, k);
      target->LoadDWQ(path, 0);
      transparent_[k] = ta ? 1 : 0;
    }
    if (CPicture* first = Piece(0)) width = first->width, height = first->height;
    piece0Width_ = width;
    piece0Height_ = height;
    // Pieces are numbered row by row, so the width adds up the first row and the height the first
    // column. Drawing steps by the size of piece 0: pieces 640 and 400 wide give a total of 1040,
    // with the second starting at 640.
    for (int j = 1; j < across_; ++j)
      if (CPicture* p = Piece(j)) width += p->width;
    for (int i = 1; i < down_; ++i)
      if (CPicture* p = Piece(i * across_)) height += p->height;
  }
  total_[0] = total_[1] = 0;
  total_[2] = width;
  total_[3] = height;
  timeX_ = settingTimeX_;
  timeY_ = settingTimeY_;
  waitX_ = settingWaitX_;
  waitY_ = settingWaitY_;
  if (!anime) {
    // An entry's own time must be above 0 to replace the setting, but a wait of 0 is a valid
    // choice, so waits are taken from 0 up.
    if (list_->ParseEntry(4, row, entry) > 0) timeX_ = list_->ParseEntry(4, row, entry);
    if (list_->ParseEntry(5, row, entry) > 0) timeY_ = list_->ParseEntry(5, row, entry);
    if (list_->ParseEntry(6, row, entry) >= 0) waitX_ = list_->ParseEntry(6, row, entry);
    if (list_->ParseEntry(7, row, entry) >= 0) waitY_ = list_->ParseEntry(7, row, entry);
  }
  // Only a side larger than the screen scrolls. The counter covers wait and movement together: a
  // wait of 30 and a time of 60 start it at 90.
  if (width > ScreenWidth) scrollX_ = 1, countX_ = waitX_ + timeX_;
  if (height > ScreenHeight) scrollY_ = 1, countY_ = waitY_ + timeY_;
  if (taBG_ != 0 && Transparent() && commonPicture_) {
    const char* bg = taBGName_;
    char key[48];
    std::snprintf(key, sizeof key, "taBGCharaFileName%d", row + 1);
    // Type 2 looks for a background per row, row 0 reading "taBGCharaFileName1"; bg starts out as
    // the common name.
    if (taBG_ == 2) GetValueString(&bg, key);
    std::snprintf(path, sizeof path, "bg\\%s", bg);
    commonPicture_->LoadDWQ(path, 0);
  }
}

// Entries that share a voice, compared without case, don't start it again, and an entry without a
// voice leaves the last one alone. The count is at least 1 because StepVoice takes 0 as idle.
void CCommonPrintCG::UpdateVoice() {
  if (!list_) return;
  const char* voice = voices_.GetVoice(list_->currentRow, list_->currentColumn);
  if (!voice || strcasecmp(voice, lastVoice_.c_str()) == 0) return;
  lastVoice_ = voice;
  voicePlayed_ = 0;
  voiceCount_ = std::max(voiceWait_, 1);
}

// Acts once, in the frame where the count goes from 1 to 0. A voice named "-" stops the sound
// instead of playing one.
void CCommonPrintCG::StepVoice() {
  if (voiceCount_ <= 0) return;
  if (--voiceCount_ > 0) return;
  if (lastVoice_ == "-") game_->StopSeAndVoice();
  else game_->ReplayVoice(lastVoice_.c_str());
  voicePlayed_ = 1;
}

int CCommonPrintCG::Init() {
  // Forgetting the last voice lets the same picture speak again when the screen is entered anew.
  lastVoice_.clear();
  voicePlayed_ = 0;
  voiceCount_ = 0;
  UpdateVoice();
  // sameCell_ at 0 keeps the first picture from being wiped in from one of an earlier visit.
  animeCount_ = wipeCount_ = sameCell_ = 0;
  LoadPicture(false, list_ ? list_->currentColumn : 0);
  SetFullRedraw();
  return 0;
}

int CCommonPrintCG::Leave() {
  if (backSound_ > 0) game_->PlaySystemSe(backSound_ - 1, 0);
  // A backMode_ outside 1 to kModeCount - 1 leads to mode 17.
  return ChangeMode(backMode_ >= 1 && backMode_ < kModeCount ? backMode_ : 17);
}

// A right click leaves before anything else is stepped. A plain left click, the wheel below 0 or
// the middle button goes forward, the wheel above 0 back. The middle button is read as held, not
// as newly pressed, and overrides the wheel.
int CCommonPrintCG::Calcu() {
  if (mouse_ && mouse_->trig[kMouseRight]) return Leave();
  StepVoice();
  int direction = 0;
  if (mouse_ && mouse_->wheel < 0) direction = 1;
  if (mouse_ && mouse_->wheel > 0) direction = -1;
  // The modifier is read with this frame's input, as the buttons are.
  const bool ctrl = input_ && input_->key && (input_->key->GetKey(kVkControl) & 1u);
  if (mouse_ && mouse_->trig[kMouseLeft]) {
    if (ctrl) {
      // Taking hold of the picture ends the automatic scroll, which would otherwise go on counting
      // beside the drag.
      scrollX_ = scrollY_ = 0;
      dragging_ = 1;
      lastX_ = mouse_->x;
      lastY_ = mouse_->y;
      SetFullRedraw();
    } else {
      direction = 1;
    }
  } else if (mouse_) {
    if (!mouse_->button[kMouseLeft]) dragging_ = 0;
    if (dragging_) {
      // The picture follows the mouse, so the offset moves against it: from x 300 to 280 adds 20.
      // The limit is the part beyond the screen, or 0 if the picture fits.
      offsetX_ = std::clamp(offsetX_ + lastX_ - mouse_->x, 0, std::max(TotalWidth() - ScreenWidth, 0));
      offsetY_ = std::clamp(offsetY_ + lastY_ - mouse_->y, 0, std::max(TotalHeight() - ScreenHeight, 0));
      // From here on ComputeOffsets leaves the offset alone, until LoadPicture clears this flag.
      dragUsed_ = 1;
      lastX_ = mouse_->x;
      lastY_ = mouse_->y;
      SetFullRedraw();
    }
  }
  if (mouse_ && mouse_->button[kMouseMiddle]) direction = 1;
  if (direction != 0 && list_) {
    const int row = list_->currentRow, old = list_->currentColumn;
    const int now = direction > 0 ? list_->Next() : list_->Prev();
    // Entries in the same CG range are variations of one picture. Only between those is a wipe
    // made, and with returnOneLook_ a step out of the range leaves the screen.
    sameCell_ = game_->FindCGRange(row, old) == game_->FindCGRange(row, now) ? 1 : 0;
    if (returnOneLook_ && !sameCell_) return Leave();
    if (IsAnimationEntry(list_->GetName(row, now, 0))) sameCell_ = 0;
    if (now != old) {
      if (sameCell_ && fadeType_ > 0) {
        wipeCount_ = 0;
        LoadPicture(true, old);
      }
      // The column has to change before UpdateVoice, which reads it from the list.
      list_->currentColumn = now;
      const int sound = direction > 0 ? nextSound_ : prevSound_;
      if (sound > 0) game_->PlaySystemSe(sound - 1, 0);
      LoadPicture(false, now);
      UpdateVoice();
      SetFullRedraw();
      // Returning here keeps the new picture's scroll counters at their full value for its first
      // frame.
      return -1;
    }
  }
  if (scrollX_ && --countX_ < 1) scrollX_ = 0;
  if (scrollY_ && --countY_ < 1) scrollY_ = 0;
  return -1;
}

// Needs a step within one range, a fade type and frames left; Print's counter ends it.
bool CCommonPrintCG::Wiping() const { return sameCell_ && fadeType_ > 0 && wipeCount_ < fadeTime_; }

// An entry's own direction, 0 included, goes before the one from the settings.
void CCommonPrintCG::ComputeOffsets() {
  if (dragUsed_) return;
  const int dx = entryDirX_ >= 0 ? entryDirX_ : directionX_;
  const int dy = entryDirY_ >= 0 ? entryDirY_ : directionY_;
  offsetX_ = ScrollOffset(TotalWidth(), ScreenWidth, countX_, timeX_, dx);
  offsetY_ = ScrollOffset(TotalHeight(), ScreenHeight, countY_, timeY_, dy);
}

void CCommonPrintCG::PrintBackFill() {
  if (!Transparent()) return;
  if (taBG_ == 0) {
    if (g_pFillScreen) g_pFillScreen->Apply(taColor_[0], taColor_[1], taColor_[2]);
  } else if (commonPicture_) {
    commonPicture_->Put(0, 0, 0);
  }
}

void CCommonPrintCG::PrintWipe(CPicture* picture) {
  // fadeType_ counts from 1 because 0 means no wipe, so 1 is taken off for the call.
  if (fadeTime_ > 1) game_->PrintWipeBetween(&fadePicture_, picture, wipeCount_, fadeTime_, fadeType_ - 1);
  else if (picture) picture->Put(0, 0, 0);
}

void CCommonPrintCG::DrawPicture() {
  ComputeOffsets();
  PrintBackFill();
  if (animeFrames_ > 0) {
    // Each frame stays for animeFrame_ counts: at 5, a count of 12 shows frame 2.
    int frame = animeCount_ / animeFrame_;
    if (frame >= animeFrames_) frame %= animeFrames_;
    const int cache = std::max(game_->Setup().animeBufferMax, 1);
    CPicture* p = game_->GetAnimeBufferValue(std::min(frame, cache - 1));
    if (Wiping()) PrintWipe(p);
    else if (p) p->Put(0, 0, 0);
    return;
  }
  for (int i = 0; i < down_; ++i)
    for (int j = 0; j < across_; ++j) {
      CPicture* p = Piece(i * across_ + j);
      if (!p) continue;
      if (j == 0 && Wiping()) {
        PrintWipe(p);
        continue;
      }
      p->Put(j * piece0Width_ - offsetX_, i * piece0Height_ - offsetY_, transparent_[i * across_ + j]);
    }
}

int CCommonPrintCG::Print() {
  // Animations and wipes change in each frame, so they ask for a redraw before the test below,
  // which skips drawing a picture at rest.
  if (animeFrames_ > 0 || Wiping()) SetFullRedraw();
  if (!IsFullUpdate() && !scrollX_ && !scrollY_) return 0;
  DrawPicture();
  // Asked for after drawing, with the next frame in mind: Calcu may end the scroll there, and the
  // resting position still has to be drawn.
  if (scrollX_ || scrollY_) SetFullRedraw();
  if (wipeCount_ < fadeTime_) ++wipeCount_;
  // Starts over after a full round: 3 frames of 5 counts each wrap at 15.
  if (animeFrames_ > 0 && ++animeCount_ >= animeFrames_ * animeFrame_) animeCount_ = 0;
  return 0;
}

// Draws without moving the wipe or animation counters, so both still begin at their first step in
// Print.
void CCommonPrintCG::PrintForEnterScreen() {
  SetFullRedraw();
  DrawPicture();
}
