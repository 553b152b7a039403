// CGame::GeneralCreate: every engine object in its fixed order (later steps
// read what earlier ones made), with the progress labels that show in the
// log how far creation came. An object the game does not create is left
// absent; everything that uses it tests for it.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "base/graphics/all_graphics.h"
#include "base/graphics/direct_draw_screen.h"
#include "base/graphics/picture.h"
#include "base/graphics/picture_load.h"
#include "base/graphics/pixel_converter.h"
#include "base/graphics/screen_filters.h"
#include "base/graphics/system_picture_list.h"
#include "base/graphics/thumbnail.h"
#include "base/input/input_status.h"
#include "base/input/mouse_status.h"
#include "base/input/my_key_status.h"
#include "base/input/select_log.h"
#include "base/text/font_config.h"
#include "base/text/my_font.h"
#include "base/text/text_drawer.h"
#include "base/graphics/screen_buffer.h"
#include "base/lists/name_list.h"
#include "base/sound/volume_mixer.h"
#include "base/tables/holiday_list.h"
#include "core/game.h"
#include "core/print_debug_param.h"
#include "core/back_script_player.h"
#include "core/game_lists.h"
#include "core/game_text_names.h"
#include "core/script_interpreter.h"
#include "core/main_control.h"
#include "effects/effect_control.h"
#include "parts/text/edit_box.h"
#include "host/host_dialog.h"
#include "host/sjis.h"
#include "saves/common_system_file.h"
#include "saves/result_file.h"
#include "parts/auto_save_sub_data.h"
#include "parts/okikae_data.h"

namespace {

uint32_t* NewWords(int64_t count) {
  void* p = nullptr;
  if (count < 1 || posix_memalign(&p, 64, static_cast<size_t>(count) * 4) != 0) return nullptr;
  std::memset(p, 0, static_cast<size_t>(count) * 4);
  return static_cast<uint32_t*>(p);
}

int CurrentModeOfTheGame() { return g_pGame ? g_pGame->CurrentMode() : 0; }

}  // namespace

void CGame::GeneralCreate() {
  if (gameList_) return;  // creation runs once
  CreateStart();
  CreateModeTables();
  CreateState();
  CreateScripts();
  CreateSound();
  CreateFinish();
}

// Steps 1 to 13: the settings, the back buffer and its neighbours.
void CGame::CreateStart() {
  DebugLog("CGame::GeneralCreate1");
  if (mainControl_) windowFit_ = &mainControl_->windowFit;

  DebugLog("CGame::GeneralCreate2");
  gameList_ = new CNameList(1000);
  LoadGameList();
  // Every key of the list is read here, once; the steps below take their
  // values from the record.
  ReadGameSetup(gameList_, screenWidth_, screenHeight_, &setup_);

  DebugLog("CGame::GeneralCreate3");
  SetDwqLoadErrorSwitch(setup_.startupLoadErrorPrintFlag);
  SetDwqModeQuery(CurrentModeOfTheGame);

  DebugLog("CGame::GeneralCreate4");
  for (int& f : layerFlags_) f = 0;
  DebugLog("CGame::GeneralCreate5");
  if (!setup_.dontCreateGUID && systemFile_) systemFile_->MakeIdentityStamp(1);
  DebugLog("CGame::GeneralCreate6");
  SetDwqPackLevel(setup_.dwqPackLevel);
  DebugLog("CGame::GeneralCreate7");
  DebugLog("CGame::GeneralCreate8");
  DebugLog("CGame::GeneralCreate9");

  directDrawOff_ = systemFile_ && systemFile_->directDrawOff ? systemFile_->directDrawOff : setup_.notUseDirectDraw;
  DebugLog("CGame::GeneralCreate10");
  SetJpegMmx(setup_.jpegMMX);
  DebugLog("CGame::GeneralCreate11");

  screenBuffer_ = new CScreenBuffer();
  screenBuffer_->Create(screenWidth_, screenHeight_, directDrawOff_);
  autoExtModeCount_ = autoExtKindCount_ = 0;
  DebugLog("CGame::GeneralCreate12");

  // The player's replacement strings kept in the system file are the system
  // table's, the one the term-word service writes: the system file decides
  // every one of them, an empty entry included.
  okikae_ = new COkikaeData(setup_.useDefaultOkikae, setup_.SingleByteText() ? 1 : 0);
  if (systemFile_)
    for (int n = 0; n < COkikaeData::kCount; ++n)
      if (const char* text = systemFile_->GetOkikaeText(n)) okikae_->SetSystemOkikae(n, text);
  DebugLog("CGame::GeneralCreate13");
  g_pOkikaeData = okikae_;
  textNames_ = std::make_unique<CGameTextNames>();
  textNames_->SetOkikae(okikae_);
  if (g_pFillScreen) g_pFillScreen->Apply(0, -1, -1);
  DebugLog("CGame::GeneralCreate14");

  if (setup_.autoDebugMode) selectLog_ = new CSelectLog();
  DebugLog("CGame::GeneralCreate15");
  for (int& v : layerOffVar_) v = -1;
  DebugLog("CGame::GeneralCreate16");
  AlwaysFullUpdate = 1;
  DebugLog("CGame::GeneralCreate17");
  CreateSystemPictures();
  scriptModeCount_ = CountScriptModeNames();
  DebugLog("CGame::GeneralCreate18");
  DebugLog("CGame::GeneralCreate19");
  DebugLog("CGame::GeneralCreate20");
  std::fill(std::begin(autoExtModes_), std::end(autoExtModes_), 0);
  std::fill(std::begin(autoExtKinds_), std::end(autoExtKinds_), 0);
  std::fill(std::begin(autoExtObjects_), std::end(autoExtObjects_), nullptr);
  DebugLog("CGame::GeneralCreate21");
}

