// The logo screen (mode 2): a row of full-screen logo pictures after the
// boot screen, each faded in from a colour, kept, and faded out to a colour,
// with sounds timed to the logos; then the next mode (the title). A click
// skips a logo once the game has been started often enough.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/common_general.h"

class CCommonLogo : public CCommonGeneral {
 public:
  static constexpr int kMode = 2;
  // More logos than this are not read: each is a whole-screen picture.
  static constexpr int kMaxLogos = 64;
  static constexpr int kMaxSounds = 256;
  static constexpr int kMaxFrames = 1 << 24;
  enum { kFadeIn = 0, kKeep = 1, kFadeOut = 2 };

  struct Logo {
    const char* fileName = nullptr;  // custom name from the list, or null
    int fadeInTime = 10, fadeOutTime = 10, keepTime = 20;
    int skipThreshold = 1;
    int fadeInColor[3] = {255, 255, 255};
    int fadeOutColor[3] = {255, 255, 255};
    int fadeInOwnColor = 0, fadeOutOwnColor = 0;
  };
  struct Sound {
    int type = 0;  // 0 system sound, other: voice
    int logo = 1;  // from 1
    int time = 0;  // frames after the logo began
    const char* fileName = nullptr;
    int played = 0;
  };

  explicit CCommonLogo(CGameCallBack* game);

  int Calcu() override;
  int Print() override;
  int Init() override;
  void PrintForEnterScreen() override;

  // Loads the current logo's picture into the screen picture.
  void LoadLogo();
  // The next logo; -1, or after the last logo the next mode (exit fade).
  int NextLogo();

  int LogoCount() const { return static_cast<int>(logos_.size()); }
  int CurrentLogo() const { return current_; }
  int Phase() const { return phase_; }
  int PhaseCount() const { return phaseCount_; }
  const Logo& LogoAt(int i) const { return logos_[i]; }
  // The picture path of logo i as the loader gets it.
  std::string PicturePath(int i) const;

 private:
  int PhaseLength() const;
  uint32_t FadeColor() const;
  int StartCount() const;

  std::vector<Logo> logos_;
  std::vector<Sound> sounds_;
  int logoNextMode_ = 4;
  int current_ = 0;
  int phase_ = kFadeIn;
  int phaseCount_ = 0;
  int soundCount_ = 0;
  int phaseFirstFrame_ = 1;
};
