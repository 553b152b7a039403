// CGame::GeneralCreate: every engine object in its fixed order (later steps
// read what earlier ones made), with the progress labels that show in the
// log how far creation came. An object whose class is not part of the
// engine yet is left absent; everything that uses it tests for it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/lists/name_list.h"
#include "core/game.h"
#include "core/game_lists.h"
#include "core/main_control.h"
#include "effects/effect_control.h"
#include "host/sjis.h"
#include "modes/story/common_system_file.h"
#include "parts/okikae_data.h"

namespace {

uint32_t* NewWords(int64_t count) {
  void* p = nullptr;
  if (count < 1 || posix_memalign(&p, 64, static_cast<size_t>(count) * 4) != 0) return nullptr;
  std::memset(p, 0, static_cast<size_t>(count) * 4);
  return static_cast<uint32_t*>(p);
}

// The kinds of saved sub-data by name: 1 "face", 2 "okikae"; -1 none.
int GetSubDataType(const std::string& name) {
  if (SjisCompareNoCase(name.c_str(), "face") == 0) return 1;
  if (SjisCompareNoCase(name.c_str(), "okikae") == 0) return 2;
  return -1;
}

// Cuts a name to 15 bytes without splitting a double-byte character.
void CopyName(char* field, const std::string& name) {
  size_t n = 0;
  while (n < name.size()) {
    const size_t step = SjisIsLead(static_cast<unsigned char>(name[n])) && n + 1 < name.size() ? 2 : 1;
    if (n + step > 15) break;
    n += step;
  }
  std::memset(field, 0, 16);
  std::memcpy(field, name.data(), n);
}

}  // namespace

void CGame::GeneralCreate() {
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
  layerCount_ = layerExpandCount_ = setup_.layerExpand;

  DebugLog("CGame::GeneralCreate4");
  for (int& f : layerFlags_) f = 0;
  DebugLog("CGame::GeneralCreate5");
  if (!setup_.dontCreateGUID && systemFile_) systemFile_->CreateGuid(1);
  DebugLog("CGame::GeneralCreate6");
  DebugLog("CGame::GeneralCreate7");
  DebugLog("CGame::GeneralCreate8");
  DebugLog("CGame::GeneralCreate9");

  directDrawOff_ = systemFile_ && systemFile_->directDrawOff ? systemFile_->directDrawOff : setup_.notUseDirectDraw;
  DebugLog("CGame::GeneralCreate10");
  DebugLog("CGame::GeneralCreate11");

  screenBuffer_ = new CScreenBuffer();
  screenBuffer_->Create(screenWidth_, screenHeight_, directDrawOff_);
  autoExtModeCount_ = autoExtKindCount_ = 0;
  DebugLog("CGame::GeneralCreate12");

  // The player's replacement strings kept in the system file are the system
  // table's, the one the term-word service writes.
  okikae_ = new COkikaeData(setup_.useDefaultOkikae);
  if (systemFile_)
    for (int n = 0; n < COkikaeData::kCount; ++n)
      if (const char* text = systemFile_->GetOkikae(n)) okikae_->SetSystemOkikae(n, text);
  DebugLog("CGame::GeneralCreate13");
  g_pOkikaeData = okikae_;
  DebugLog("CGame::GeneralCreate14");

  DebugLog("CGame::GeneralCreate15");
  for (int& v : layerOffVar_) v = -1;
  DebugLog("CGame::GeneralCreate16");
  AlwaysFullUpdate = 1;
  DebugLog("CGame::GeneralCreate17");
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
    const int kind = GetSubDataType(name);
    if (kind > 0 && autoExtKindCount_ < 256) autoExtKinds_[autoExtKindCount_++] = kind;
  }
  if (setup_.facePrintMode && autoExtKindCount_ < 256) autoExtKinds_[autoExtKindCount_++] = 1;
  if (autoExtKindCount_ < 256) autoExtKinds_[autoExtKindCount_++] = 2;

  extSizeCount_ = autoExtModeCount_ + autoExtKindCount_ + setup_.extSaveDataNumber;
  extSizes_ = new int[extSizeCount_ > 0 ? extSizeCount_ : 1]();
  for (int i = 0; i < setup_.extSaveDataNumber; ++i)
    extSizes_[autoExtModeCount_ + autoExtKindCount_ + i] = setup_.extSaveDataSize[i];
  frameTime_ = startFrameTime_ = setup_.frameTime;
  for (auto& b : textBuffers_) b[0] = '\0';
  DebugLog("CGame::log2");

  escKeyExitOffFlag_ = setup_.escKeyExitOffFlag;
  f9KeyExitOffFlag_ = setup_.f9KeyExitOffFlag;
  adjustFullScreenLost_ = setup_.adjustFullScreenLost;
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
    // A saved position off the desktop is moved back onto it.
    if (setup_.windowAdjustFlag != 0 && mainControl_) {
      const CMainControl& mc = *mainControl_;
      int x = systemFile_->windowX, y = systemFile_->windowY;
      if (x + screenWidth_ >= mc.virtualLeft + mc.virtualWidth) x = mc.virtualLeft + mc.virtualWidth - screenWidth_;
      x = std::max(x, mc.virtualLeft);
      if (y + screenHeight_ >= mc.virtualTop + mc.virtualHeight) y = mc.virtualTop + mc.virtualHeight - screenHeight_;
      y = std::max(y, mc.virtualTop);
      systemFile_->windowX = x;
      systemFile_->windowY = y;
    }
  }
  DebugLog("CGame::log5");

  fullScreen_ = systemFile_ ? systemFile_->fullScreen : 0;
  if (fullScreen_) SetFullRedraw();
  SetSystemParam(4, fullScreen_);
  DebugLog("CGame::log6");

  // A small screen still gets the work buffer of an 800 x 600 one.
  workBuffer_ = NewWords(std::max<int64_t>(static_cast<int64_t>(screenWidth_) * screenHeight_, 480000));
  for (CPicture*& p : screenPictures_) {
    p = new CPicture();
    p->Init();
    p->Resize(screenWidth_, screenHeight_);
  }
  miniCGBuffer_ = NewWords(static_cast<int64_t>(setup_.miniCGSizeX) * setup_.miniCGSizeY);

  effectControl_ = new CEffectControl(setup_.layerExpand);
  effectControl_->ResetAllLayers();
}

