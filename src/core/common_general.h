// The base class of every screen mode. A mode is created once by the game
// object and lives for the whole run; it is entered by ClassInit any number
// of times, stepped by GeneralCalcu and drawn by GeneralPrint every frame
// while it is current, and left through ChangeMode, with or without an exit
// fade. The base carries what every screen shares: the enter and exit fades,
// the enter and exit voices, the music started on entry, the back script,
// the standard parts (back and page buttons, date and animation layers, the
// tables that switch the floating quick and free buttons off, the cursor
// keys) and the decoding of button result codes. Each mode reads all of it
// from its own settings list, once, in its constructor.
//
// The virtual operations are declared in their fixed order, numbered from 0
// (the destructor). Nothing depends on that order at run time.
#pragma once

#include <cstdint>
#include <string>

class CBackScriptAnime;
class CCommonBackButton;
class CCommonButton;
class CCommonUpdownBack;
class CGameCallBack;
class CGameDatePrint;
class CInputStatus;
class CMouseStatus;
class CNameList;
class CPageUpDown;
class CPicture;

// The mode number of the program: the current mode, and while a mode's
// constructor runs, that mode's number (some screens read it).
extern int g_currentModeNumber;

// The sound settings of a button that PlayButtonSound reads: sound numbers
// (1-based, 0 or below plays nothing), the enter and exit delays and the
// volume type.
struct ModeButtonSounds {
  int clickSound = 0;
  int badSound = 0;
  int enterSound = 0;
  int exitSound = 0;
  int enterWait = 0;
  int exitWait = 0;
  int volumeType = 0;
};

class CCommonGeneral {
 public:
  static constexpr int kQuickTableSize = 256;
  static constexpr int kFreeTableSize = 512;
  static constexpr int kNoSpecialMode = -2;

  // Fade phases.
  enum { kFadeNone = 0, kFadeEnter = 1, kFadeExit = 2 };

  explicit CCommonGeneral(CGameCallBack* game);
  CCommonGeneral(const CCommonGeneral&) = delete;
  CCommonGeneral& operator=(const CCommonGeneral&) = delete;

  /*  0 */ virtual ~CCommonGeneral();
  /*  1 */ virtual int ClassInit();
  /*  2 */ virtual void SetParam(int value);
  /*  3 */ virtual int GetParam();
  /*  4 */ virtual void NewGame();
  /*  5 */ virtual void AfterLoad();
  /*  6 */ virtual void CreateExitScreen();
  /*  7 */ virtual void CallFromScript(int count, int* args);
  /*  8 */ virtual int SaveExt(char* buffer, int index);
  /*  9 */ virtual int LoadExt(const char* buffer, int index);
  /* 10 */ virtual int Function(int kind, int count, int* args);
  /* 11 */ virtual void ExitGame();
  /* 12 */ virtual int GetDisableButton(int index, int table, int spare);
  /* 13 */ virtual int Calcu() = 0;
  /* 14 */ virtual int Print() = 0;
  /* 15 */ virtual int Init() = 0;
  /* 16 */ virtual int ExitMode();
  /* 17 */ virtual void ExitDone();
  /* 18 */ virtual void ExitClear();
  /* 19 */ virtual void PreInit();
  /* 20 */ virtual void PostInit();
  /* 21 */ virtual void PreCalcu();
  /* 22 */ virtual void PostCalcu();
  /* 23 */ virtual void PrePrint();
  /* 24 */ virtual void PostPrint();
  /* 25 */ virtual void StartBGM();
  /* 26 */ virtual int PrintEnterFade();
  /* 27 */ virtual int PrintExitFade();
  /* 28 */ virtual void PrintForExitScreen();
  /* 29 */ virtual void StartEnterFade();
  /* 30 */ virtual void PrintForEnterScreen();
  /* 31 */ virtual void ReadMustAllPrintFlag();
  /* 32 */ virtual int ChangeMode(int next);
  /* 33 */ virtual void CreateBackButton();
  /* 34 */ virtual void CreateUpDownButton();
  /* 35 */ virtual void CreateUpdownBack();
  /* 36 */ virtual void FillExitScreen();
  /* 37 */ virtual void SetBackButtonPosition();
  /* 38 */ virtual void PlayButtonSound(const ModeButtonSounds* button, int code);
  /* 39 */ virtual int DecodeButtonResult(int code);
  /* 40 */ virtual int DecodeButtonResult2(int code);
  /* 41 */ virtual int DecodeButtonResult3(int code);
  /* 42 */ virtual int CheckMiniGameArea();
  /* 43 */ virtual void MarkExitDone();
  /* 44 */ virtual void FlushCursorKeys();
  /* 45 */ virtual int KeyMove();
  /* 46 */ virtual int GetCursorAt(int x, int y);
  /* 47 */ virtual void MoveMouseTo(int item);
  /* 48 */ virtual int MoveCursor(int step, int horizontal, int vertical);
  /* 49 */ virtual void PrintDateLayer();
  /* 50 */ virtual void PrintAnimeLayers();

