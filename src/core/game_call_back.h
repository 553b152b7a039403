// The game object's service interface. Every mode, interface part and script
// handler reaches the engine through it: the script callbacks first, then
// the services (screen and layer calls, system settings, sounds, variables,
// save-state hand-over, window procedure) and the hooks a game built on the
// engine may replace, which do nothing here.
//
// The virtual operations are declared in their fixed order, each with its
// number in that order (counting from 0, the destructor first); the list of
// them in game_call_back_operations.h is checked against kOperationCount
// where the class is built, and a test checks that every operation sits at
// its number. Nothing depends on the order at run time.
//
// Every engine object the game owns is optional: an operation whose object
// is absent does nothing and answers its default, and never reports work it
// did not do.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/game_setup.h"
#include "core/game_snapshot.h"
#include "core/mode_frame_state.h"
#include "core/mode_names.h"
#include "core/script_call_back.h"
#include "core/script_level_state.h"
#include "core/skip_frame_state.h"
#include "saves/slot_game.h"

class CCgList;
class CGalleryFlags;
class CSceneData;
class CSceneProgress;
class CSceneVoiceList;
class CHolidayList;
class CBackLogHistory;
class CChoicePage;
class CCommonBackButton;
class CCommonButtonGroup;
class CCommonGeneral;
class CCommonMessageWindow;
class CCommonSystemFile;
class CResultFile;
class CCommonUpdownBack;
class CDataFileSetup;
class CMessagePage;
class CDirectDrawScreen;
class CEditBox;
class CDirectSoundDevice;
class CEffectControl;
class CFaceControl;
class CFloatingLayerBack;
class CFpsPrint;
class CFukaPrint;
class CGameMouse;
class CMessageCursor;
class CNotice;
class CGameLists;
class CGameTextNames;
class CHostWindow;
class CInputStatus;
class CMainControl;
class CMouseStatus;
class CMoviePlayer;
class CMusicControl;
class CMyFont;
class CMyKeyStatus;
class CNameList;
class COkikaeData;
class CPageUpDown;
class CPrintDebugParam;
class CPicture;
class CPixelConverter;
class CSceneOptionButton;
class CSeControl;
class CSoundChannel;
class CVoiceControl;
class CVolumeMixer;
class CWaveBuffer;
class CScreenBuffer;
class CScriptInterpreter;
class CSelectLog;
class CSystemPictureList;
class CTextDrawer;
class CThumbnail;
struct WindowFit;

class CGameCallBack : public CScriptCallBack, public CSlotGame {
 public:
  // The number of virtual operations, the destructor included.
  static constexpr int kOperationCount = 279;
  static constexpr int kLayerMax = 32;
  static constexpr int kLayerLockPicture = 1;
  static constexpr int kLayerLockPlace = 2;
  static constexpr int kVarCount = 1000;

  // The window, the system file (already loaded by the start-up object), the
  // game screen size and the desktop colour depth. Creates nothing.
  CGameCallBack(CHostWindow* window, CCommonSystemFile* system_file, int screen_width, int screen_height,
                int desktop_depth);
  CGameCallBack(const CGameCallBack&) = delete;
  CGameCallBack& operator=(const CGameCallBack&) = delete;

