/*
 * Shows the logos one after another, each passing through fade-in, keep and fade-out. The
 * constructor turns the setup list into logos and sounds, Init starts at the first logo, and Calcu
 * advances the frame counts, starts due sounds and changes phase. Print only draws what current_,
 * phase_ and phaseCount_ describe. When the last logo is over, or none is configured, control
 * passes to logoNextMode_. Init must run before the first Calcu, since it loads the first picture
 * and clears the played marks.
 */
#include "modes/system/common_logo.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/input/mouse_status.h"
#include "core/game_call_back.h"
#include "core/mode_names.h"

namespace {

// Packs three components as 0xRRGGBB, so 255, 128, 0 becomes 0xFF8000. Only the low 8 bits of each
// count: 256 turns into 0 and does not saturate.
uint32_t Rgb(const int* c) {
  return (static_cast<uint32_t>(c[0] & 255) << 16) | (static_cast<uint32_t>(c[1] & 255) << 8) |
         static_cast<uint32_t>(c[2] & 255);
}

void FillScreen(uint32_t color) {
  if (!ScreenPixels) return;
  std::fill(ScreenPixels, ScreenPixels + static_cast<size_t>(ScreenWidth) * ScreenHeight, color);
}

}  // namespace

CCommonLogo::CCommonLogo(CGameCallBack* game) : CCommonGeneral(game) {
  modeNumber_ = kMode;
  g_currentModeNumber = kMode;
  LoadSetup("logo", 256);
  int count = 2;
  GetValueInt(&count, "logoNumber");
  const char* next = nullptr;
  if (GetValueString(&next, "nextMode") && next) {
    const int n = ModeNameToNumber(next);
    // An unknown mode name leaves the default next mode in place.
    if (n > 0) logoNextMode_ = n;
  }

  // The defaults every logo starts from.
  Logo base;
  int useBG = 0;
  GetValueInt(&useBG, "defaultUseBGColor");
  base.fadeInOwnColor = base.fadeOutOwnColor = useBG;
  GetValueInt(&base.fadeInTime, "defaultFadeInTime");
  GetValueInt(&base.fadeOutTime, "defaultFadeOutTime");
  GetValueInt(&base.keepTime, "defaultKeepTime");
  static const char* const kInRgb[3] = {"defaultFadeInColorR", "defaultFadeInColorG", "defaultFadeInColorB"};
  static const char* const kOutRgb[3] = {"defaultFadeOutColorR", "defaultFadeOutColorG", "defaultFadeOutColorB"};
  for (int c = 0; c < 3; ++c) {
    GetValueInt(&base.fadeInColor[c], kInRgb[c]);
    GetValueInt(&base.fadeOutColor[c], kOutRgb[c]);
  }
  int customBG = 0, customFile = 0, customSkip = 0, customTime = 0, customColor = 0;
  GetValueInt(&customBG, "useCustomBGColorFlag");
  GetValueInt(&customFile, "useCustomFileFlag");
  GetValueInt(&customSkip, "useCustomSkipFlag");
  GetValueInt(&customTime, "useCustomTimeFlag");
  GetValueInt(&customColor, "useCustomColorFlag");

  logos_.resize(static_cast<size_t>(std::clamp(count, 0, kMaxLogos)), base);
  // Times are frame counts the percentages multiply by 100.
  auto frames = [](int* t) { *t = std::clamp(*t, 0, kMaxFrames); };
  char key[48];
  auto perLogo = [&](int* field, const char* format, int n) {
    std::snprintf(key, sizeof(key), format, n);
    GetValueInt(field, key);
  };
  for (int i = 0; i < LogoCount(); ++i) {
    Logo& l = logos_[static_cast<size_t>(i)];
    const int n = i + 1;  // per-logo keys count from 1
    if (customBG) {
      perLogo(&l.fadeInOwnColor, "fadeInBGColorFlag%d", n);
      perLogo(&l.fadeOutOwnColor, "fadeOutBGColorFlag%d", n);
    }
    if (customFile) {
      std::snprintf(key, sizeof(key), "filename%d", n);
      GetValueString(&l.fileName, key);
    }
    if (customSkip) perLogo(&l.skipThreshold, "skipOK%d", n);
    if (customTime) {
      perLogo(&l.fadeInTime, "fadeInTime%d", n);
      perLogo(&l.fadeOutTime, "fadeOutTime%d", n);
      perLogo(&l.keepTime, "keepTime%d", n);
    }
    // Done for every logo, with or without custom times, because the default times come from the
    // setup list too.
    frames(&l.fadeInTime);
    frames(&l.fadeOutTime);
    frames(&l.keepTime);
    if (customColor) {
      static const char* const kIn[3] = {"fadeInColorR%d", "fadeInColorG%d", "fadeInColorB%d"};
      static const char* const kOut[3] = {"fadeOutColorR%d", "fadeOutColorG%d", "fadeOutColorB%d"};
      for (int c = 0; c < 3; ++c) {
        perLogo(&l.fadeInColor[c], kIn[c], n);
        perLogo(&l.fadeOutColor[c], kOut[c], n);
      }
    }
  }

  int soundCount = 0;
  GetValueInt(&soundCount, "soundNumber");
  sounds_.resize(static_cast<size_t>(std::clamp(soundCount, 0, kMaxSounds)));
  for (int i = 0; i < static_cast<int>(sounds_.size()); ++i) {
    Sound& s = sounds_[static_cast<size_t>(i)];
    const int n = i + 1;
    perLogo(&s.type, "soundType%d", n);
    perLogo(&s.logo, "soundLogo%d", n);
    perLogo(&s.time, "soundTime%d", n);
    std::snprintf(key, sizeof(key), "soundFilename%d", n);
    GetValueString(&s.fileName, key);
  }
  ReadFadeSetup();
}