// Steps 14 to 19: extension data, the class switches, the mini-game list.
void CGame::CreateModeTables() {
  // Names that give no mode, and kinds that do not exist, are skipped; the
  // entries after them move up.
  for (const std::string& name : setup_.autoExtDataMode) {
    const int mode = ModeNameToNumber(name.c_str());
    if (mode > 0) autoExtModes_[autoExtModeCount_++] = mode;
  }
  DebugLog("CGame::log1");
  for (const std::string& name : setup_.autoExtDataSub) {
    const int kind = GetSubDataType(name.c_str());
    if (kind > 0 && autoExtKindCount_ < 256) autoExtKinds_[autoExtKindCount_++] = kind;
  }
  if (setup_.facePrintMode && autoExtKindCount_ < 256) autoExtKinds_[autoExtKindCount_++] = kSubDataFace;
  if (autoExtKindCount_ < 256) autoExtKinds_[autoExtKindCount_++] = kSubDataOkikae;

  extSizeCount_ = autoExtModeCount_ + autoExtKindCount_ + setup_.extSaveDataNumber;
  extSizes_ = new int[extSizeCount_ > 0 ? extSizeCount_ : 1]();
  // The chunks are assembled in the screen-sized work buffer: sizes that
  // would not fit it together are cut to what is left, with a note.
  const int64_t room = 4 * std::max<int64_t>(static_cast<int64_t>(screenWidth_) * screenHeight_, 480000);
  int64_t total = 0;
  for (int i = 0; i < setup_.extSaveDataNumber; ++i) {
    int64_t size = std::max(setup_.extSaveDataSize[i], 0);
    if (total + size > room) {
      char note[128];
      std::snprintf(note, sizeof(note), "extSaveDataSize%d: %d bytes do not fit the save buffer; cut to %lld", i + 1,
                    setup_.extSaveDataSize[i], static_cast<long long>(room - total));
      HostDebugOutput(note);
      size = room - total;
    }
    total += size;
    extSizes_[autoExtModeCount_ + autoExtKindCount_ + i] = static_cast<int>(size);
  }
  frameTime_ = startFrameTime_ = setup_.frameTime;
  for (auto& b : textBuffers_) b[0] = '\0';
  DebugLog("CGame::log2");

  CreateCgList();
  std::fill(std::begin(classDisable_), std::end(classDisable_), 0);
  DebugLog("CGame::log3");

  for (int k = 0; k < scriptModeCount_; ++k) {
    const ScriptModeEntry e = GetScriptModeEntry(k);
    classDisable_[e.mode] = setup_.isDefault[e.mode] ? 0 : 1;
  }
  ReadClassDisable();

  if (!classDisable_[40]) {
    miniGameList_ = new CNameList(1000);
    LoadMiniGameList();
    ReadMiniGameSetup(miniGameList_, &setup_);
  }

  useExtClass_ = setup_.useExtClass;
  std::fill(std::begin(modes_), std::end(modes_), nullptr);
  std::fill(std::begin(freeButtons_), std::end(freeButtons_), 0);
  for (auto& row : partsTable_) std::fill(std::begin(row), std::end(row), 0);
  ReadBackButtonSetup();
  DebugLog("CGame::log4");
}