  /*   0 */ ~CGameCallBack() override;
  /*   1 */ int Function(int code, int count, int* args, int extra) override;
  /*   2 */ void ReceiveParam(int code, int count, const char* text) override;
  /*   3 */ void CallUserCommand(int command, int count, int* values) override;
  /*   4 */ int SetSpecialVar(int command, int count, int* values) override;
  /*   5 */ int GetVar(int n) override;
  /*   6 */ int GetSpecialVar(int n) override;
  /*   7 */ void SetVar(int n, int value) override;
  /*   8 */ virtual void UserHook1(int command, int count, int* values);
  /*   9 */ virtual void UserHook2(int command, int count, int* values);
  /*  10 */ virtual CPicture* GetCommonPicture();
  /*  11 */ virtual CPicture* GetCommonPicture2();
  /*  12 */ virtual CMouseStatus* GetMouseStatus();
  /*  13 */ virtual CInputStatus* GetInputStatus();
  /*  14 */ virtual CMyFont* GetFont();
  /*  15 */ virtual CTextDrawer* GetTextDrawer();
  /*  16 */ virtual void ClearSceneSkip();
  /*  17 */ virtual void SetScriptRunFlag(int flag);
  /*  18 */ virtual int CheckKeyTrig(int key);
  /*  19 */ virtual void SetSceneReplay(int flag);
  /*  20 */ virtual void SetModeParam(int mode, int value);
  /*  21 */ virtual int ChangeToWindow(int flag);
  /*  22 */ virtual int ChangeToFullScreen(int flag);
  /*  23 */ virtual int ToWindowScreen();
  /*  24 */ virtual int ToFullScreen();
  /*  25 */ virtual int GetShiftSkip();
  /*  26 */ virtual void SetShiftSkip(int flag);
  /*  27 */ virtual void EffectCalcu();
  /*  28 */ virtual void EffectCountUp(int frames);
  /*  29 */ virtual void EffectHook();
  /*  30 */ virtual void EffectSkipAll();
  /*  31 */ virtual void EffectPrint(int part);
  /*  32 */ virtual void EffectPrintLayers(int first, int last);
  /*  33 */ virtual uint32_t* GetWorkBuffer();
  /*  34 */ virtual int RunActiveScript(int start);
  /*  35 */ virtual CPicture* GetScreenPicture(int n);
  /*  36 */ virtual int GetWindowWipeNumber();
  /*  37 */ virtual int GetWindowWipeTime();
  /*  38 */ virtual int IsSystemParam2();
  /*  39 */ virtual int IsCharaVoiceOn(int character);
  /*  40 */ virtual int SystemFileCall14();
  /*  41 */ virtual void SetCharaVoiceOn(int character, int on);
  /*  42 */ virtual void SetSaveModeNumber(int mode);
  /*  43 */ virtual void PrintWindowWipe(int progress);
  /*  44 */ virtual int IsReserved();
  /*  45 */ virtual void AddBackLog(const char* text, int red, int green, int blue);
  /*  46 */ virtual int GetVoiceSyncFlag();
  /*  47 */ virtual int GetVoiceSyncTime();
  /*  48 */ virtual void SetMessageRead(int message, int script);
  /*  49 */ virtual int IsMessageRead(int message, int script);
  /*  50 */ virtual void SetBackLogColor(int back, int red, int green, int blue);
  /*  51 */ virtual int GetSkipAllowance();
  /*  52 */ virtual int IsSkipAllowanceOff();
  /*  53 */ virtual int IsSceneReplay();
  /*  54 */ virtual void PrintMessageWindow(int show, int show_name, int offset);
  /*  55 */ virtual void PrintMessageWindowAt(int show, int show_name, int x, int y);
  /*  56 */ virtual void PrintMessageWindowIfShown(int show, int show_name, int offset);
  /*  57 */ virtual CPicture* GetSystemPicture(const char* name, int flag);
  /*  58 */ virtual int GetSystemParam(int number);
  /*  59 */ virtual void SetSystemParam(int number, int value);
  /*  60 */ virtual void PostClose();
  /*  61 */ virtual CCommonBackButton* GetCommonBackButton();
  /*  62 */ virtual CPageUpDown* GetCommonUpDownHolder();
  /*  63 */ virtual CCommonUpdownBack* GetCommonUpdownBack();
  /*  64 */ virtual void ReplayVoice(const char* voice_name);
  /*  65 */ virtual void SetLink1(int value);
  /*  66 */ virtual void SetLink2(int value);
  /*  67 */ virtual void NotifyClassInit(int mode);
  /*  68 */ virtual int SaveChunk(int kind, char* chunk);
  /*  69 */ virtual int SaveGameState(char* chunk) override;
  /*  70 */ virtual int SaveMiniCG(char* chunk) override;
  /*  71 */ virtual int SaveGameVar(char* chunk) override;
  /*  72 */ virtual int SaveEffect(char* chunk) override;
  /*  73 */ virtual int SaveEffectFileName(char* chunk) override;
  /*  74 */ virtual int SaveMessage(char* chunk) override;
  /*  75 */ virtual int SaveOmakeClass(char* chunk) override;
  /*  76 */ virtual int SaveCutin(char* chunk) override;
  /*  77 */ virtual int LoadChunk(int kind, const char* chunk);
  /*  78 */ virtual int ReadInfoChunk(const char* chunk) override;
  /*  79 */ virtual int LoadGameState(const char* chunk) override;
  /*  80 */ virtual int LoadGameVar(const char* chunk) override;
  /*  81 */ virtual int LoadEffect(const char* chunk) override;
  /*  82 */ virtual int LoadEffectFileName(const char* chunk) override;
  /*  83 */ virtual int LoadMessage(const char* chunk) override;
  /*  84 */ virtual int LoadOmakeClass(const char* chunk) override;
  /*  85 */ virtual int LoadCutin(const char* chunk) override;
  /*  86 */ virtual int DayOfWeek(int month_day);
  /*  87 */ virtual void PlaySystemSeByKind(int kind);
  /*  88 */ virtual int GetWindowNumberSetting();
  /*  89 */ virtual void MakeThumbnail();
  /*  90 */ virtual int ResetPlayState(int ignored, int flag, int variable, int value);
  /*  91 */ virtual void ReEnterModeAfterLoad();
  /*  92 */ virtual void NewGame(int variable, int value);
  /*  93 */ virtual void InitExtClasses();
  /*  94 */ virtual void SetOptionOff(int flag);
  /*  95 */ virtual void ResetFrameCounters();
  /*  96 */ virtual void CountFrame(int ms);
  /*  97 */ virtual int GameFrame(int elapsed);
  /*  98 */ virtual intptr_t WindowProc(CHostWindow* window, unsigned message, uintptr_t wparam, intptr_t lparam);
  /*  99 */ virtual int ClearKeyStatus();
  /* 100 */ virtual void ToggleScreenMode(int flag);
  /* 101 */ virtual void StoreCloseData();
  /* 102 */ virtual void AddPaintRect(int x, int y, int width, int height);
  /* 103 */ virtual int WindowFrameStep(int elapsed);
  /* 104 */ virtual int IsHoliday(int year, int month, int day);
  /* 105 */ virtual void RegisterSpecialVars();
  /* 106 */ virtual void PrintInitializing();
  /* 107 */ virtual int IsReadyToRun();
  /* 108 */ virtual int NextSceneSegment();
  /* 109 */ virtual int LoadSceneScript();
  /* 110 */ virtual void SetScreenSize(int width, int height);
  /* 111 */ virtual void SetScreenOrigin(int left, int top);
  /* 112 */ virtual void SetScreenEnd(int right, int bottom);
  /* 113 */ virtual void EraseFloatingParts();
  /* 114 */ virtual void ClearFloatingMarks();
  /* 115 */ virtual int GetVarNumber(const char* name);
  /* 116 */ virtual void OnResetPlayState(int a, int b);
  /* 117 */ virtual void OnAfterLoad();
  /* 118 */ virtual CPageUpDown* GetCommonUpDown();
  /* 119 */ virtual void SaveAtClose();
  /* 120 */ virtual void Hook120(int value);
  /* 121 */ virtual void RepeatPointerRequest(int kind);
  /* 122 */ virtual void SetPointerRequest(int x, int y, int kind);
  /* 123 */ virtual int GetReservedValue();
  /* 124 */ virtual int GetSystemParam0();
  /* 125 */ virtual CDirectSoundDevice* GetSoundDevice();
  /* 126 */ virtual CMoviePlayer* GetMoviePlayer();
  /* 127 */ virtual int IsBossComing();
  /* 128 */ virtual void SetBossComing(int flag);
  /* 129 */ virtual void SetOptionOffVar(int flag);
  /* 130 */ virtual void SetMessageWindowOff(int flag);
  /* 131 */ virtual void PlaySystemSe(int number, int voice_kind);
  /* 132 */ virtual void PlaySystemSound(const char* name, int volume_offset);
  /* 133 */ virtual int GetExtChunkCount() override;
  /* 134 */ virtual int GetExtChunkSize(int index) override;
  /* 135 */ virtual int SaveExtChunk(char* buffer, int index) override;
  /* 136 */ virtual int LoadExtChunk(const char* buffer, int index) override;
  /* 137 */ virtual int SaveExtDefault(char* buffer, int index);
  /* 138 */ virtual int LoadExtDefault(const char* buffer, int index);
  /* 139 */ virtual int GetVersion() override;
  /* 140 */ virtual int SetVersion(int high, int middle, int low);
  /* 141 */ virtual int GetMusicCount();
  /* 142 */ virtual const char* GetMusicName(int n);
  /* 143 */ virtual const char* GetMusicTitle(int n);
  /* 144 */ virtual void PlaySystemVoice(const char* name, int ignored, int keep_buffer);
  /* 145 */ virtual int ApplyVolumeSwitch(int number);
  /* 146 */ virtual CHostWindow* GetWindowHandle();
  /* 147 */ virtual void PrintDebugParam();
  /* 148 */ virtual void PrintDebugParamBox();
  /* 149 */ virtual void OnUserCommand();
  /* 150 */ virtual int IsCharaVoiceOff(const char* voice_name);
  /* 151 */ virtual int GetCharaVoiceVolume(const char* voice_name);
  /* 152 */ virtual void SetWordTable(int count, const int* values);
  /* 153 */ virtual void CopyScreenToSurface();
  /* 154 */ virtual void PresentToWindow();
  /* 155 */ virtual int GetVoiceWaitFlag();
  /* 156 */ virtual const char* GetSaveHeaderName() override;
  /* 157 */ virtual void ResetFloatingList();
  /* 158 */ virtual void PrintWipeBetween(CPicture* from, CPicture* to, int progress, int total, int wipe);
  /* 159 */ virtual void PrintWipe(int progress, int total, int wipe);
  /* 160 */ virtual int FindCGRange(int row, int value);
  /* 161 */ virtual int GetFrameTime();
  /* 162 */ virtual int GetStartFrameTime();
  /* 163 */ virtual void GetMiniCGSize(int* size) override;
  /* 164 */ virtual void RestoreFrameTime();
  /* 165 */ virtual CDataFileSetup* GetDataFileSetup();
  /* 166 */ virtual int AltGameFrame(int ms);
  /* 167 */ virtual void StartGameThread();
  /* 168 */ virtual void StopGameThread();
  /* 169 */ virtual void FrameHook1(int elapsed);
  /* 170 */ virtual void FrameHook2();
  /* 171 */ virtual void FrameHook3();
  /* 172 */ virtual void FrameHook4();
  /* 173 */ virtual void FrameHook5();
  /* 174 */ virtual void FrameHook6();
  /* 175 */ virtual void FrameHook7();
  /* 176 */ virtual void FrameHook8();
  /* 177 */ virtual void FrameHook9();
  /* 178 */ virtual void FrameHook10();
  /* 179 */ virtual void FrameHook11();
  /* 180 */ virtual void FrameHook12();
  /* 181 */ virtual void FrameHook13();
  /* 182 */ virtual void FrameHook14();
  /* 183 */ virtual void FrameHook15();
  /* 184 */ virtual void SetFrameTime(int ms);
  /* 185 */ virtual void NotifyChangeMode(int next);
  /* 186 */ virtual const char* GetSaveListText();
  /* 187 */ virtual int GetStoryStartFlag();
  /* 188 */ virtual void SetStoryStartFlag(int flag);
  /* 189 */ virtual CNameList* GetCharaNameList();
  /* 190 */ virtual void SetBackScriptFlag(int flag);
  /* 191 */ virtual int IsBackScriptActive();
  /* 192 */ virtual int LoadBackScript(const char* name);
  /* 193 */ virtual CNameList* GetScriptNameList();
  /* 194 */ virtual int StepBackScript(int loop);
  /* 195 */ virtual void PrintBackScript();
  /* 196 */ virtual void PrintBackScriptPart(int a, int b);
  /* 197 */ virtual void RestartBackScript();
  /* 198 */ virtual int Hook198();
  /* 199 */ virtual void Hook199(int a, int b, int c, int d);
  /* 200 */ virtual int Hook200();
  /* 201 */ virtual void Hook201(int a, int b, int c, int d);
  /* 202 */ virtual void Hook202();
  /* 203 */ virtual void PlayNoteSound(int n);
  /* 204 */ virtual void PrintBossComing();
  /* 205 */ virtual void Hook205();
  /* 206 */ virtual void Hook206(int a, int b);
  /* 207 */ virtual int Hook207();
  /* 208 */ virtual int RunScript(int start);
  /* 209 */ virtual void SnapshotState();
  /* 210 */ virtual void RestoreState();
  /* 211 */ virtual int ShortCutKeys(int own_mode);
  /* 212 */ virtual void StartMusic(const char* name, int loop, int volume_offset, int fade, int option);
  /* 213 */ virtual void PlayBGM(int number, int loop, int volume_offset, int fade, int option);
  /* 214 */ virtual void StopBGM(int fade);
  /* 215 */ virtual void CaptureScreen();
  /* 216 */ virtual CMusicControl* GetMusicControl();
  /* 217 */ virtual int CheckFreeButtons();
  /* 218 */ virtual int CheckSceneButton();
  /* 219 */ virtual int CheckSkipFilmButton();
  /* 220 */ virtual int TakeFreeButton(CSceneOptionButton* button, int code, int kind, int* out_code, int* out_sound);
  /* 221 */ virtual void PrintFloatingButtons();
  /* 222 */ virtual void UpdateFreeButton(CSceneOptionButton* button, int entry);
  /* 223 */ virtual void PrintSceneButton();
  /* 224 */ virtual void PrintSkipFilmButton();
  /* 225 */ virtual void RequestFloatingButtons();
  /* 226 */ virtual void RequestSceneButton();
  /* 227 */ virtual void RequestSkipFilmButton();
  /* 228 */ virtual void ShowFloatingButtons();
  /* 229 */ virtual void ShowSceneButton();
  /* 230 */ virtual void ShowSkipFilmButton();
  /* 231 */ virtual void ShowFreeButton(CSceneOptionButton* button, int entry);
  /* 232 */ virtual int GetCodecCheckResult();
  /* 233 */ virtual int PrepareMenuOpen(int result, int mode);
  /* 234 */ virtual int WaitGameThreadEvent(int n);
  /* 235 */ virtual void SignalGameThreadEvent(int n);
  /* 236 */ virtual void PassToGameThread(int value);
  /* 237 */ virtual void GameThread();
  /* 238 */ virtual int GetScriptSwitch57();
  /* 239 */ virtual int GetScriptSwitch58();
  /* 240 */ virtual int GetScriptSwitch59();
  /* 241 */ virtual int IsFloatingOff();
  /* 242 */ virtual void ResetForTitle();
  /* 243 */ virtual int HitMiniGameArea(int mode);
  /* 244 */ virtual int Hook244();
  /* 245 */ virtual void Hook245();
  /* 246 */ virtual int Hook246();
  /* 247 */ virtual void Hook247();
  /* 248 */ virtual void PostCreate();
  /* 249 */ virtual void Hook249();
  /* 250 */ virtual void Hook250();
  /* 251 */ virtual void Hook251();
  /* 252 */ virtual void Hook252();
  /* 253 */ virtual void CallHook251();
  /* 254 */ virtual void CallHook252();
  /* 255 */ virtual const char* GetFamilyName();
  /* 256 */ virtual const char* GetGivenName();
  /* 257 */ virtual const char* GetDefaultFamilyName();
  /* 258 */ virtual const char* GetDefaultGivenName();
  /* 259 */ virtual void SetPlayerName(const char* family, const char* given);
  /* 260 */ virtual int OnOtherQuickKind();
  /* 261 */ virtual void CopyThumbnail(uint32_t* destination, int kind, int count, int width);
  /* 262 */ virtual int IsCutInUsed() override;
  /* 263 */ virtual void OnScriptValue(int value);
  /* 264 */ virtual int RegisterScriptMode(int mode, const char* name, CCommonGeneral* object);
  /* 265 */ virtual void ApplyExtSetting(int number, int value);
  /* 266 */ virtual int OnExtendedCheckSet(int number, int value);
  /* 267 */ virtual int OnExtendedSettingSet(int number, int value);
  /* 268 */ virtual void AddStartBackLog();
  /* 269 */ virtual void OnSaveAtClose();
  /* 270 */ virtual void Hook270();
  /* 271 */ virtual void Hook271(int value);
  /* 272 */ virtual int RegisterUserCommand(int mode, const char* name, CCommonGeneral* object);
  /* 273 */ virtual void ReadBossComingSetup();
  /* 274 */ virtual void ReadFukaPrintSetup();
  /* 275 */ virtual void ReadFpsPrintSetup();
  /* 276 */ virtual void ReadBackButtonSetup();
  /* 277 */ virtual void CreateCommonBackButton();
  /* 278 */ virtual int IsDebug();