// Steps 24 to 27: the creation lists and the names bound from them.
void CGame::CreateScripts() {
  lists_ = std::make_unique<CGameLists>();
  lists_->LoadSaveMaskList(setup_);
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

  if (setup_.specialNumberForSaveSetFlag && names)
    specialNumberForSaveVar_ = lists_->VarNames().Names().SearchExact(setup_.specialNumberForSaveVarName.c_str());
  if (setup_.optionOffVarFlag) optionOffVar_ = var(std::optional<std::string>(setup_.optionOffVarName));
  floatingLayerFlashFlag_ = setup_.floatingLayerFlashFlag;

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
  SetVar(specialVars_[1], 101);   // "date"
  SetVar(specialVars_[2], 2000);  // "year"
  DebugLog("CGame::log10");
  DebugLog("CGame::log11");
  DebugLog("CGame::log12");
  DebugLog("CGame::log13");
  DebugLog("CGame::log14");
  DebugLog("CGame::log15");
  if (setup_.noticeFlag) functionIndex_[7] = lists_->FunctionIndex("notice");
  if (setup_.resultFlag) {
    functionIndex_[8] = lists_->FunctionIndex("setresult");
    if (setup_.getResultVarName) {
      functionIndex_[9] = lists_->FunctionIndex("getresult");
      getResultVar_ = setup_.noScriptFlag ? -1 : GetVarNumber(setup_.getResultVarName->c_str());
    }
  }
  functionIndex_[10] = lists_->FunctionIndex("setachievement");
  ReadBossComingSetup();
  DebugLog("CGame::log16");
}

// Steps 34 to 40: input, the debug overlay, layer pictures, volumes, names,
// the last resets.
void CGame::CreateFinish() {
  DebugLog("CGame::log17");
  DebugLog("CGame::log18");
  DebugLog("CGame::log19");

  // Layer pictures sized or loaded from the settings: key n belongs to
  // layer picture n - 1.
  for (int n = 1; n <= setup_.layerExpand; ++n) {
    CPicture* p = effectControl_->GetLayerPicture(n - 1);
    const int w = setup_.pictureBufferSizeX[n - 1], h = setup_.pictureBufferSizeY[n - 1];
    if (setup_.pictureBufferInitSizeFlag && w > 0 && h > 0) p->Resize(w, h);
    const SetupText& name = setup_.pictureBufferFileName[n - 1];
    if (setup_.pictureBufferInitLoadFlag && name && !name->empty()) p->LoadDWQ(name->c_str(), 0);
  }
  DebugLog("CGame::log20");

  ReadFukaPrintSetup();
  ReadFpsPrintSetup();
  scriptRunFlag_ = 0;
  SetShiftSkip(0);
  ClearKeyStatus();
  SetSystemParam(6, 0);

  if (systemFile_) {
    if (systemFile_->familyName[0] == '\0' && setup_.seiInitData) {
      CopyName(systemFile_->familyName, *setup_.seiInitData);
      if (setup_.seiClearFlag) systemFile_->familyName[0] = '\0';
    }
    if (systemFile_->givenName[0] == '\0' && setup_.meiInitData) {
      CopyName(systemFile_->givenName, *setup_.meiInitData);
      if (setup_.meiClearFlag) systemFile_->givenName[0] = '\0';
    }
  }
  DebugLog("CGame::log21");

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