// A logo without a name gets sys\logo1, sys\logo2 and so on, from its index plus 1.
std::string CCommonLogo::PicturePath(int i) const {
  const char* name = logos_[static_cast<size_t>(i)].fileName;
  char path[300];
  if (!name || !*name) {
    // A folder is recognised only by a backslash as the third or fourth character: bg\a and sys\a
    // stay as they are, while image\a becomes sys\image\a.
    std::snprintf(path, sizeof(path), "sys\\logo%d", i + 1);
  } else if (std::strlen(name) >= 3 && (name[2] == '\\' || (name[2] && name[3] == '\\'))) {
    // A name with its own folder is a path under the data root (the file
    // layer refuses absolute and parent-folder paths).
    return name;
  } else {
    std::snprintf(path, sizeof(path), "sys\\%s", name);
  }
  return path;
}

void CCommonLogo::LoadLogo() {
  if (current_ < 0 || current_ >= LogoCount() || !commonPicture_) return;
  commonPicture_->LoadDWQ(PicturePath(current_).c_str(), 0);
}

int CCommonLogo::StartCount() const { return game_->GetStartCount(); }

int CCommonLogo::Init() {
  current_ = 0;
  phase_ = kFadeIn;
  phaseCount_ = soundCount_ = 0;
  phaseFirstFrame_ = 1;
  for (Sound& s : sounds_) s.played = 0;
  LoadLogo();
  SetFullRedraw();
  return 0;
}

// Needs a valid current_; Calcu checks it before calling.
int CCommonLogo::PhaseLength() const {
  const Logo& l = logos_[static_cast<size_t>(current_)];
  return phase_ == kFadeIn ? l.fadeInTime : phase_ == kKeep ? l.keepTime : l.fadeOutTime;
}

// After the last logo current_ stays at LogoCount(), so Print draws nothing more and each further
// Calcu asks for the mode change again.
int CCommonLogo::NextLogo() {
  ++current_;
  phase_ = kFadeIn;
  phaseCount_ = soundCount_ = 0;
  phaseFirstFrame_ = 1;
  if (current_ >= LogoCount()) return ChangeMode(logoNextMode_);
  LoadLogo();
  SetFullRedraw();
  return -1;
}

