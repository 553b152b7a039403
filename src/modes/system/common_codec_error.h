// The codec error screen (mode 32): when the start-up check finds that
// movies cannot be played well enough, a dialog offers to go on without
// movies, to go on with them, or to quit.
#pragma once

#include <memory>

#include "base/graphics/picture.h"
#include "core/common_general.h"

class CCommonButtonGroup;

class CCommonCodecError : public CCommonGeneral {
 public:
  static constexpr int kMode = 32;
  enum Button { kWithoutMovies = 0, kWithMovies = 1, kQuit = 2 };

  explicit CCommonCodecError(CGameCallBack* game);
  ~CCommonCodecError() override;

  int Calcu() override;
  int Print() override;
  int Init() override;

  CCommonButtonGroup* Group() const { return group_.get(); }
  int CodecLevel() const { return codecLevel_; }
  int DialogX() const { return dialogX_; }
  int DialogY() const { return dialogY_; }

 private:
  int errorNextMode_ = 2;
  const char* backgroundName_ = "CodecError";
  const char* dialogName_ = "ta_dialog5";
  int dialogFlag_ = 1;
  int dialogX_ = -999, dialogY_ = -999;
  int dialogKeyX_ = -999, dialogKeyY_ = -999;
  CPicture dialog_;
  std::unique_ptr<CCommonButtonGroup> group_;
  int codecLevel_ = 0;
};