// Steps 20 to 23: the start state, the screen pictures, the effect layers.
void CGame::CreateState() {
  currentMode_ = 1;
  std::fill(std::begin(vars_), std::end(vars_), 0);
  SetVersion(setup_.highVersion, setup_.middleVersion, setup_.lowVersion);
  if (systemFile_) {
    std::memcpy(records_, systemFile_->records, sizeof(records_));
    // The system variables come back from the system file, which keeps
    // them from the last close.
    std::copy(std::begin(systemFile_->systemVars), std::end(systemFile_->systemVars), vars_ + 200);
    // A saved position off the desktop is moved back onto it.
    if (setup_.windowAdjustFlag != 0 && mainControl_) {
      const CMainControl& mc = *mainControl_;
      // In 64 bits: the stored place comes from the file as it is.
      int64_t x = systemFile_->windowX, y = systemFile_->windowY;
      const int64_t right = int64_t{mc.virtualLeft} + mc.virtualWidth, bottom = int64_t{mc.virtualTop} + mc.virtualHeight;
      if (x + screenWidth_ >= right) x = right - screenWidth_;
      x = std::max<int64_t>(x, mc.virtualLeft);
      if (y + screenHeight_ >= bottom) y = bottom - screenHeight_;
      y = std::max<int64_t>(y, mc.virtualTop);
      systemFile_->windowX = static_cast<int32_t>(std::clamp<int64_t>(x, INT32_MIN, INT32_MAX));
      systemFile_->windowY = static_cast<int32_t>(std::clamp<int64_t>(y, INT32_MIN, INT32_MAX));
    }
  }
  DebugLog("CGame::log5");

  // The presenter covers the real window; the game picture sits in it at the
  // fit record's offsets.
  const int real_width = windowFit_ && windowFit_->realWidth > 0 ? windowFit_->realWidth : screenWidth_;
  const int real_height = windowFit_ && windowFit_->realHeight > 0 ? windowFit_->realHeight : screenHeight_;
  presenter_ = CDirectDrawScreen::Create(window_, real_width, real_height, setup_.outerFillColorR,
                                         setup_.outerFillColorG, setup_.outerFillColorB);
  fullScreen_ = systemFile_ ? systemFile_->fullScreen : 0;
  if (fullScreen_) {
    SetFullRedraw();
    if (presenter_) presenter_->fullScreen = 1;
  }
  pixelConverter_ = new CPixelConverter();
  pixelConverter_->dstWidth = real_width;
  pixelConverter_->dstHeight = real_height;
  pixelConverter_->dstOffsetX = windowFit_ ? windowFit_->offsetX : 0;
  pixelConverter_->dstOffsetY = windowFit_ ? windowFit_->offsetY : 0;
  if (presenter_) {
    pixelConverter_->format565 = presenter_->is565 || !presenter_->is555 ? 1 : 0;
    pixelConverter_->order24 = presenter_->order24;
    pixelConverter_->order32 = presenter_->order32;
  }
  SetSystemParam(4, fullScreen_);
  DebugLog("CGame::log6");

  // A small screen still gets the work buffer of an 800 x 600 one. A still
  // screen never needs it: GetWorkBuffer makes it on its first call.
  workBufferWords_ = std::max<int64_t>(static_cast<int64_t>(screenWidth_) * screenHeight_, 480000);
  for (CPicture*& p : screenPictures_) {
    p = new CPicture();
    p->Init();
    // Their planes take memory only once a screen draws into them or reads
    // them. Marked valid: fades and wipes draw them before anything is loaded.
    p->Reserve(screenWidth_, screenHeight_);
    p->loaded = 1;
  }
  miniCGBuffer_ = NewWords(static_cast<int64_t>(setup_.miniCGSizeX) * setup_.miniCGSizeY);
  if (!setup_.noSceneListFlag) CreateSceneTables();

  effectControl_ = new CEffectControl(
      setup_.layerExpand, EffectAnimeSetup{setup_.animeEffectEnable, setup_.animeBufferMax, setup_.animeBufferDepth});
  effectControl_->ResetAllLayers();
  if (!setup_.noScriptFlag) {
    const int sizes[4] = {setup_.controlScriptSize, setup_.execScriptSize, setup_.subScriptSize,
                          setup_.subSubScriptSize};
    for (int level = 0; level < 4; ++level) interpreters_[level] = new CScriptInterpreter(this, sizes[level] * 256);
    // A missing control script is reported by the interpreter; creation
    // goes on.
    interpreters_[0]->LoadScript("spt\\sys.spt");
    SnapshotState();
  }
}

