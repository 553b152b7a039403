// The picture gallery's first page (mode 16, settings list "selectcgchara"):
// the character board over the rows of the picture list; a pick opens the
// thumbnail grid (mode 17) on that row, the back button the extras menu.
#pragma once

#include "modes/extras/chara_board.h"

class CCommonSelectCGChara : public CCharaBoard {
 public:
  static constexpr int kMode = 16;
  explicit CCommonSelectCGChara(CGameCallBack* game);

 protected:
  int RowPercent(int i) override;
  int AllPercent() override;
  int Open(int i) override;
};