  // --- settings -------------------------------------------------------------
  // Creates the setup list (first capacity twice size) unless it exists and
  // loads the named settings list into it. 1 when a list was read.
  int LoadSetup(const char* name, int size);
  // 1 and value = the value word of key; 0 (value kept) when absent.
  int GetValueString(const char** value, const char* key) const;
  // 1 and value = atoi of the value word of key; 0 (value kept) when absent.
  int GetValueInt(int* value, const char* key) const;
  // A colour: rgb[0..2] from the keys prefix "R", "G" and "B", each kept
  // when absent.
  void GetValueRgb(int* rgb, const char* prefix) const;

  void ReadEnterExitVoiceSetup();
  void ReadDialogVoiceSetup();
  void ReadFadeSetup();
  void ReadBGMSetup();
  void ReadBackScriptSetup();
  void ReadDateLayerSetup();
  void ReadAnimeLayerSetup();
  void ReadQuickButtonSetup();
  void ReadFreeButtonSetup();
  void ReadKeyMoveSetup();
  // What a screen reads for coming and going, in this order: the enter and
  // exit voices, the fades, the music started on entry and the back script.
  void ReadEnterExitSetup();

  // --- the life of a mode, called by the game object ----------------------
  int GeneralCalcu();
  int GeneralPrint();
  void PrintBackground();
  // The date and the animation layers the list puts under the screen's own
  // parts ("gameLayerFirst", "animeLayerFirst"), or with under false those
  // it puts over them.
  void PrintDateAndAnimeLayers(bool under);
  void LoadUpDownPictures();
  // Frees what the mode owns; safe to call twice.
  void Release();

  // --- what the game object and tests read ---------------------------------
  int ModeNumber() const { return modeNumber_; }
  int FadePhase() const { return fadePhase_; }
  // Whether the enter or exit fade still runs, as GeneralCalcu judges it.
  bool IsFading() const;
  int NextMode() const { return nextMode_; }
  int IsExitDone() const { return exitDone_; }
  // Whether the screen draws only what changed on a frame that is not a
  // full update. A screen that does not is drawn and shown whole every
  // frame.
  bool DrawsChangesOnly() const { return drawsChangesOnly_; }
  void ClearExitDone() { exitDone_ = 0; }
  int EnterFadeCount() const { return enterFadeCount_; }
  int ExitFadeCount() const { return exitFadeCount_; }
  int CursorIndex() const { return cursorIndex_; }
  int KeyMoved() const { return keyMoved_; }
  CNameList* SetupList() const { return setupList_; }
  // The name of the settings list the mode read ("title"), empty if none.
  const std::string& SetupName() const { return setupName_; }
  const int* QuickTable() const { return quickTable_; }
  const int* FreeTable() const { return freeTable_; }
  CCommonBackButton* BackButton() const { return backButton_; }
  CPageUpDown* UpDownButtons() const { return upDown_; }
  int BackButtonType() const { return backButtonType_; }
  int UpDownButtonType() const { return upDownButtonType_; }
  int AnimeLayerCount() const { return animeLayers_ ? animeLayerCount_ : 0; }
  CBackScriptAnime* AnimeLayer(int i) const { return animeLayers_ && i >= 0 && i < animeLayerCount_ ? animeLayers_[i] : nullptr; }

 protected:
  // The exit settings that apply when leaving for next: the special ones
  // when next is the special exit mode.
  struct ExitFade {
    int type;
    int time;
    int r, g, b;
    int createScreen;
    int fillScreen;
  };
  ExitFade ExitFadeFor(int next) const;
  void FillPicture(CPicture* picture, int r, int g, int b);
  // Puts the system pointer on the game-screen point (x, y), mapped into
  // the window where the game picture is scaled and centred. Where the
  // platform refuses to move it, only the game's own cursor follows.
  void WarpPointerTo(int64_t x, int64_t y);