// Steps 24 to 27: the creation lists and the names bound from them.
void CGame::CreateScripts() {
  lists_ = std::make_unique<CGameLists>();
  lists_->LoadSaveMaskList(setup_);
  if (setup_.useHsaveMask) {
    saveMaskPicture_ = new CPicture();
    saveMaskPicture_->Init();
  }
  lists_->LoadVariableLists(setup_);
  // Without scripts there are no variable names, so nothing is looked up.
  const bool names = !setup_.noScriptFlag;
  auto var = [&](const SetupText& name) { return names && name ? GetVarNumber(name->c_str()) : -1; };
  if (names) RegisterSpecialVars();
  compareResultVar_ = var(setup_.compareResultVarName);
  answerStrings_ = new char[std::max(setup_.answerStringNumber, 1)][128]();
  for (int i = 0; i < setup_.answerStringNumber; ++i)
    std::memcpy(answerStrings_[i], setup_.answerString[i].data(), setup_.answerString[i].size());
  DebugLog("CGame::log7");

  renameLayerVar_ = var(setup_.renameLayerVar);
  renameTags_ = new char[std::max(setup_.renameTagNumber, 1)][64]();
  if (renameLayerVar_ >= 0)
    for (int i = 0; i < setup_.renameTagNumber; ++i)
      std::memcpy(renameTags_[i], setup_.renameTag[i].data(), setup_.renameTag[i].size());
  for (int layer = 0; layer < setup_.layerExpand; ++layer) {
    const int v = var(setup_.layerOffVar[layer]);
    if (v >= 0 && v < kVarCount) layerOffVar_[v] = layer;
  }
  lists_->LoadProjectList(setup_);
  if (setup_.useSaijistu) holidayList_ = new CHolidayList();
  script_.backScript = std::make_unique<CBackScriptPlayer>(this);
  lists_->LoadDataLists(setup_);
  static constexpr const char* kFunctions[] = {"adjustdate", "setscene", "savesystemfile", "layer",
                                               "stopf5",     "check",    "checksys"};
  for (int i = 0; i < 7; ++i) functionIndex_[i] = lists_->FunctionIndex(kFunctions[i]);
  lists_->LoadCommandLists(setup_);
  DebugLog("CGame::log8");

  for (int k = 0; k < scriptModeCount_; ++k) {
    const ScriptModeEntry e = GetScriptModeEntry(k);
    if (!classDisable_[e.mode] && setup_.isDefault[e.mode]) RegisterUserCommand(e.mode, e.name, ModeObject(e.mode));
  }
  if (!setup_.noScriptFlag) CreateSceneVoiceList();

  // The frame-skip record, as the settings shape it; the player's no-skip
  // switch keeps it at one frame.
  skipFrame_ = CSkipFrameState();
  skipFrame_.maximum = setup_.maxSkipFrame;
  skipFrame_.adjustStep = setup_.skipAdjustFrame;
  if (IsSkipAllowanceOff()) skipFrame_.maximum = 1;

  if (setup_.specialNumberForSaveSetFlag && names)
    specialNumberForSaveVar_ = lists_->VarNames().Names().SearchExact(setup_.specialNumberForSaveVarName.c_str());
  if (setup_.optionOffVarFlag) optionOffVar_ = var(std::optional<std::string>(setup_.optionOffVarName));

  // The named special variables, and the extended settings by variable.
  static constexpr const char* kSpecial[] = {
      "systemyear", "systemmonth", "systemday", "systemhour", "systemminute", "systemsecond",
      "systemweek", "systemmillisecond", "mode", "direct3d", "pixelshader", "vertexshader",
      "mousex", "mousey", "trig1", "trig2", "trig3", "click1", "click2", "click3", "wheel",
      "listenbgmmode", "listenbgmnumber", "cgpercent", "scenepercent"};
  static_assert(sizeof(kSpecial) / sizeof(kSpecial[0]) == 25);
  for (int i = 0; i < 25; ++i) specialVars_[5 + i] = names ? GetVarNumber(kSpecial[i]) : -1;
  for (int i = 0; i < 16; ++i) expModeVars_[i] = expCheckVars_[i] = -1;
  if (names) {
    char key[32];
    for (int i = 1; i <= 5; ++i) {
      std::snprintf(key, sizeof(key), "expmode%d", i);
      expModeVars_[i - 1] = GetVarNumber(key);
      std::snprintf(key, sizeof(key), "expcheck%d", i);
      expCheckVars_[i - 1] = GetVarNumber(key);
    }
  }
  DebugLog("CGame::log9");
}