  // The slot file's question beside the table: 1 when slots keep the
  // extras-class record ("useExtClass").
  int SavesOmakeClass() override { return setup_.useExtClass ? 1 : 0; }

  // --- settings lists ----------------------------------------------------
  // 1 and out = atoi of the value when key is in "game", else 0 (out kept).
  int ReadGameInt(int* out, const char* key) const;
  // 1 and out = the value word when key is in "game", else 0 (out kept).
  int ReadGameString(const char** out, const char* key) const;
  // As ReadGameInt on "miniGame"; 0 when that list does not exist.
  int ReadMiniGameInt(int* out, const char* key) const;
  // Create the list when absent and load it; the load's result.
  int LoadGameList();
  int LoadMiniGameList();
  const CGameSetup& Setup() const { return setup_; }
  // The settings list "game" (null before creation).
  CNameList* GameList() const { return gameList_; }

  // --- progress log --------------------------------------------------------
  // While the log switch is on, appends text and CR LF to "debuglog666.txt";
  // a null text empties the file. Nothing while the switch is off.
  void DebugLog(const char* text);
  void SetLogSwitch(int on) { logSwitch_ = on; }
  int LogSwitch() const { return logSwitch_; }

  // --- modes -------------------------------------------------------------
  // 1 when it made the mode object of that number.
  int CreateModeClass(int mode);
  void CreateAllModeClass();
  // "%sClassDisable" of every named mode, where present, overrides.
  void ReadClassDisable();
  // The switch to the next mode the frame recorded (its low byte).
  void ChangeMode();
  void SetCurrentMode(int mode);
  void ExitModeParts(int old_mode, int new_mode);
  void EnterModeParts(int old_mode, int new_mode);
  void CalcuExtClasses();
  void PrintExtClasses();
  // Shows the text in black at the top-left corner of the game screen filled
  // with white, until the next present; the back buffer keeps its picture.
  void PaintOnWindow(const char* text);
  // One line of the frame's own texts into the back buffer: size 16,
  // white, every character.
  void PrintFrameText(int x, int y, const char* text);
  // The frame step's mouse step and its merge of window-paint rectangles.
  void UpdateMousePosition();
  void MergePaintRects();
  // The window procedure's key table.
  void OnKeyDown(int key);
  // True when the game's settings give the key a use (a quick save or load
  // key, a system menu option key): F11 then leaves full screen alone.
  bool GameBindsKey(int key) const;
  GameFrameState& FrameState() { return frame_; }
  // The floating buttons, in the order of their first background slots.
  enum FloatingButton {
    kOptionButton, kSceneButton, kSkipFilmButton, kQuickSaveButton, kQuickLoadButton, kQuickConfigButton,
    kQuickBacklogButton, kFreeSaveButton, kFreeLoadButton, kFreeAutoButton, kFreeSkipButton,
    kFreeWindowOffButton, kFloatingButtonCount
  };
  // 1 when (x, y) lies on the free automatic-reading or free skip button: a
  // click there is that button's own and does not stop the reading.
  int CheckFloatingButtons(int x, int y) const;
  // The option, quick and free buttons back to their resting state, as a
  // screen that asks them starts: a press left running on the screen
  // before decides nothing here.
  void ResetFreeButtons();
  // For screens that draw only what changed: whether the layers would be
  // drawn otherwise than at the last call (effects, moves, records,
  // pictures), and the end check of a frame that leaves them on the screen.
  bool EffectLayersChanged();
  // What SetFaceByName(name) would draw now, as numbers.
  void AppendFaceLook(const char* name, std::vector<int64_t>* out) const;
  void EffectKeepLayers();
  // The same for a mode's back script.
  bool BackScriptChanged();
  void KeepBackScript();
  CCommonGeneral* ModeObject(int mode) const { return mode >= 0 && mode < kModeCount ? modes_[mode] : nullptr; }
  int CurrentMode() const { return currentMode_; }
  int IsClassDisabled(int mode) const { return mode >= 0 && mode < kModeCount ? classDisable_[mode] : 1; }

