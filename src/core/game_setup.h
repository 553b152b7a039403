// The settings of the list "game" that the game object reads at creation,
// and the two of "miniGame", read once into one typed record. Every member
// is named after its key; numbered keys ("%d") become arrays whose element i
// belongs to key number i + 1 (layer keys "layerOffVar%d" count from 0).
//
// The record holds effective values: absent keys keep their defaults, a
// default written as another key takes that key's value, and the few
// settings that become sizes, counts or divisors are clamped into the range
// that keeps the engine's arithmetic defined.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/mode_names.h"

class CNameList;

// A text setting: none when absent and without a default.
using SetupText = std::optional<std::string>;

// One key as read: its effective value (texts quoted, "none" for no text)
// and where the value came from: "default", "list", or "=otherkey" when the
// default is another key's value.
struct GameSetupEntry {
  std::string key;
  std::string value;
  std::string source;
};
using GameSetupTrace = std::vector<GameSetupEntry>;

struct CGameSetup {
  static constexpr int kMaxLayers = 32;
  // Upper bound of the numbered-key counts (answer strings, user fonts ...),
  // so that a damaged count neither loops for long nor asks for gigabytes.
  static constexpr int kMaxNumbered = 1024;
  static constexpr int kMaxAutoExt = 256;

  // Diagnostics and debugging.
  int startupLoadErrorPrintFlag = 0;
  int debugMusicNumberPrintFlag = 0;
  int autoDebugMode = 0;
  int autoDebugWait = 50;
  int vistaDebug = 0;
  int fukaPrintFlag = 0;
  int fpsPrintFlag = 0;
  int dontCreateGUID = 0;

  // Text.
  int codeByte = 2;
  std::string defaultFont;        // with every single-byte '?' made a blank
  bool defaultFontGiven = false;  // the key is present
  int rubiFlag = 0;
  int rubiPercent = 40;
  int rubiDeltaY = 0;
  int rubiSukima = 1;
  int rubiColorR = 255, rubiColorG = 255, rubiColorB = 255;
  int rubiColorFix = 0;
  int fontWeight = 700;
  int fontItalic = 0;
  int fukuroMoji = 0;
  int fukuroCustom = 0;
  int fukuro[3][3] = {};  // "fukuro%d_%d", row and column from 1
  int userFontNumber = 0;
  std::vector<SetupText> userFontFileName;
  int santenUseFlag = 1;
  int dashUseFlag = 1;
  int useDefaultOkikae = 0;
  int facePrintMode = 0;

  // Screen, pictures and presentation.
  int layerExpand = 16;
  int animeEffectEnable = 0;
  int animeBufferMax = 60;
  int animeBufferDepth = 32;
  int dwqPackLevel = 0;
  int outerFillColorR = 0, outerFillColorG = 0, outerFillColorB = 0;
  int notUseDirectDraw = 0;
  int jpegMMX = 1;
  int notSrcCopyFlagEnable = 0;
  int noWaitVSync = 0;
  int adjustFullScreenLost = 1;
  int windowAdjustFlag = 1;
  int floatingLayerFlashFlag = 0;
  int miniCGReduce = 6;
  int miniCGSizeX = 132;
  int miniCGSizeY = 100;
  int useHsaveMask = 0;
  int pictureBufferInitSizeFlag = 0;
  int pictureBufferInitLoadFlag = 0;
  int pictureBufferSizeX[kMaxLayers] = {};
  int pictureBufferSizeY[kMaxLayers] = {};
  SetupText pictureBufferFileName[kMaxLayers];
  int movieAspectFit = 1;
  int noSceneListFlag = 0;
  int noMessageWindowFlag = 0;

  // Script and variables.
  int noScriptFlag = 0;
  int controlScriptSize = 64;
  int execScriptSize = 2048;
  int subScriptSize = 2048;
  int subSubScriptSize = 2048;
  int varInitFlag = 0;
  SetupText compareResultVarName;
  int answerStringNumber = 0;
  std::vector<std::string> answerString;  // at most 126 bytes each
  SetupText renameLayerVar;
  int renameTagNumber = 0;
  std::vector<std::string> renameTag;  // at most 62 bytes each
  SetupText layerOffVar[kMaxLayers];   // layers 0 .. layerExpand - 1
  int optionOffVarFlag = 0;
  std::string optionOffVarName;
  int specialNumberForSaveSetFlag = 0;
  std::string specialNumberForSaveVarName;
  int useExtClass = 0;
  int expModeCheckByVarNumber = 0;
  std::vector<int> expModeCheckByVarMode;
  std::vector<SetupText> expModeCheckByVarName;
  int useSaijistu = 0;
  int isDefault[kModeCount] = {};  // "%sIsDefault" by mode number

  // Save, load and game information.
  int saveClassDisable = 0;
  int loadClassDisable = 0;
  int dataFileDontCreate = 0;
  std::string saveHeaderName;
  int extSaveDataNumber = 0;
  std::vector<int> extSaveDataSize;
  std::vector<std::string> autoExtDataMode;  // up to the first absent key
  std::vector<std::string> autoExtDataSub;
  int clearAutoAfterLoad = 0;
  int highVersion = 0, middleVersion = 0, lowVersion = 0;
  int resultFlag = 0;
  SetupText getResultVarName;
  int autoResultNotice = 0;