// Steps 28 to 33: sound and music, fonts, the parts drawn over the frame.
void CGame::CreateSound() {
  CreateSoundDevice();
  SetVar(specialVars_[1], 101);   // "date"
  SetVar(specialVars_[2], 2000);  // "year"
  DebugLog("CGame::log10");
  CreateSoundPlayers();
  systemPictures_ = new CSystemPictureList();
  DebugLog("CGame::log11");

  // The renderer's configuration. The system file's face replaces
  // "defaultFont" when its custom-face switch is on or the key is absent;
  // with the switch off the renderer then takes its built-in face (Mincho
  // when the player chose it).
  MyFontConfig& fc = g_MyFontConfig;
  fc = MyFontConfig();
  fc.textMode = setup_.SingleByteText() ? 1 : 2;
  if (systemFile_ && (systemFile_->fontCustom || !setup_.defaultFontGiven)) {
    SetFontFaceName(systemFile_->fontName);
    fc.faceGiven = systemFile_->fontCustom ? 1 : 0;
  } else if (setup_.defaultFontGiven) {
    SetFontFaceName(setup_.defaultFont.c_str());
  }
  fc.mincho = systemFile_ ? systemFile_->fontMincho : 0;
  if (setup_.rubiFlag) {
    fc.rubyOn = 1;
    fc.rubyPercent = setup_.rubiPercent;
    fc.rubyDeltaY = setup_.rubiDeltaY;
    fc.rubyGap = setup_.rubiSukima;
    fc.rubyR = setup_.rubiColorR;
    fc.rubyG = setup_.rubiColorG;
    fc.rubyB = setup_.rubiColorB;
    fc.rubyColorFix = setup_.rubiColorFix;
  }
  fc.weight = setup_.fontWeight;
  fc.italic = setup_.fontItalic;
  SetFukuroMojiType(setup_.fukuroMoji);
  if (setup_.fukuroCustom) std::memcpy(fc.fukuro, setup_.fukuro, sizeof(fc.fukuro));
  DebugLog("CGame::log12");
  font_ = new CMyFont(window_);
  DebugLog("CGame::log13");
  textDrawer_ = new CTextDrawer(font_);
  textDrawer_->SetNameSource(textNames_.get());
  DebugLog("CGame::log14");
  for (const SetupText& name : setup_.userFontFileName)
    if (name && !name->empty()) font_->LoadUserFont(name->c_str());
  DebugLog("CGame::log15");
  if (setup_.noticeFlag) functionIndex_[7] = lists_->FunctionIndex("notice");
  if (setup_.resultFlag) {
    resultFile_ = new CResultFile();
    functionIndex_[8] = lists_->FunctionIndex("setresult");
    if (setup_.getResultVarName) {
      functionIndex_[9] = lists_->FunctionIndex("getresult");
      getResultVar_ = setup_.noScriptFlag ? -1 : GetVarNumber(setup_.getResultVarName->c_str());
    }
  }
  functionIndex_[10] = lists_->FunctionIndex("setachievement");
  thumbnail_ = new CThumbnail();
  thumbnail_->Setup(screenWidth_, screenHeight_, setup_.miniCGSizeX, setup_.miniCGSizeY, setup_.miniCGReduce);
  ReadBossComingSetup();
  CreateFloatingParts();
  DebugLog("CGame::log16");
}