  // --- scripts: levels, commands, variables (game_script*.cpp,
  // game_commands*.cpp, game_vars.cpp) --------------------------------------
  // Once per frame, after the present step: runs the active level while the
  // run flag is set and acts on what it returns.
  void ScriptLoop();
  // Script call (0x5556000A, 0x55560016: one level down) or replace
  // (0x55560015) with the script's name.
  void ScriptCall(int code, const char* name);
  // Scene replay: script number k of the script-name list into the exec
  // level at its scene label (from 0); 0 after the error box when the label
  // is not in the script. JumpToSceneLabel moves the exec level only.
  int StartSceneScript(int script_number, int label);
  int JumpToSceneLabel(int label);
  int ScriptLevel() const { return scriptLevel_; }
  int GetScriptRunFlag() const { return scriptRunFlag_; }
  ScriptLevelState& ScriptState() { return script_; }
  void SetSkipFilmAvailable(int flag) { skipFilmAvailable_ = flag; }
  int SkipFilmAvailable() const { return skipFilmAvailable_; }
  const int* SceneSkipFlags() const { return sceneSkip_; }
  // The variable whose value a save carries as its special number (-1 none).
  int SpecialNumberForSaveVar() const { return specialNumberForSaveVar_; }
  int ScriptRunFlag() const { return scriptRunFlag_; }
  // The mode the frame switches to after the script loop (-1 stays).
  void RequestMode(int mode) { nextMode_ = mode; }
  int RequestedMode() const { return nextMode_; }
  // Frames the current frame stands for, at most n (0: the maximum; a
  // negative n restarts the count and gives -1).
  int AdjustSkipFrame(int n);
  // The matching field of the local time for the system-time variables.
  int SystemTimeVar(int handle);
  // Binds the script function of that name (from the function list) to a
  // mode: a special-variable command calling it reaches the mode's
  // Function with the type. 0 when 50 are bound, the mode is switched off
  // or the name is not in the list.
  int RegisterModeFunction(int mode, const char* name, int type);
  // Gives the extension entry bound to the mode ("autoExtDataMode%d") its
  // size; an "Error" box and 0 when no entry names the mode.
  int SetAutoSaveByMode(int mode, int size);
  // The character number of a voice name, or -1.
  int VoiceCharacter(const char* name);
  // The command handlers.
  void ScriptMessage(int code, int number, const char* text, int extra);
  void ScriptWait(int length);
  void ScriptCapture(int count, const int* args);
  void ScriptChoice(int count, const int* args);
  void ScriptMusic(int count, const int* args);
  void ScriptSe(int count, const int* args);
  void ScriptVoice(int count, const int* args, int extra);
  int LoadScriptVoice(int channel);
  // 1 when the player's given-name mark is one of the special voice names
  // (the name-call voices); kept until the name changes or ForgetSpecialVoiceName.
  int IsSpecialVoiceName();
  void ForgetSpecialVoiceName() { specialVoiceCache_ = -1; }
  // The message screen's "noVoiceIsDefaultWait": a voice that will not be
  // heard leaves the message the wait of a page without voice.
  void SetNoVoiceIsDefaultWait(int on) { noVoiceIsDefaultWait_ = on; }
  void SetSeVolume(int count, const int* args);
  void SetVoiceVolume(int count, const int* args);
  void SetMusicVolume(int count, const int* args);
  void SetCGFlagCommand(int count, const int* args);
  void SetFilmFlagCommand(int count, const int* args);
  void SetNextMessage(int count, const int* args);
  void PrepareMessage(int count, const int* args);
  void LoadLayerPicture(int layer, const char* name);
  void PreloadLayerPicture(int layer, const char* name);
  // The control level from its first word, the exec level's position 0.
  void StartControlScript();
  // Ends fast forward: the stop-at-unread switch and the fast-forward flags.
  void StopFastForward();
  // Fast forward that skips picture, effect, music and sound commands.
  bool SkippingScreen() const { return script_.fastForward && script_.fastForwardSkipsScreen; }
  // The message and choice screens (null when the mode is of another kind).
  CMessagePage* MessageScreen() const;
  CChoicePage* ChoiceScreen() const;
  CBackLogHistory* BackLogScreen() const;
  int MessageWindowShown() const { return messageWindowShown_; }
  // The script's window-shown switch (what 0x33330017 sets); the player's
  // hiding of the window is SetMessageWindowOff.
  void SetWindowShownSwitch(int shown) { messageWindowShown_ = shown ? 1 : 0; }
  // The story screen as the transitions capture it: the shown layers 0-30,
  // the message window when shown, layer 31.
  void DrawStoryScreen();

