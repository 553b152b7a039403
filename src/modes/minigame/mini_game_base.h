// The base of every mini-game: what the mini-game screen hands a game (the
// input status, the pictures of the play), the three words a game answers
// with (clear, end and, through its owner, the sound request) and the seven
// operations the screen drives it by.
#pragma once

#include <cstdint>
#include <functional>

class CAllMiniGame;
class CInputStatus;
class CMouseStatus;
class CMyKeyStatus;
class CPicture;

// The sound requests of a game step; the screen maps each to a system sound.
enum MiniGameSound {
  kMiniGameSoundNone = -1,
  kMiniGameSoundClick = 0,
  kMiniGameSoundGood = 1,
  kMiniGameSoundBad = 2,
  kMiniGameSoundStart = 3,
  kMiniGameSoundClear = 4,
  kMiniGameSoundGameOver = 5,
};

// One {parameter number, value} pair handed to a game while it is created.
struct MiniGameParam {
  int32_t number;
  int32_t value;
};

class CMiniGameBase {
 public:
  CMiniGameBase(CAllMiniGame* owner, int paramCount, const MiniGameParam* params);
  /* 0 */ virtual ~CMiniGameBase();
  CMiniGameBase(const CMiniGameBase&) = delete;
  CMiniGameBase& operator=(const CMiniGameBase&) = delete;

  /* 1 */ virtual void End();
  // A new deal; asks for a full redraw.
  /* 2 */ virtual int Init();
  // One input and logic step; -1 keeps the screen.
  /* 3 */ virtual int Calcu();
  /* 4 */ virtual int Print();
  /* 5 */ virtual int IsClear();
  /* 6 */ virtual int GetEndFlag();

  CAllMiniGame* owner;
  CInputStatus* input = nullptr;
  CMyKeyStatus* keyStatus = nullptr;
  CMouseStatus* mouseStatus = nullptr;
  CPicture* pictureA = nullptr;
  CPicture* pictureB = nullptr;
  CPicture* pictureC = nullptr;
  CPicture* screenPicture = nullptr;
  CPicture* screenPicture2 = nullptr;
  int32_t clear = 0;
  int32_t endFlag = 0;
  // Valid only while the game is created: a game copies what it needs.
  int32_t paramCount;
  const MiniGameParam* params;

 protected:
  // The value of the first pair with this number, else the fallback.
  int Param(int number, int fallback) const;
  // The pointer, and whether the left (0), right (1) or middle (2) button
  // was newly pressed in this frame.
  int MouseX() const;
  int MouseY() const;
  bool Click(int button = 0) const;
  bool Held(int button) const;
  void RequestSound(int sound);
  // The game cleared (lost): its flag, with the clear's (game over's) sound.
  void Win();
  void Lose();
  // Whether this frame is drawn whole (a full redraw was asked for, or the
  // screen is presented whole every frame).
  static bool RedrawPending();
  // Picture A whole at (0, 0), opaque, with a full redraw: a cleared game.
  void PrintSolved(CPicture* picture);
  // The start of a card table's frame. A cleared game shows the picture
  // whole, an ended one the picture with `ended` drawing its cards over it
  // (both whole): false, the frame is done. Else the frame is drawn whole
  // while a card moves (`moving`) or when one was asked for, the picture
  // first; *redraw says whether.
  bool BeginTableFrame(CPicture* picture, bool moving, const std::function<void()>& ended, bool* redraw);
  // A click on a card of a table where two are paired: on the selected one
  // it lets it go, with none selected it selects the card (a click's sound,
  // drawn whole); false for a second card, which the game judges.
  bool ToggleSelection(int32_t* selected, int clicked);
  // The same click judged whole: true with the good sound for a second
  // card that `pairs` says makes a pair with the selected one; false with
  // the bad sound for one that does not, and after a toggle.
  bool PairClick(int32_t* selected, int clicked, const std::function<bool()>& pairs);
};