  // Quick save and load, keys and mouse buttons.
  int quickSaveEnable = 0;
  int quickLoadEnable = 0;
  int quickSavePrint = 0;
  int quickLoadPrint = 0;
  int quickSaveKey = 0;
  int quickSaveCommentFlag = 0;
  int quickLoadKey = 0;
  int quickLoadDelay = 0;
  int quickLoadGetScreen = 0;
  int quickSaveSound = -1;
  int quickLoadSound = -1;
  int quickLoadErrorSound = -1;
  int f9KeyExitOffFlag = 0;
  int escKeyExitOffFlag = 1;
  int F4OK = 1;
  int F5Ok = 1;
  int optionStartMouseButton = 2;
  int windowOffMouseButton = 1;
  int shortCutSystemMenuSound = 1;
  int shortCutSaveSound = 1, shortCutLoadSound = 1, shortCutConfigSound = 1;
  int modalCannotCloseFlag = 1;

  // Message screen, skipping and flags.
  int seVoiceDontStopFlag = 0;
  int skipToScriptVoiceStopFlag = 0;
  int varControlLoadDWQErrorPrint = 0;
  int shiftSkipMessageOnly = 0;
  int autoMessageCheckKillShift = 0;
  int cannotSkipCheckKillShift = 0;
  int useCutinFlag = 0;
  int loadVoiceErrorPrintFlag = 0;
  int backScriptSetCGOkFlag = 0;
  int offLayerDontSetCG = 0;
  int mustSetVoiceFlag = 1, mustSetMusicFlag = 1, mustSetCGFlag = 1, mustSetFilmFlag = 1,
      mustSetMessageFlag = 1;
  int backLogDisableTime = 100;
  int backLogDisableCheckTime = 3;
  int backLogDisableCheckFlag = 1;
  int maxSkipFrame = 2;
  int skipAdjustFrame = 10;
  int maxSkipFrameBackScript = 2;
  int startMessageFlag = 1;
  std::string startMessage;
  int frameTime = 50;

  // Sound.
  int masterVolumeFlag = 0;
  int directXVolumeFlag = 0;
  int directXVolume = 60;
  int totalVolumeUseFlag = 0;
  int totalVolumeInitFlag = 1;
  int movieVolumeNotUse = 0;
  int soundVoiceVolumeNotUse = 1;
  int charaVoiceVolumeDelta = 2;
  int enableButtonVoiceCharaVolume = 0;
  int defaultMusicFadeInTime = 0;
  int defaultMusicFadeOutTime = 5;
  int soundChannel = 2;
  int samplingRate = 44100;
  int samplingBit = 16;
  int primaryFormatSetFlag = 0;
  int sound3DFlag = 0;
  int scriptVoiceExpand[4] = {};
  int scriptSoundExpand[8] = {};
  int systemSoundLoadNumber = 4;
  int noBGMFlag = 0;
  int noSystemSeFlag = 0;
  int allMusicSetFlag = 1;

  // Interface parts.
  int gameMouseCreateFlag = 1;
  int messageCursorCreateFlag = 1;
  int optionButtonCreateFlag = 1;
  int sceneButtonCreateFlag = 1;
  int sceneButtonMode = 2;
  int skipFilmButtonCreateFlag = 0;
  int quickSaveButtonCreateFlag = 0;
  int quickLoadButtonCreateFlag = 0;
  int quickConfigButtonCreateFlag = 0;
  int quickBacklogButtonCreateFlag = 0;
  int freeSaveButtonCreateFlag = 0, freeLoadButtonCreateFlag = 0, freeAutoButtonCreateFlag = 0,
      freeSkipButtonCreateFlag = 0, freeWindowOffButtonCreateFlag = 0;
  int noticeFlag = 0;
  int loadNoticeNumber = 1;
  int saveNoticeNumber = 2;
  int expModeButtonIsMouse = 0;
  int expModeButtonIsMessageCursor = 0;
  int imeAutoOpenFlag = 1;
  int imeAutoCloseFlag = 1;
  int createBackButtonFlag = 0;
  int bossComingType = 0;
  int bossComingColorR = 0, bossComingColorG = 0, bossComingColorB = 0;
  std::string bossComingFileName;

  // Names and voices.
  int resetNameByStartTitle = 0;
  SetupText seiInitData;
  int seiClearFlag = 0;
  SetupText meiInitData;
  int meiClearFlag = 0;
  int specialVoiceNameNumber = 0;
  std::string defaultNameMei;
  std::vector<std::string> specialVoiceName;  // at most 62 bytes each

  // Class-disable switches by mode number as creation sets them: the
  // script-callable screens are off unless "%sIsDefault", then
  // "%sClassDisable" overrides either way.
  int classDisable[kModeCount] = {};

  // The list "miniGame", read only while mode 40 is not class-disabled.
  bool miniGameRead = false;
  int areaButtonMode = 0;
  int miniGameCheckNumber = 0;

  // Derived values.
  bool SingleByteText() const { return codeByte == 1; }
  int PackedVersion() const {
    return static_cast<int>((static_cast<uint32_t>(highVersion) << 16) | (static_cast<uint32_t>(middleVersion) << 8) |
                            static_cast<uint32_t>(lowVersion));
  }
  int LayerCount() const { return layerExpand; }
};

// Reads every key of "game" (list may be null: every default stays) for a
// game screen of the given size (the thumbnail size derives from it).
// trace, when given, receives one entry per key in the order of the keys'
// documentation, as zav-settings prints them.
void ReadGameSetup(const CNameList* game, int screen_width, int screen_height, CGameSetup* out,
                   GameSetupTrace* trace = nullptr);
// Reads the two keys of "miniGame" (list may be null) and marks it read.
void ReadMiniGameSetup(const CNameList* mini_game, CGameSetup* out, GameSetupTrace* trace = nullptr);

// The key-or-character value of the quick keys: a number is a key code; a
// word whose number is 0 and whose first character is not '0' gives that
// character's code ("A" gives 65).
int ParseKeySetting(const char* value);