  // --- the message window family and the floating parts (game_window_parts.cpp)
  // The face of the speaker named: a full redraw and the face part's print.
  void SetFaceByName(const char* name);
  // User / system replacement string n (cut to 32 bytes); the system one is
  // stored in the system file first. Nothing for n outside 0..99.
  // Before a save to a slot: the system variables into the system file,
  // which is written without a message, then the result file. 1 when
  // everything was written, 0 when a write failed (the caller reports it).
  int SaveSystemData();
  // Names and comment lines (game_names.cpp).
  void RefreshNameTags();
  // kind 0 "seiInitData", 1 "meiInitData"; GetDefaultName the same with
  // "defaultNameSei" and "defaultNameMei". Absent or another kind: the
  // built-in default family name.
  const char* GetInitName(int kind) const;
  const char* GetDefaultName(int kind) const;
  static constexpr int kSaveCommentLines = 4;
  static constexpr int kSaveCommentBytes = 256;
  // Line 0..3: null clears it, else at most 254 bytes and two NULs.
  void SetSaveComment(const char* text, int line);
  const char* SaveComment(int line) const {
    return line >= 0 && line < kSaveCommentLines ? saveComments_[line] : nullptr;
  }
  // The file name of pair n (from 1) of the movie list; null when there is none.
  const char* GetListNameByNumber(int n) const;
  void SetTermName(int n, const char* text);
  void SetSystemTermName(int n, const char* text);
  // Queues notice type (counted from 0) when the notices exist.
  void QueueNotice(int type);
  // The notices of a save and of a load that succeeded ("saveNoticeNumber",
  // "loadNoticeNumber", counted from 1), for the save and load screens and
  // the quick keys.
  void NoticeSaved();
  void NoticeLoaded();
  // The parts (null when absent).
  CCommonMessageWindow* MessageWindow() const { return messageWindow_; }
  CMessageCursor* MessageCursor() const { return messageCursor_; }
  CGameMouse* GameMouse() const { return gameMouse_; }
  CNotice* Notice() const { return notice_; }
  CFaceControl* FaceControl() const { return face_; }
  CFpsPrint* FpsPrint() const { return fpsPrint_; }
  CFukaPrint* FukaPrint() const { return fukaPrint_; }
  CFloatingLayerBack* FloatingBack() const { return floatingBack_; }
  // The frame step's floating stage after the button refreshes: the message
  // cursor when asked for, then the game mouse cursor; the system pointer is
  // shown exactly when the game's own cursor was not drawn.
  void PrintCursors();
  // The meters' part of the frame: the frame's start, their drawing and the
  // frame's load.
  void StartMeters();
  void PrintMeters();
  void EndMeters();