// Advances one frame and returns -1 while the logos go on. The skip test comes before the
// counting, so a skipped logo starts no sound in that frame.
int CCommonLogo::Calcu() {
  if (current_ >= LogoCount()) return ChangeMode(logoNextMode_);
  const Logo& l = logos_[static_cast<size_t>(current_)];
  const bool clicked = mouse_ && (mouse_->trig[kMouseLeft] || mouse_->trig[kMouseRight]);
  // A threshold of 1 lets every run skip, 2 only from the second start on,
  // 0 never (the count is the runs before this one).
  if (l.skipThreshold != 0 && l.skipThreshold <= int64_t{StartCount()} + 1 && clicked) {
    SetFullRedraw();
    return NextLogo();
  }
  // Counting comes before the comparison, so a phase of 10 frames lasts 10 calls and one of 0
  // frames still takes one call.
  ++phaseCount_;
  ++soundCount_;
  for (Sound& s : sounds_) {
    // soundCount_ runs on through all three phases of a logo. With the default times of 10, 20 and
    // 10 it reaches 40, so a sound set to 41 is not played. Times 0 and 1 both play on the first
    // call.
    if (s.played || s.logo != current_ + 1 || soundCount_ < s.time) continue;
    s.played = 1;
    if (!s.fileName || !*s.fileName) continue;
    if (s.type != 0) {
      game_->PlaySystemVoice(s.fileName, 1, 0);
    } else {
      game_->PlaySystemSound(s.fileName, 0);
    }
  }
  if (phaseCount_ >= PhaseLength()) {
    phaseCount_ = 0;
    phaseFirstFrame_ = 1;
    SetFullRedraw();
    if (++phase_ > kFadeOut) return NextLogo();
    return -1;
  }
  // The keep phase shows a still picture, so only the fades ask for a redraw each frame.
  if (phase_ != kKeep) SetFullRedraw();
  return -1;
}

// The picture's own colour is that of its first pixel, without the top byte. 8-bit or unusable
// pictures fall back to the configured colour.
uint32_t CCommonLogo::FadeColor() const {
  const Logo& l = logos_[static_cast<size_t>(current_)];
  const bool own = phase_ == kFadeIn ? l.fadeInOwnColor != 0 : l.fadeOutOwnColor != 0;
  if (own && commonPicture_ && commonPicture_->PixelsUsable() && !commonPicture_->is8Bit)
    return commonPicture_->pixels[0] & 0xFFFFFF;
  return Rgb(phase_ == kFadeIn ? l.fadeInColor : l.fadeOutColor);
}

int CCommonLogo::Print() {
  if (current_ < 0 || current_ >= LogoCount() || !commonPicture_) return 0;
  const Logo& l = logos_[static_cast<size_t>(current_)];
  if (phase_ == kKeep) {
    // Drawn once and left on the screen; it is drawn again only on a full update.
    if (phaseFirstFrame_ || IsFullUpdate()) commonPicture_->Put(0, 0, 0);
    phaseFirstFrame_ = 0;
    return 0;
  }
  phaseFirstFrame_ = 0;
  SetFullRedraw();
  FillScreen(FadeColor());
  int percent;
  // After 3 of 10 frames a fade-in stands at 30 percent and a fade-out at 70. A fade-out starts at
  // frame 0 with 100 percent, where the plain copy below replaces the blend.
  if (phase_ == kFadeIn) {
    percent = phaseCount_ * 100 / std::max(l.fadeInTime, 1);
  } else {
    const int t = std::max(l.fadeOutTime, 1);
    percent = (t - phaseCount_) * 100 / t;
  }
  if (percent >= 100) {
    commonPicture_->Put(0, 0, 0);
  } else if (percent > 0) {
    commonPicture_->OverrapBlt(percent);
  }
  return 0;
}

void CCommonLogo::PrintForEnterScreen() {
  SetFullRedraw();
  Print();
}
