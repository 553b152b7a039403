// The backlog: screen mode 7 and, at the same time, the keeper of the
// story's history. A ring of 256 text slots, each with a colour and an
// optional voice name, keeps the last 226 lines the message and choice
// screens added (names in their colours, choices, separators); the voice
// command attaches the coming voice to the next line added. The screen
// shows one page of lines with a title, arrows and voice marks, scrolls by
// wheel, keys and arrows, replays a line's voice on a click and returns to
// the screen that opened it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/common_general.h"
#include "core/story_screens.h"
#include "modes/story/screen_filter_set.h"
#include "parts/anime_rule.h"

class CPicture;

class CCommonBackLog : public CCommonGeneral, public CBackLogHistory {
 public:
  static constexpr int kSlots = 256;
  static constexpr int kLineBytes = 256;
  static constexpr int kVoiceBytes = 16;
  static constexpr int kKept = 226;

  explicit CCommonBackLog(CGameCallBack* game);
  ~CCommonBackLog() override;

  int Calcu() override;
  int Print() override;
  int Init() override;
  // After the exit fade: the story state taken when the backlog opened.
  void ExitDone() override;

  // --- the history ---------------------------------------------------------
  // Appends a line (at most 254 bytes) in 0xRRGGBB; nothing for null.
  void AddLine(const char* text, int red, int green, int blue) override;
  // The voice (at most 14 bytes) of the slot the next line takes; null
  // clears it only.
  void SetLineVoice(const char* name) override;
  // Empties the log and writes the first message and the bar line.
  void ClearLog();
  // The colour of the slot n places before the write position.
  void RecolorLine(int n, int red, int green, int blue) override;
  // The separator lines, added after every message in their colour.
  void AddSeparators() override;

  int Count() const { return count_; }
  int WritePosition() const { return write_; }
  int FirstShown() const { return first_; }
  int PrintLines() const { return printLines_; }
  const char* Line(int slot) const { return lines_[slot & 255]; }
  uint32_t Color(int slot) const { return colors_[slot & 255]; }
  const char* Voice(int slot) const { return voices_[slot & 255]; }
  bool CanScrollOlder() const;
  bool CanScrollNewer() const;

 private:
  struct Arrow {
    int x = 0, y = 0;
    bool pressed = false;
  };
  void ReadSetup();
  // Moves up to n lines toward older (step -1) or newer (+1) ones.
  void Scroll(int n, int step);
  int Return();
  int VoiceRowAt(int x, int y) const;
  bool InBox(int px, int py, int x, int y, int w, int h) const;
  int RowY(int row) const {
    // Held far off any screen, where the printer's line steps stay defined.
    return static_cast<int>(std::clamp<int64_t>(printY_ + int64_t{row + 3} * nextY_, -(1 << 28), 1 << 28));
  }

  char lines_[kSlots][kLineBytes] = {};
  uint32_t colors_[kSlots] = {};
  char voices_[kSlots][kVoiceBytes] = {};
  int write_ = 0, count_ = 0, first_ = 0;
  int inputDelay_ = 0;
  int voiceRow_ = -1;

  // Settings.
  int bgMode_ = 0;
  int backColor_[3] = {};
  std::string bgFileName_ = "bg_backlog";
  ScreenFilterSet filters_;
  int returnSound_ = -1;
  int fontSize_ = 24;
  int printLines_ = 15;
  int printX_ = 110, printY_ = 32, nextY_ = 24;
  Arrow up_, down_;
  int arrowW_ = 24, arrowH_ = 24;
  int titlePrint_ = 1, titleX_ = 0, titleY_ = 0;
  std::string titleMessage_;
  int titlePicFlag_ = 0, titlePicX_ = 0, titlePicY_ = 0, titlePicUpper_ = 0;
  std::string titlePicName_ = "ta_backlog_title";
  int arrowPicFlag_ = 0, arrowAnimeFlag_ = 0;
  std::string arrowPicName_ = "ta_backlog_updown", upPicName_ = "ta_backlog_up", downPicName_ = "ta_backlog_down";
  std::string upMessage_, downMessage_;
  int voicePicFlag_ = 0, voiceAnimeFlag_ = 0;
  std::string voicePicName_;
  std::string voiceMessage_;
  int voiceX_ = -24, voiceY_ = 0, voiceW_ = 24, voiceH_ = 24;
  std::string barMessage_, firstMessage_;
  std::vector<std::string> separators_;
  int separatorColor_[3] = {255, 255, 255};
  CAnimeCounter arrowAnime_, voiceAnime_;
  std::unique_ptr<CPicture> titlePic_, arrowPic_, upPic_, downPic_, voicePic_;
  // Drawing helpers of Print.
  void PrintText(int x, int y, const char* text, uint32_t color);
  void PrintArrow(const Arrow& a, CPicture* own, int cell);
  void PrintVoiceMark(int row, bool hover);
};