  // --- small services without a place in the order ------------------------
  // The window procedure's Shift toggle: off always, on only when
  // "shiftSkipMessageOnly" is 0 or the current mode is the message screen.
  void ToggleShiftSkip();
  // The effect manager's layer picture n (null without the manager).
  CPicture* GetEffectPicture(int n);
  // Picture n of the background animation's cache, n held to the cache;
  // null when the cache is off.
  CPicture* GetAnimeBufferValue(int index);
  int IsCreated() const { return created_; }
  // --- the title, the system menu and the configuration (game_menus.cpp) --
  // Layer i becomes visible unless bit i of mask is set; the mask is kept.
  void SetLayerOffBits(uint32_t mask);
  // The runs that reached the title, kept in the system file.
  int GetStartCount() const;
  void SetStartCount(int count);
  // The snapshot, the opener as the saved mode and as the mode the load,
  // save, configuration and system menu screens return to, the opener's exit
  // screen and a full redraw; for the system menu from the message screen in
  // a scene replay its replay request. Answers target.
  int OpenSubScreen(int target, int opener);
  // Whether the backlog may be opened from that mode: its switch in the
  // backlog table, which the message and choice screens always have.
  int BacklogAllowedFrom(int mode) const;
  // The skip-film step: skips to the end of the current film on the story screen.
  void SkipFilm();
  // --- quick save and load, the floating buttons' decisions (game_load_save.cpp)
  // Kind 6 the quick save, 5 the quick load; see the frame's quick buttons
  // and keys. -1 when nothing was loaded (and for a save), 0 after a load.
  int QuickLoadSave(int kind);
  // Whether the load screen can quick-load now; the quick load button
  // follows it.
  int CanQuickLoadNow();
  void UpdateQuickLoadState();
  void DeleteDataFileSetup();
  void SetBacklogAllowed(int mode, int on) {
    if (mode >= 0 && mode < 256) backlogAllowed_[mode] = on;
  }
  // The heroine last at the front of the heroine selection screen; 0 at
  // start, kept as long as the game object lives.
  int LastFrontHeroine() const { return lastFrontHeroine_; }
  void SetLastFrontHeroine(int heroine) { lastFrontHeroine_ = heroine; }
  // --- debug mode's displays (game_debug.cpp) ----------------------------
  static constexpr int kDebugTextLines = 20;
  // A copy of the text (at most 254 bytes) as the newest of the twenty
  // lines; the oldest goes when all are in use. Null adds nothing.
  void AddDebugText(const char* text);
  const char* DebugTextLine(int i) const;
  int DebugTextCount() const { return debugTextCount_; }
  // The script's position line in debug mode.
  void PrintScriptPosition();
  // The variable overlay's keys (numpad + also without the overlay); true
  // when the key was one of them.
  bool OnDebugKey(int key);
  CPrintDebugParam* DebugParam() const { return debugParam_; }
  // The frame's copy to the presenter with debug mode's texts over it.
  void CopyScreenWithDebugTexts();
  // --- the movie screen (game_menus.cpp) -----------------------------------
  // Movies switched off (on the codec error screen): the movie screen plays
  // nothing.
  int MoviesOff() const { return moviesOff_; }
  void SetMoviesOff(int off) { moviesOff_ = off; }
  // The cached codec level (-1: not tested yet), as the boot screen's
  // Shift and Ctrl test sets it.
  void SetCodecCheckResult(int level) { codecCheckResult_ = level; }
  // While a movie plays the frame leaves the window to the player.
  int MoviePlaying() const { return moviePlaying_; }
  void SetMoviePlaying(int on) { moviePlaying_ = on; }
  // The two present steps at once, for the movie screen.
  void PrintMovieAndScreen();
  // --- window and full screen (game_screen_mode.cpp) ----------------------
  // While the debug texts are on, a note in "wmlog.txt": "\r\n" and the text;
  // WriteWmLog notes a move (kind 3) or size (kind 5) from its words.
  void WriteWmLogText(const char* text);
  void WriteWmLog(int kind, intptr_t lparam);
  // Bit i locks the configuration screen's extended radio group i, bit
  // 8 + i its extended check i (i below 8).
  int ConfigLockMask() const { return configLockMask_; }
  void SetConfigLockMask(int mask) { configLockMask_ = mask; }
  // The variable that switches an extended mode of the system menu on, or -1
  // when the game names none for it.
  int ExpModeCheckVar(int mode) const;
  // Opening the system menu from the message screen during a scene replay
  // raises its replay request; the menu takes (and lowers) it on entry.
  int TakeSystemMenuReplayRequest() {
    const int r = systemMenuReplayRequest_;
    systemMenuReplayRequest_ = 0;
    return r;
  }
  // The two switches debug mode turns on: the variable overlay with its
  // keys, and the frame's debug texts.
  void SetDebugDisplays(int on) { variableOverlay_ = debugTexts_ = on ? 1 : 0; }
  int DebugTextsOn() const { return debugTexts_; }
  int VariableOverlayOn() const { return variableOverlay_; }
  void SetMainControl(CMainControl* main_control) { mainControl_ = main_control; }
  // Set before GeneralCreate: the screens' settings lists record the keys
  // they are asked for, for the settings reference (zav-settings).
  void RecordSettingReads() { recordSettingReads_ = true; }
  bool RecordsSettingReads() const { return recordSettingReads_; }
  // How the game picture sits in the window (null before the main control is set).
  const WindowFit* GetWindowFit() const { return windowFit_; }

  // The objects creation made (null when absent).
  CCommonSystemFile* SystemFile() const { return systemFile_; }
  // The numbers of "listenbgmmode" (0) and "listenbgmnumber" (1), found
  // once at creation; -1 when the game has no such variable.
  int ListenBGMVar(int which) const { return which == 0 || which == 1 ? specialVars_[26 + which] : -1; }
  // The one text-entry box; every character message goes to it.
  CEditBox* GetEditBox() const { return editBox_.get(); }
  CScreenBuffer* ScreenBuffer() const { return screenBuffer_; }
  COkikaeData* OkikaeData() const { return okikae_; }
  CSystemPictureList* SystemPictures() const { return systemPictures_; }
  // A screen that drew over the story's layers asks for them back when it
  // closes; the frame serves the request through RestoreState once the
  // leaving mode has finished, before the script runs.
  void RaiseRestoreRequest() { restoreRequest_ = 1; }
  int RestoreRequested() const { return restoreRequest_; }
  // PictureLoadLock of layers 0..15: while on, the script's picture command
  // leaves the layer's picture alone.
  void SetPictureLoadLock(int layer, int on) {
    if (layer < 0 || layer >= 16) return;
    layerFlags_[layer] = on ? layerFlags_[layer] | kLayerLockPicture : layerFlags_[layer] & ~kLayerLockPicture;
  }
  int PictureLoadLock(int layer) const {
    return layer >= 0 && layer < 16 ? layerFlags_[layer] & kLayerLockPicture : 0;
  }
  CResultFile* ResultFile() const { return resultFile_; }
  CEffectControl* EffectControl() const { return effectControl_; }
  CGameLists* Lists() const { return lists_.get(); }
  CScriptInterpreter* Interpreter(int level) const {
    return level >= 0 && level < 4 ? interpreters_[level] : nullptr;
  }
  CDirectDrawScreen* Presenter() const { return presenter_; }
  CPixelConverter* PixelConverter() const { return pixelConverter_; }
  CMyKeyStatus* KeyStatus() const { return keyStatus_; }
  CSelectLog* SelectLog() const { return selectLog_; }
  CGameTextNames* TextNames() const { return textNames_.get(); }
  CThumbnail* Thumbnail() const { return thumbnail_; }
  CPicture* BossPicture() const { return bossPicture_; }
  CSeControl* SeControl() const { return seControl_; }
  CVoiceControl* VoiceControl() const { return voiceControl_; }
  CVolumeMixer* VolumeMixer() const { return volumeMixer_; }
  CWaveBuffer* SharedWave() const { return sharedWave_; }
  // System-sound channel 0 or 1 (null otherwise or when absent).
  CSoundChannel* SystemSoundChannel(int i) const { return i == 0 || i == 1 ? systemSound_[i] : nullptr; }
  int LastSystemSoundChannel() const { return lastSystemSound_; }
  // The gallery tables (null when absent).
  CCgList* CgList() const { return cgList_; }

