// The picture viewer (mode 23, settings list "PrintCG"): the current entry
// of the picture list full screen, made of up to 16 pieces or a frame
// animation, scrolling by itself when larger than the screen, dragged with
// Ctrl held, stepped to the next or previous seen picture of the row by
// click, wheel or held middle button (variants of one cell joined by a
// wipe), a background behind transparent pieces, and the picture's voice a
// little after it shows. A right click returns to "backMode".
#pragma once

#include <memory>
#include <string>

#include "base/graphics/picture.h"
#include "core/common_general.h"
#include "modes/extras/cg_voice_list.h"

class CCgList;

class CCommonPrintCG : public CCommonGeneral {
 public:
  static constexpr int kMode = 23;
  static constexpr int kMaxPieces = 16;

  explicit CCommonPrintCG(CGameCallBack* game);
  ~CCommonPrintCG() override;

  int Calcu() override;
  int Print() override;
  int Init() override;
  void PrintForEnterScreen() override;

  // What the tests read.
  int TotalWidth() const { return total_[2] - total_[0]; }
  int TotalHeight() const { return total_[3] - total_[1]; }
  int Across() const { return across_; }
  int Down() const { return down_; }
  int ScrollingX() const { return scrollX_; }
  int ScrollingY() const { return scrollY_; }
  int OffsetX() const { return offsetX_; }
  int OffsetY() const { return offsetY_; }
  int TimeX() const { return timeX_; }
  int WaitX() const { return waitX_; }
  int DirectionX() const { return entryDirX_ >= 0 ? entryDirX_ : directionX_; }
  int SameCell() const { return sameCell_; }
  const char* PendingVoice() const { return lastVoice_.c_str(); }
  int VoicePlayed() const { return voicePlayed_; }
  CCGVoiceList& Voices() { return voices_; }

 private:
  void LoadPicture(bool to_fade, int entry);
  void UpdateVoice();
  void StepVoice();
  void ComputeOffsets();
  void PrintBackFill();
  void PrintWipe(CPicture* picture);
  void DrawPicture();
  bool Transparent() const;
  bool Wiping() const;
  CPicture* Piece(int k) const;
  int Leave();

  int total_[4] = {};
  int scrollX_ = 0, countX_ = 0, scrollY_ = 0, countY_ = 0;
  int directionX_ = 0, directionY_ = 0, settingWaitX_ = 10, settingWaitY_ = 10, settingTimeX_ = 30,
      settingTimeY_ = 30;
  int waitX_ = 10, waitY_ = 10, timeX_ = 30, timeY_ = 30;
  int entryDirX_ = -1, entryDirY_ = -1;
  int nextSound_ = 3, prevSound_ = 3, backSound_ = 2;
  int across_ = 1, down_ = 1;
  int transparent_[kMaxPieces] = {};
  int taBG_ = 0, taColor_[3] = {0, 0, 0};
  const char* taBGName_ = "bg_cgcharaback";
  int dragUsed_ = 0, dragging_ = 0, lastX_ = 0, lastY_ = 0, offsetX_ = 0, offsetY_ = 0;
  CCgList* list_ = nullptr;
  CCGVoiceList voices_;
  int voicePlayed_ = 0, voiceWait_ = 10, voiceCount_ = 0;
  std::string lastVoice_;
  int animeFrame_ = 1, animeCount_ = 0;
  int animeFirst_ = 0, animeFrames_ = 0;
  int fadeType_ = 0, fadeTime_ = 1, wipeCount_ = 0, sameCell_ = 0;
  CPicture fadePicture_;
  int returnOneLook_ = 0;
  int backMode_ = 17;
  int piece0Width_ = 0, piece0Height_ = 0;
};