  // Identity and links.
  CGameCallBack* game_;
  int modeNumber_ = -1;
  int param_ = 0;
  CNameList* setupList_ = nullptr;
  std::string setupName_;
  CPicture* commonPicture_ = nullptr;
  CPicture* commonPicture2_ = nullptr;
  CPicture* fadePicture0_ = nullptr;
  CPicture* fadePicture1_ = nullptr;
  CMouseStatus* mouse_ = nullptr;
  CInputStatus* input_ = nullptr;

  // Enter and exit voices.
  int enterExitVoiceFlag_ = 0;
  const char* enterVoiceName_ = nullptr;
  const char* exitVoiceName_ = nullptr;
  int enterVoiceWait_ = 20;
  int exitVoiceWait_ = 20;
  int enterVoiceCount_ = 0;
  int exitVoiceCount_ = 0;

  // Dialog voices.
  int dialogVoiceFlag_ = 0;
  const char* dialogVoiceName_ = nullptr;
  const char* dialogYesVoiceName_ = nullptr;
  const char* dialogNoVoiceName_ = nullptr;
  int dialogVoiceWait_ = 20;

  // Fades.
  int enterFadeType_ = 0;
  int exitFadeType_ = 0;
  int exitFadeTypeSpecial_ = 0;
  int enterFadeTime_ = 10;
  int exitFadeTime_ = 10;
  int exitFadeTimeSpecial_ = 10;
  int enterFadeColor_[3] = {};
  int exitFadeColor_[3] = {};
  int exitFadeColorSpecial_[3] = {};
  int exitSpecialMode_ = kNoSpecialMode;
  int createExitScreen_ = 1;
  int createExitScreenSpecial_ = 0;
  int fillExitScreen_ = 0;
  int fillExitScreenSpecial_ = 0;
  int enterFadeCount_ = 0;
  int exitFadeCount_ = 0;
  int fadePhase_ = kFadeNone;
  int nextMode_ = -1;
  int exitDone_ = 0;

  // Music and back script.
  int bgmNumber_ = -1;
  int bgmRestart_ = 0;
  int bgmLoop_ = 0;
  int bgmVolume_ = 0;
  int bgmFadeInTime_ = -1;
  int backScriptFlag_ = 0;
  const char* backScriptName_ = nullptr;
  int backScriptLoop_ = 1;
  int backScriptEnded_ = 0;

  // Drawing.
  int mustAllPrint_ = 0;
  // Set by the screens whose drawing keeps to IsFullUpdate: on other frames
  // they draw, and mark, only what changed.
  bool drawsChangesOnly_ = false;
  int miniGameFlag_ = 0;

  // The standard parts.
  int backButtonType_ = 0;
  int backX_ = 0, backY_ = 0;
  const char* backFileName_ = "ta_backButton";
  CCommonBackButton* ownBackButton_ = nullptr;
  CCommonBackButton* backButton_ = nullptr;
  int upDownButtonType_ = 0;
  int upX_ = 0, upY_ = 0, downX_ = 0, downY_ = 0;
  const char* upFileName_ = "ta_upButton";
  const char* downFileName_ = "ta_downButton";
  CPageUpDown* ownUpDown_ = nullptr;
  CPageUpDown* upDown_ = nullptr;
  // The type-0 parts this base built (and frees); a mode that builds its own
  // sets ownBackButton_ / ownUpDown_ to those and keeps them itself.
  CCommonBackButton* builtBackButton_ = nullptr;
  CPageUpDown* builtUpDown_ = nullptr;
  CCommonUpdownBack* updownBack_ = nullptr;
  int dateLayerFlag_ = 0;
  CGameDatePrint* datePrint_ = nullptr;
  int yearVar_ = -1, dateVar_ = -1;
  int dateLayerFirst_ = 1;
  int animeLayerCount_ = 0;
  CBackScriptAnime** animeLayers_ = nullptr;
  int animeLayerFirst_ = 1;
  int* quickTable_ = nullptr;
  int* freeTable_ = nullptr;
  int keyMoveEnable_ = 0;
  int keyMoveCannotSelectOk_ = 0;
  int keyMoveUpDown_ = 1;
  int keyMoveLeftRight_ = 1;
  int keyMoveVertical_ = 0;
  int cursorIndex_ = -1;
  int keyMoved_ = 0;
};