  // The mini-game screen's protocol (game_minigame.cpp): the area its next
  // entry plays, the hover flag of this frame, the areas of a screen made
  // live or dead and their buttons drawn.
  int GetMiniGameIndex() const { return miniGameIndex_; }
  int IsMiniGameHover() const { return miniGameHoverFlag_; }
  void ClearMiniGameHover() { miniGameHoverFlag_ = 0; }
  void SetMiniGameAreaMode(int mode);
  void PrintMiniGameAreaButtons();
  // The mini-game area buttons PrintMiniGameAreaButtons draws now, or null.
  const CCommonButtonGroup* MiniGameAreaButtons() const;
  CSceneData* SceneData() const { return sceneData_; }
  CSceneProgress* SceneProgress() const { return sceneProgress_; }
  CSceneVoiceList* SceneVoiceList() const { return sceneVoiceList_; }

  // --- sound services without a place in the order (game_sound.cpp) -------
  // The music number of a file name (ASCII case ignored), -1 when none.
  int SearchBgmNumber(const char* name);
  // Every sound-effect and voice channel stopped.
  void StopSeAndVoice();
  // The channels marked active play their recorded sounds again (after a load).
  void RestartChannelSounds();
  // The music playing now and the one music on restarts (0-based, -1 none).
  int CurrentMusic() const { return script_.musicNumber; }
  int RememberedMusic() const { return rememberedMusic_; }

 protected:
  // The lists' file of record, the settings read from it once.
  CNameList* gameList_ = nullptr;
  CNameList* miniGameList_ = nullptr;
  CHolidayList* holidayList_ = nullptr;  // "useSaijistu"
  CGameSetup setup_;

  // Construction arguments.
  CHostWindow* window_ = nullptr;
  CCommonSystemFile* systemFile_ = nullptr;
  int screenWidth_ = 800, screenHeight_ = 600;
  int desktopDepth_ = 32;
  CMainControl* mainControl_ = nullptr;
  const WindowFit* windowFit_ = nullptr;

  // Start values of the constructor (the settings it starts, the layer
  // counts and the exit keys' switches among them, are the record's
  // defaults until creation reads the list).
  int created_ = 0;
  int logSwitch_ = 0;
  int displayWidth_ = 0, displayHeight_ = 0, displayRefresh_ = 0;
  int displayModeChanged_ = 0;
  int lastPlayMode_ = 10;
  int lastFrontHeroine_ = 0;

  // Creation and teardown of the sound objects (game_sound.cpp): the device,
  // system volume and movie player; then the players, channels and waves;
  // the players stopped and deleted; the device and what hangs on it.
  void CreateSoundDevice();
  void CreateSoundPlayers();
  void DestroySoundPlayers();
  void DestroySoundDevice();
  // The shared wave (or a preloaded one) on the system-sound channel
  // `channel` at the volume in percent (below 0 silence, above 100 full),
  // played once.
  void PlayOnSystemChannel(int channel, const CWaveBuffer* wave, int volume, bool limit);
  // Plays the sound-effect or voice channel's sound loaded into the shared
  // wave, as the script commands do; 0 when nothing could be handed over.
  int HandWaveToChannel(CSoundChannel* channel);

  // The script of project-list entry number loaded at a level
  // (game_save_records.cpp); false when it is not there.
  bool LoadLevelScript(int level, int number);
  // A loaded page's lines to the backlog, as its arrival gave them
  // (game_save_chunks.cpp).
  void LogMessagePage(const CMessagePage& message);
  // The screen the re-entry after a load starts from: cleared, when one of
  // the loaded records was refused, so that nothing of the screen before
  // shows where the refused record would have drawn.
  void ClearScreenAfterRefusedLoad();
  // The gallery tables over the system file's seen flags (game_tables.cpp).
  void CreateCgList();
  // The scene table with its progress record (creation step 22) and the
  // scene voice list (step 25).
  void CreateSceneTables();
  void CreateSceneVoiceList();
  void DestroyGalleryTables();

  // Owned objects.
  CScreenBuffer* screenBuffer_ = nullptr;
  COkikaeData* okikae_ = nullptr;
  CResultFile* resultFile_ = nullptr;  // with "resultFlag"
  CEffectControl* effectControl_ = nullptr;
  std::unique_ptr<CGameLists> lists_;
  std::unique_ptr<CGameTextNames> textNames_;
  std::unique_ptr<CEditBox> editBox_;
  CScriptInterpreter* interpreters_[4] = {};  // control, exec, sub, subsub
  CSelectLog* selectLog_ = nullptr;
  CDirectDrawScreen* presenter_ = nullptr;
  CPixelConverter* pixelConverter_ = nullptr;
  CMyFont* font_ = nullptr;
  CTextDrawer* textDrawer_ = nullptr;
  CMouseStatus* mouseStatus_ = nullptr;
  CMyKeyStatus* keyStatus_ = nullptr;
  CInputStatus* inputStatus_ = nullptr;
  CSystemPictureList* systemPictures_ = nullptr;
  int restoreRequest_ = 0;
  CThumbnail* thumbnail_ = nullptr;
  CPicture* saveMaskPicture_ = nullptr;  // with "useHsaveMask"
  CDataFileSetup* dataFileSetup_ = nullptr;  // made on first use
  int quickLoadPending_ = 0;  // the quick-load key with "quickLoadDelay": next frame
  int lastQuickSaveOk_ = 0;
  CPicture* bossPicture_ = nullptr;      // "bossComingType" 2
  CPicture* screenPictures_[4] = {};  // two common pictures, two fade pictures
  // Made by GetWorkBuffer on first use, of workBufferWords_ words; it then
  // stays until the game is released.
  uint32_t* workBuffer_ = nullptr;
  int64_t workBufferWords_ = 0;
  uint32_t* miniCGBuffer_ = nullptr;
  CCommonGeneral* modes_[kModeCount] = {};
  // Gallery tables.
  CGalleryFlags* galleryFlags_ = nullptr;
  CCgList* cgList_ = nullptr;
  int miniGameIndex_ = 0;
  int miniGameHoverFlag_ = 0;
  CSceneData* sceneData_ = nullptr;
  CSceneProgress* sceneProgress_ = nullptr;
  CSceneVoiceList* sceneVoiceList_ = nullptr;
  // The parts drawn over the finished frame: the store of what they cover and
  // the floating buttons (game_floating.cpp).
  void CreateFloatingParts();
  void ReleaseFloatingParts();
  // The frame step's drawing over the finished frame, in its one order.
  void PrintFloatingStage();
  CFloatingLayerBack* floatingBack_ = nullptr;
  CSceneOptionButton* floatingButtons_[kFloatingButtonCount] = {};
  // The message window family (game_window_parts.cpp): made after the
  // floating buttons, the face and meters by their switches.
  void CreatePointerParts();
  void CreateWindowParts();
  void ReleaseWindowParts();
  // Binds every sub-data entry of the save slots to its part and its size.
  void BindSubData();
  CGameMouse* gameMouse_ = nullptr;
  CMessageCursor* messageCursor_ = nullptr;
  CNotice* notice_ = nullptr;
  CCommonMessageWindow* messageWindow_ = nullptr;
  CFaceControl* face_ = nullptr;
  CFpsPrint* fpsPrint_ = nullptr;
  CFukaPrint* fukaPrint_ = nullptr;
  int systemPointerShown_ = -1;  // as last told to the window, -1 not yet

