// The scene gallery's first page (mode 20, settings list
// "SelectSceneChara"): the character board over the characters of the
// scene table, with a triangle layout, a custom-position range and heart
// marks for the marked scenes; a pick opens the scene list (mode 18).
#pragma once

#include <vector>

#include "base/graphics/picture.h"
#include "modes/extras/chara_board.h"

class CCommonSelectSceneChara : public CCharaBoard {
 public:
  static constexpr int kMode = 20;
  explicit CCommonSelectSceneChara(CGameCallBack* game);

  int Init() override;
  // Steps the screen's back script once more (looping) before the board's
  // step: on this board it runs two steps a frame.
  int Calcu() override;
  // 0 no marked scene, 1 marked but none seen, 2 some seen, 3 all seen.
  int HeartState(int i) const { return i >= 0 && i < static_cast<int>(hearts_.size()) ? hearts_[i] : 0; }
  // The strip cell the heart of character i shows, or -1.
  int HeartCell(int i);

 protected:
  int RowPercent(int i) override;
  int AllPercent() override;
  int Open(int i) override;
  void PrintMark(int i, bool highlighted) override;

 private:
  CPicture heart_;
  const char* heartName_ = "ta_heart";
  int heartPrint_ = 0, heartX_ = 0, heartY_ = 0, heartSizeX_ = 16, heartSizeY_ = 16;
  std::vector<int> hearts_;
};
