/*
 * Records the mode number, also globally, then loads the settings list.
 */
#include "modes/extras/common_select_movie.h"

CMoviePlace::CMoviePlace(CGameCallBack* game, int mode, const char* list) : CCommonGeneral(game) {
  modeNumber_ = mode;
  g_currentModeNumber = mode;
  LoadSetup(list, 512);
}