  // Sound.
  CDirectSoundDevice* soundDevice_ = nullptr;
  CVolumeMixer* volumeMixer_ = nullptr;
  CMoviePlayer* moviePlayer_ = nullptr;
  CMusicControl* musicControl_ = nullptr;
  CSoundChannel* systemSound_[2] = {};
  int lastSystemSound_ = 0;
  CVoiceControl* voiceControl_ = nullptr;
  CSeControl* seControl_ = nullptr;
  CWaveBuffer* sharedWave_ = nullptr;
  CWaveBuffer** systemSoundWaves_ = nullptr;  // the preloaded system sounds
  int systemSoundWaveCount_ = 0;
  int deviceVoiceVolume_ = 101;  // last voice volume applied to the device
  int rememberedMusic_ = -1;
  int rememberedMusicLoop_ = 0;
  int classDisable_[kModeCount] = {};
  int scriptModeCount_ = 0;

  // Tables made at creation.
  // The per-layer lock words: bit 0 (kLayerLockPicture) keeps the picture
  // command from loading a new picture; bit 1 (kLayerLockPlace) keeps the
  // layer's start and end places through the picture command and makes the
  // move command leave the layer alone.
  int layerFlags_[kLayerMax] = {};
  int layerOffVar_[kVarCount] = {};  // variable -> layer it switches off, -1 none
  int autoExtModes_[256] = {}, autoExtKinds_[256] = {};
  void* autoExtObjects_[256] = {};
  int autoExtModeCount_ = 0, autoExtKindCount_ = 0;
  int* extSizes_ = nullptr;
  int extSizeCount_ = 0;
  int freeButtons_[256] = {};
  int partsTable_[kModeCount][32] = {};  // 128 bytes per mode
  int useExtClass_ = 0;
  char textBuffers_[4][256] = {};
  int expModeCheck_[256] = {};  // mode -> bound variable, 0 none
  char (*specialVoiceNames_)[64] = nullptr;
  int specialVoiceNameCount_ = 0;
  int specialVoiceCache_ = -1;  // IsSpecialVoiceName, -1 not known yet
  int noVoiceIsDefaultWait_ = 0;
  char (*answerStrings_)[128] = nullptr;
  char (*renameTags_)[64] = nullptr;
  int expOptionCount_ = 0;
  bool recordSettingReads_ = false;
  int* expOptionMode_ = nullptr;
  int* expOptionCommand_ = nullptr;
  int* expOptionKey_ = nullptr;

  // Script bindings (-1 unbound).
  int functionIndex_[16] = {};
  int compareResultVar_ = -1, getResultVar_ = -1, renameLayerVar_ = -1;
  int optionOffVar_ = -1, specialNumberForSaveVar_ = -1;
  // "rnd", "date", "year", "holiday", "week", then the 25 named at creation.
  int specialVars_[30] = {};
  int expModeVars_[16] = {}, expCheckVars_[16] = {};
  int userCommandCount_ = 0;
  int userCommandIndex_[50] = {}, userCommandMode_[50] = {};
  CCommonGeneral* userCommandObject_[50] = {};
  // Script functions bound to modes (RegisterModeFunction).
  static constexpr int kModeFunctions = 50;
  struct ModeFunction {
    int handle, mode, type;
  };
  ModeFunction modeFunctions_[kModeFunctions] = {};
  int modeFunctionCount_ = 0;
  int scriptModeEntries_ = 0;

  // Play state (the services own these fields).
  int vars_[kVarCount] = {};
  int currentMode_ = 1;
  int scriptLevel_ = 0;
  int scriptRunFlag_ = 0;
  int shiftSkip_ = 0;
  int sceneSkip_[3] = {};
  int skipFilmAvailable_ = 0;  // set by the story's script, cleared when used
  int sceneReplay_ = 0;
  int storyStartFlag_ = 0;
  int backScriptFlag_ = 0;
  int bossComing_ = 0;
  int link1_ = 0, link2_ = 0;
  int version_ = 0;
  int frameTime_ = 50, startFrameTime_ = 50;
  int voiceSyncFlag_ = 0, voiceSyncTime_ = 7000;
  // Milliseconds left of the voice the script started last; the effect
  // manager's voice-playing flag is 1 while some are left.
  int64_t scriptVoiceLeft_ = 0;
  int voiceWaitFlag_ = 0;
  int voiceWaitLeft_ = 0;
  char saveComments_[kSaveCommentLines][kSaveCommentBytes] = {};
  int loadRefused_ = 0;  // a chunk of the load under way refused its record
  // The frame counters of CountFrame.
  int64_t totalFrameMs_ = 0;
  int64_t lateness_ = 0;
  int lastFrameMs_ = 0;
  int graceFrames_ = 2;
  int skipAllowance_ = 0;
  int windowWipeNumber_ = 0, windowWipeTime_ = 0;
  int saveModeNumber_ = 0;
  int optionOff_ = 0;
  int scriptSwitch_[4] = {};
  int reservedValue_ = 0;
  int records_[20][5] = {};
  int fullScreen_ = 0;
  int directDrawOff_ = 0;
  int codecCheckResult_ = -1;
  int screenLeft_ = 0, screenTop_ = 0, screenRight_ = 800, screenBottom_ = 600;
  int pointerX_ = 0, pointerY_ = 0, pointerKind_ = 0, pointerPending_ = 0;
  int wordTableCount_ = 0;
  int wordTable_[256] = {};
  int paintRectCount_ = 0;
  int paintRects_[100][4] = {};
  int messageWindowShown_ = 1;
  int variableOverlay_ = 0, debugTexts_ = 0;
  int systemMenuReplayRequest_ = 0;
  int backlogAllowed_[256] = {};
  int configLockMask_ = 0;
  int moviesOff_ = 0;
  CPrintDebugParam* debugParam_ = nullptr;  // owned
  char debugText_[kDebugTextLines][256] = {};
  int debugTextCount_ = 0;
  int moviePlaying_ = 0;
  // The switch both directions share: the setting, the movie kept over it,
  // the display work, the configuration screen's buttons, the redraw.
  int SwitchScreenMode(int full);
  int nextMode_ = -1;
  CSkipFrameState skipFrame_;
  ScriptLevelState script_;
  // The last safe point, and what the last loaded slot said of itself.
  GameSnapshot snapshot_;
  int loadedVersion_ = 0;
  int savedSpecialNumber_ = 0;
  // The frame step's and window procedure's state.
  GameFrameState frame_;
  // The update rectangles whose pixels the present step found changed on
  // the surface, as x, y, width, height: only those are shown.
  int32_t shownRects_[256][4] = {};
  int shownRectCount_ = 0;
};

