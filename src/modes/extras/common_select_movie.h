// The two places reserved for a movie gallery (modes 25 and 26, settings
// lists "SelectMovieChara" and "SelectMovie"). They hold no gallery: their
// entry, step and drawing do nothing, they read no key and have no back
// button, so once entered only closing the program leaves them. A game
// reaches them only through a setting that names the mode.
#pragma once

#include "core/common_general.h"

class CMoviePlace : public CCommonGeneral {
 public:
  CMoviePlace(CGameCallBack* game, int mode, const char* list);
  int Calcu() override { return -1; }
  int Print() override { return -1; }
  int Init() override { return -1; }
};

class CCommonSelectMovieChara : public CMoviePlace {
 public:
  static constexpr int kMode = 25;
  explicit CCommonSelectMovieChara(CGameCallBack* game) : CMoviePlace(game, kMode, "SelectMovieChara") {}
};

class CCommonSelectMovie : public CMoviePlace {
 public:
  static constexpr int kMode = 26;
  explicit CCommonSelectMovie(CGameCallBack* game) : CMoviePlace(game, kMode, "SelectMovie") {}
};