// Steps 34 to 40: input, the debug overlay, layer pictures, volumes, names,
// the last resets.
void CGame::CreateFinish() {
  mouseStatus_ = new CMouseStatus(0);
  keyStatus_ = new CMyKeyStatus();
  inputStatus_ = new CInputStatus(mouseStatus_, keyStatus_);
  editBox_ = std::make_unique<CEditBox>(window_, textDrawer_, font_, windowFit_);
  int imeOpen = 1;
  ReadGameInt(&imeOpen, "imeAutoOpenFlag");
  int imeClose = imeOpen;
  ReadGameInt(&imeClose, "imeAutoCloseFlag");
  editBox_->SetAutoFlags(imeOpen, imeClose);
  DebugLog("CGame::log17");
  debugParam_ = new CPrintDebugParam(this);
  DebugLog("CGame::log18");
  DebugLog("CGame::log19");

  // Layer pictures sized or loaded from the settings: key n belongs to
  // layer picture n - 1.
  for (int n = 1; n <= setup_.layerExpand; ++n) {
    CPicture* p = effectControl_->GetLayerPicture(n - 1);
    const int w = setup_.pictureBufferSizeX[n - 1], h = setup_.pictureBufferSizeY[n - 1];
    if (setup_.pictureBufferInitSizeFlag && w > 0 && h > 0) p->Reserve(w, h);
    const SetupText& name = setup_.pictureBufferFileName[n - 1];
    if (setup_.pictureBufferInitLoadFlag && name && !name->empty()) p->LoadDWQ(name->c_str(), 0);
  }
  DebugLog("CGame::log20");

  ReadFukaPrintSetup();
  ReadFpsPrintSetup();
  scriptRunFlag_ = 0;
  // The control script starts from its first word (its loaded state stays).
  if (interpreters_[0]) {
    interpreters_[0]->pc = 0;
    interpreters_[0]->gosubDepth = 0;
  }
  SetShiftSkip(0);
  ClearKeyStatus();
  // The wave line a game may set at start-up is the gain of our own mixer
  // (the machine's mixer is never touched); the total volume as the player
  // left it comes after it and wins where both are used.
  if (setup_.directXVolumeFlag && volumeMixer_)
    volumeMixer_->SetVolume(static_cast<int>(static_cast<int64_t>(std::clamp(setup_.directXVolume, 0, 100)) * 65535 / 100), 1);
  if (setup_.totalVolumeUseFlag && setup_.totalVolumeInitFlag && volumeMixer_)
    volumeMixer_->SetVolume(static_cast<int>(static_cast<int64_t>(GetSystemParam(108)) * 65535 / 100), 1);
  SetSystemParam(6, 0);

  if (systemFile_) {
    if (systemFile_->familyName[0] == '\0' && setup_.seiInitData) {
      CopyNameField(systemFile_->familyName, setup_.seiInitData->c_str());
      if (setup_.seiClearFlag) systemFile_->familyName[0] = '\0';
    }
    if (systemFile_->givenName[0] == '\0' && setup_.meiInitData) {
      CopyNameField(systemFile_->givenName, setup_.meiInitData->c_str());
      if (setup_.meiClearFlag) systemFile_->givenName[0] = '\0';
    }
  }
  if (systemFile_) {
    textNames_->SetFamilyTag(systemFile_->familyName);
    textNames_->SetGivenTag(systemFile_->givenName);
  }
  DebugLog("CGame::log21");

  textDrawer_->SetSantenUse(setup_.santenUseFlag);
  textDrawer_->SetDashUse(setup_.dashUseFlag);

  // Modes allowed only while a variable is set: mode -> variable, -1 none.
  std::fill(std::begin(expModeCheck_), std::end(expModeCheck_), -1);
  for (int i = 0; i < setup_.expModeCheckByVarNumber; ++i) {
    const int mode = setup_.expModeCheckByVarMode[i];
    if (mode < 1 || mode > 255) continue;
    const SetupText& name = setup_.expModeCheckByVarName[i];
    expModeCheck_[mode] = !setup_.noScriptFlag && name ? GetVarNumber(name->c_str()) : -1;
  }
  specialVoiceNameCount_ = setup_.specialVoiceNameNumber;
  specialVoiceNames_ = new char[std::max(specialVoiceNameCount_, 1)][64]();
  for (int i = 0; i < specialVoiceNameCount_; ++i)
    std::memcpy(specialVoiceNames_[i], setup_.specialVoiceName[i].data(), setup_.specialVoiceName[i].size());

  effectControl_->ResetAllLayers();
  ResetForTitle();
  SetFullRedraw();
  created_ = 1;
  DebugLog("CGame::log22");
}
