/*
 * Carries out what game screens have in common: reading settings, building shared buttons and
 * layers, fading in and out, and running one frame. LoadSetup fills the settings list first, and
 * the Read and Create methods then take their values from it over preset defaults. ClassInit
 * starts the screen; after that GeneralCalcu advances it and GeneralPrint draws it, in that order,
 * because the first sets the fade phase the second draws by. ChangeMode begins the way out, either
 * at once or through an exit fade that GeneralCalcu counts down before it hands back the next
 * mode. The two screen pictures come from the game and hold the images the fades work with.
 */
#include "core/common_general.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <new>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/graphics/system_picture_list.h"
#include "base/input/input_status.h"
#include "base/input/mouse_status.h"
#include "base/input/my_key_status.h"
#include "base/input/window_fit.h"
#include "base/lists/setting_note.h"
#include "base/lists/list_atoi.h"
#include "base/lists/name_list.h"
#include "core/game_call_back.h"
#include "core/mode_names.h"
#include "host/host_messages.h"
#include "host/host_window.h"
#include "parts/anime_picture.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/page_up_down.h"
#include "parts/part_code.h"
#include "parts/window/game_date_print.h"

namespace {

// The mini-game screen, which a mode with the mini-game switch opens.
constexpr int kMiniGameMode = 40;
constexpr int kMessageMode = 10;
// In this mode the auto and skip switches of ReadFreeButtonSetup start at 2, in other modes at 0.
constexpr int kChoiceMode = 9;

}  // namespace

CCommonGeneral::CCommonGeneral(CGameCallBack* game) : game_(game) {
  // Without a game nothing is fetched here. The pictures and input objects taken below stay the
  // game's, so Release deletes none of them.
  if (!game_) return;
  game_->DebugLog("ClassCreate");
  commonPicture_ = game_->GetCommonPicture();
  commonPicture2_ = game_->GetCommonPicture2();
  fadePicture0_ = game_->GetScreenPicture(0);
  fadePicture1_ = game_->GetScreenPicture(1);
  mouse_ = game_->GetMouseStatus();
  input_ = game_->GetInputStatus();
}

CCommonGeneral::~CCommonGeneral() { Release(); }

// Each pointer is set to null once its object is deleted, so a second call, such as the
// destructor's after an explicit one, finds nothing left to delete.
void CCommonGeneral::Release() {
  // Of the interface parts this base builds the animation layers, the date
  // display and the combination of back and page buttons; the buttons
  // themselves belong to the mode that made them.
  if (animeLayers_)
    for (int i = 0; i < animeLayerCount_; ++i) delete animeLayers_[i];
  delete[] animeLayers_;
  animeLayers_ = nullptr;
  animeLayerCount_ = 0;
  delete datePrint_;
  datePrint_ = nullptr;
  delete updownBack_;
  updownBack_ = nullptr;
  // upDown_ may instead point to the game's common pair, which is not deleted here. The comparison
  // has to come before the delete, while both pointers are still valid.
  if (upDown_ == builtUpDown_) upDown_ = nullptr;
  delete builtUpDown_;
  builtUpDown_ = nullptr;
  ownUpDown_ = nullptr;
  if (backButton_ == builtBackButton_) backButton_ = nullptr;
  delete builtBackButton_;
  builtBackButton_ = nullptr;
  ownBackButton_ = nullptr;
  // Names point into the setup list.
  enterVoiceName_ = exitVoiceName_ = nullptr;
  dialogVoiceName_ = dialogYesVoiceName_ = dialogNoVoiceName_ = nullptr;
  backScriptName_ = nullptr;
  // The file names may point into a settings list as well, so they go back to literals before the
  // list is deleted.
  backFileName_ = "ta_backButton";
  upFileName_ = "ta_upButton";
  downFileName_ = "ta_downButton";
  delete setupList_;
  setupList_ = nullptr;
  delete[] quickTable_;
  quickTable_ = nullptr;
  delete[] freeTable_;
  freeTable_ = nullptr;
}

// --- settings ---------------------------------------------------------------

int CCommonGeneral::LoadSetup(const char* name, int size) {
  if (!setupList_) {
    // Each setting takes two entries, the key at i and its value at i + 1, hence twice the size. A
    // size of 0 or less still gives room for one setting. The list is made once; later calls load
    // into the same one and their size is ignored.
    setupList_ = new (std::nothrow) CNameList(std::max(size, 1) * 2);
    if (!setupList_) return 0;
  }
  if (name) setupName_ = name;
  if (game_ && game_->RecordsSettingReads()) setupList_->RecordReads();
  return setupList_->LoadInit(name) ? 1 : 0;
}

// Returns 1 and points *value into the settings list, so the string is good only until Release
// deletes that list. If the key is missing, *value stays as it was; callers therefore set their
// default first and often ignore the result.
int CCommonGeneral::GetValueString(const char** value, const char* key) const {
  if (!setupList_) return 0;
  // The default is what the caller holds; only the settings reference asks.
  if (setupList_->Reads() && value) setupList_->NoteRead(key, "text", *value ? std::string("\"") + *value + "\"" : "none");
  const int i = setupList_->SearchName(key);
  if (i < 0) return 0;
  *value = setupList_->GetName(i + 1);
  return 1;
}

// Same contract as GetValueString: a missing key leaves the caller's number alone and returns 0.
// SettingAtoi is given the index of the key, not that of the value.
int CCommonGeneral::GetValueInt(int* value, const char* key) const {
  if (!setupList_) return 0;
  if (setupList_->Reads() && value) setupList_->NoteRead(key, "number", std::to_string(*value));
  const int i = setupList_->SearchName(key);
  if (i < 0) return 0;
  *value = SettingAtoi(setupList_, i);
  return 1;
}

void CCommonGeneral::GetValueRgb(int* rgb, const char* prefix) const {
  static constexpr char kParts[3] = {'R', 'G', 'B'};
  for (int c = 0; c < 3; ++c) {
    // The prefix "color" reads colorR, colorG and colorB. Each is looked up on its own, so a
    // missing one keeps the caller's value while the others change.
    const std::string key = std::string(prefix) + kParts[c];
    GetValueInt(&rgb[c], key.c_str());
  }
}

void CCommonGeneral::ReadEnterExitVoiceSetup() {
  enterExitVoiceFlag_ = 0;
  GetValueInt(&enterExitVoiceFlag_, "enterExitVoiceFlag");
  // With the flag at 0 the names and waits below keep what they held. GeneralCalcu tests the same
  // flag before it counts towards a voice.
  if (!enterExitVoiceFlag_) return;
  GetValueString(&enterVoiceName_, "enterVoiceFileName");
  GetValueString(&exitVoiceName_, "exitVoiceFileName");
  enterVoiceWait_ = 20;
  GetValueInt(&enterVoiceWait_, "enterVoiceWaitTime");
  exitVoiceWait_ = 5;
  GetValueInt(&exitVoiceWait_, "exitVoiceWaitTime");
}

void CCommonGeneral::ReadDialogVoiceSetup() {
  dialogVoiceFlag_ = 0;
  GetValueInt(&dialogVoiceFlag_, "dialogVoiceFlag");
  if (!dialogVoiceFlag_) return;
  GetValueString(&dialogVoiceName_, "dialogVoiceFileName");
  dialogVoiceWait_ = 10;
  GetValueInt(&dialogVoiceWait_, "dialogVoiceWaitTime");
  GetValueString(&dialogYesVoiceName_, "dialogYesVoiceFileName");
  GetValueString(&dialogNoVoiceName_, "dialogNoVoiceFileName");
}

// A fade type of 0 means no fade, -1 a blend that uses a colour, and 1 or more a wipe, handed to
// PrintWipe as type - 1. Time and colour get their defaults only when the type calls for them.
void CCommonGeneral::ReadFadeSetup() {
  enterFadeType_ = 0;
  GetValueInt(&enterFadeType_, "enterFadeInType");
  if (enterFadeType_ != 0) {
    enterFadeTime_ = 10;
    GetValueInt(&enterFadeTime_, "enterFadeInTime");
  }
  if (enterFadeType_ == -1) {
    static const char* const kKeys[3] = {"enterFadeInColorR", "enterFadeInColorG", "enterFadeInColorB"};
    for (int i = 0; i < 3; ++i) {
      enterFadeColor_[i] = 0;
      GetValueInt(&enterFadeColor_[i], kKeys[i]);
    }
  }

  exitFadeType_ = 0;
  GetValueInt(&exitFadeType_, "exitFadeOutType");
  if (exitFadeType_ != 0) {
    exitFadeTime_ = 10;
    GetValueInt(&exitFadeTime_, "exitFadeOutTime");
    // The exit colour is read for wipes too, unlike the enter colour, because CreateExitScreen
    // fills the second screen picture with it for types of 1 and up.
    static const char* const kKeys[3] = {"exitFadeOutColorR", "exitFadeOutColorG", "exitFadeOutColorB"};
    for (int i = 0; i < 3; ++i) {
      exitFadeColor_[i] = 0;
      GetValueInt(&exitFadeColor_[i], kKeys[i]);
    }
    fillExitScreen_ = 1;
    GetValueInt(&fillExitScreen_, "fillExitScreenFlag");
  } else {
    fillExitScreen_ = 0;
  }
  createExitScreen_ = 1;
  GetValueInt(&createExitScreen_, "createExitScreenFlag");

  const char* special = nullptr;
  if (GetValueString(&special, "exitFadeOutSpecialMode") && special) {
    const int mode = ModeNameToNumber(special);
    // An unknown mode name leaves exitSpecialMode_ unchanged. While that is negative the special
    // settings below are not read, and ExitFadeFor gives the ordinary ones for each next mode.
    if (mode > 0) exitSpecialMode_ = mode;
  }
  if (exitSpecialMode_ < 0) return;
  exitFadeTypeSpecial_ = 0;
  GetValueInt(&exitFadeTypeSpecial_, "exitFadeOutTypeSpecial");
  if (exitFadeTypeSpecial_ != 0) {
    exitFadeTimeSpecial_ = 10;
    GetValueInt(&exitFadeTimeSpecial_, "exitFadeOutTimeSpecial");
    static const char* const kKeys[3] = {"exitFadeOutColorSpecialR", "exitFadeOutColorSpecialG",
                                         "exitFadeOutColorSpecialB"};
    for (int i = 0; i < 3; ++i) {
      exitFadeColorSpecial_[i] = 0;
      GetValueInt(&exitFadeColorSpecial_[i], kKeys[i]);
    }
    createExitScreenSpecial_ = 1;
    GetValueInt(&createExitScreenSpecial_, "createExitScreenFlagSpecial");
  } else {
    createExitScreenSpecial_ = 0;
  }
  // Unlike the ordinary flag, this one starts at 0 even when a fade is set, so the settings have
  // to ask for the fill.
  fillExitScreenSpecial_ = 0;
  GetValueInt(&fillExitScreenSpecial_, "fillExitScreenFlagSpecial");
}

void CCommonGeneral::ReadBGMSetup() {
  // Pieces are numbered from 1 in the settings; -1 or 0 makes StartBGM start nothing.
  bgmNumber_ = -1;
  GetValueInt(&bgmNumber_, "bgmNumber");
  bgmRestart_ = 0;
  GetValueInt(&bgmRestart_, "bgmRestartFlag");
  bgmVolume_ = 0;
  GetValueInt(&bgmVolume_, "bgmVolume");
  bgmLoop_ = 0;
  GetValueInt(&bgmLoop_, "bgmLoop");
  // The default fade time is the game's own, so this method needs a game, unlike the readers that
  // use only the list.
  bgmFadeInTime_ = game_->Setup().defaultMusicFadeInTime;
  GetValueInt(&bgmFadeInTime_, "bgmFadeInTime");
}

// Has to run before ReadAnimeLayerSetup, CreateBackButton and CreateUpDownButton, since they pass
// no background picture to their parts when backScriptFlag_ is set.
void CCommonGeneral::ReadBackScriptSetup() {
  backScriptFlag_ = 0;
  GetValueInt(&backScriptFlag_, "backScriptFlag");
  if (!backScriptFlag_) return;
  GetValueString(&backScriptName_, "backScriptName");
  backScriptLoop_ = 1;
  GetValueInt(&backScriptLoop_, "backScriptLoopFlag");
}

void CCommonGeneral::ReadEnterExitSetup() {
  ReadEnterExitVoiceSetup();
  ReadFadeSetup();
  ReadBGMSetup();
  ReadBackScriptSetup();
}

void CCommonGeneral::ReadMustAllPrintFlag() { GetValueInt(&mustAllPrint_, "mustAllPrintFlag"); }

void CCommonGeneral::ReadDateLayerSetup() {
  dateLayerFlag_ = 0;
  GetValueInt(&dateLayerFlag_, "gameDateLayerPrintFlag");
  if (!dateLayerFlag_) return;
  // A repeated call replaces the date display, so it is not leaked.
  delete datePrint_;
  datePrint_ = new CGameDatePrint(setupList_);
  yearVar_ = game_->GetVarNumber("year");
  dateVar_ = game_->GetVarNumber("date");
  dateLayerFirst_ = 1;
  GetValueInt(&dateLayerFirst_, "gameLayerFirst");
}

void CCommonGeneral::ReadAnimeLayerSetup() {
  int count = 0;
  GetValueInt(&count, "animeLayerNumber");
  if (count < 1) return;
  // More layers than this is not a screen.
  count = std::min(count, 64);
  if (!animeLayers_) {
    // Set before the background is chosen below, because mustAllPrint_ also decides whether the
    // layers get one.
    if (modeNumber_ == kMessageMode) mustAllPrint_ = 1;
    // The trailing parentheses fill the array with nulls. A layer that cannot be allocated stays
    // null, and PrintAnimeLayers and Release both cope with that.
    animeLayers_ = new (std::nothrow) CBackScriptAnime*[static_cast<size_t>(count)]();
    if (animeLayers_) {
      animeLayerCount_ = count;
      CPicture* background = backScriptFlag_ || mustAllPrint_ ? nullptr : commonPicture_;
      char name[32];
      for (int i = 0; i < count; ++i) {
        // Layer names count from 1: index 0 reads the settings of animeLayer1.
        std::snprintf(name, sizeof name, "animeLayer%d", i + 1);
        auto* layer = new (std::nothrow) CBackScriptAnime(setupList_, name, background, nullptr, -1, 0);
        if (!layer) continue;
        // The picture is the game's shared one of that name: not the layer's.
        if (layer->fileName) layer->SetPicture(game_->GetSystemPicture(layer->fileName, 0));
        // A name that begins with '@' is not looked up as a game variable, so varNumber keeps the
        // value it was constructed with.
        if (layer->varName && layer->varName[0] != '@') layer->varNumber = game_->GetVarNumber(layer->varName);
        animeLayers_[i] = layer;
      }
    }
  }
  // Read on each call that gets this far, while the layers themselves are built only once.
  animeLayerFirst_ = 1;
  GetValueInt(&animeLayerFirst_, "animeLayerFirst");
}

void CCommonGeneral::ReadQuickButtonSetup() {
  if (!quickTable_) quickTable_ = new int[kQuickTableSize]();
  static const char* const kNames[4] = {"save", "load", "config", "backlog"};
  for (const char* name : kNames) {
    char key[64];
    // Gives keys such as disableQuicksaveButton. A nonzero value is stored under the number of the
    // mode the button opens, where GetDisableButton finds it with table 0.
    std::snprintf(key, sizeof(key), "disableQuick%sButton", name);
    int v = 0;
    GetValueInt(&v, key);
    const int mode = ModeNameToNumber(name);
    if (v != 0 && mode > 0 && mode < kQuickTableSize) quickTable_[mode] = v;
  }
}

// One table holds two kinds of entry: up to index 255 the number of a mode, and from 256 the
// switches auto, skip and windowOff in that order.
void CCommonGeneral::ReadFreeButtonSetup() {
  if (!freeTable_) freeTable_ = new int[kFreeTableSize]();
  static const char* const kModes[2] = {"save", "load"};
  for (const char* name : kModes) {
    char key[64];
    std::snprintf(key, sizeof(key), "disableFree%sButton", name);
    int v = 0;
    GetValueInt(&v, key);
    const int mode = ModeNameToNumber(name);
    // The limit of 256 keeps a mode number from writing over the switch entries that follow.
    if (v != 0 && mode > 0 && mode < 256) freeTable_[mode] = v;
  }
  static const char* const kSwitches[3] = {"auto", "skip", "windowOff"};
  for (int i = 0; i < 3; ++i) {
    char key[64];
    std::snprintf(key, sizeof(key), "disableFree%sButton", kSwitches[i]);
    int v = i < 2 && modeNumber_ == kChoiceMode ? 2 : 0;
    GetValueInt(&v, key);
    // Stored even when 0, so reading again can clear a switch. The mode entries above are only
    // ever written with nonzero values.
    freeTable_[256 + i] = v;
  }
}

void CCommonGeneral::ReadKeyMoveSetup() {
  keyMoveEnable_ = 1;
  GetValueInt(&keyMoveEnable_, "keyMoveEnable");
  keyMoveCannotSelectOk_ = 0;
  GetValueInt(&keyMoveCannotSelectOk_, "keyMoveCannotSelectOk");
  keyMoveUpDown_ = 1;
  GetValueInt(&keyMoveUpDown_, "keyMoveUpDownEnable");
  keyMoveLeftRight_ = 1;
  GetValueInt(&keyMoveLeftRight_, "keyMoveLeftRightEnable");
  // When set, KeyMove reports left/right and up/down as two separate directions; otherwise both
  // pairs of keys give one step of -1 or 1.
  keyMoveVertical_ = 0;
  GetValueInt(&keyMoveVertical_, "keyMoveTateYoko");
}

// --- the standard parts -----------------------------------------------------

namespace {

// Whether a settings list holds any of the keys.
bool Names(const CNameList* list, std::initializer_list<const char*> keys) {
  if (!list) return false;
  for (const char* k : keys)
    if (list->SearchName(k) >= 0) return true;
  return false;
}

// Works as GetValueInt does but on a list of the caller's choice, which lets the game's common
// settings be read beside the mode's own.
int ListInt(const CNameList* list, const char* key, int* out) {
  if (!list) return 0;
  const int i = list->SearchName(key);
  if (i < 0) return 0;
  *out = SettingAtoi(list, i);
  return 1;
}

const char* ListString(const CNameList* list, const char* key, const char* fallback) {
  if (!list) return fallback;
  const int i = list->SearchName(key);
  return i < 0 ? fallback : list->GetName(i + 1);
}

}  // namespace

// Type 0 is the mode's own button. The base builds it only for a mode whose
// settings name the back button: screens that make their own from plain
// "back" keys (and name none of these) keep making theirs.
void CCommonGeneral::CreateBackButton() {
  backButtonType_ = 0;
  GetValueInt(&backButtonType_, "backButtonType");
  GetValueInt(&backX_, "backPrintX");
  GetValueInt(&backY_, "backPrintY");
  GetValueString(&backFileName_, "BackFileName");
  if (backButtonType_ == 1) {
    // The common button is only borrowed. Release does not delete it, since it deletes just
    // builtBackButton_.
    backButton_ = game_->GetCommonBackButton();
    return;
  }
  if (backButtonType_ != 0) return;
  if (!builtBackButton_ && Names(setupList_, {"backButtonType", "backPrintX", "backPrintY", "BackFileName",
                                              "backButtonBGUse", "useCommonBackSetup"})) {
    CPicture* background = backScriptFlag_ ? nullptr : commonPicture_;
    int bgUse = 1;
    // The background is dropped only when the key is present and 0; without the key the button
    // keeps it.
    if (GetValueInt(&bgUse, "backButtonBGUse") && bgUse == 0) background = nullptr;
    int common = 0;
    GetValueInt(&common, "useCommonBackSetup");
    CNameList* list = setupList_;
    if (common && game_->GameList()) {
      // The game's common look, at the mode's own place where it gives one.
      list = game_->GameList();
      // The order decides who wins: the game's place is read first and the mode's own again after
      // it. With 700 in the game's list and 20 in the mode's, backX_ ends at 20; without a key in
      // the mode's list it ends at 700.
      ListInt(list, "backPrintX", &backX_);
      ListInt(list, "backPrintY", &backY_);
      backFileName_ = ListString(list, "BackFileName", backFileName_);
      GetValueInt(&backX_, "backPrintX");
      GetValueInt(&backY_, "backPrintY");
    }
    builtBackButton_ = new (std::nothrow) CCommonBackButton(list, "back", background);
    if (builtBackButton_) {
      builtBackButton_->cancel = 1;
      builtBackButton_->picture = GetSystemPicture(0);
      ownBackButton_ = builtBackButton_;
    }
  }
  // Takes up whatever ownBackButton_ holds: the button built above, one set elsewhere, or null.
  // Code that uses backButton_ has to allow for null.
  backButton_ = ownBackButton_;
}

// Type 0 as for the back button: built for a mode whose settings name the
// page buttons.
void CCommonGeneral::CreateUpDownButton() {
  upDownButtonType_ = 0;
  GetValueInt(&upDownButtonType_, "updownButtonType");
  GetValueInt(&upX_, "upPrintX");
  GetValueInt(&upY_, "upPrintY");
  GetValueInt(&downX_, "downPrintX");
  GetValueInt(&downY_, "downPrintY");
  GetValueString(&upFileName_, "UpFileName");
  GetValueString(&downFileName_, "DownFileName");
  if (upDownButtonType_ != 0) {
    // Looks at backButtonType_, so CreateBackButton has to run first. The common pair is taken
    // only along with the common back button; in other cases there is no pair.
    upDown_ = backButtonType_ == 1 ? game_->GetCommonUpDown() : nullptr;
    return;
  }
  if (!builtUpDown_ && Names(setupList_, {"updownButtonType", "upPrintX", "upPrintY", "downPrintX", "downPrintY",
                                          "UpFileName", "DownFileName", "useCommonUpDownSetup"})) {
    CPicture* background = backScriptFlag_ ? nullptr : commonPicture_;
    int common = 0;
    GetValueInt(&common, "useCommonUpDownSetup");
    CNameList* list = setupList_;
    if (common && game_->GameList()) {
      list = game_->GameList();
      // As with the back button, the game's positions come first and the mode's own are read over
      // them.
      ListInt(list, "upPrintX", &upX_);
      ListInt(list, "upPrintY", &upY_);
      ListInt(list, "downPrintX", &downX_);
      ListInt(list, "downPrintY", &downY_);
      upFileName_ = ListString(list, "upFileName", upFileName_);
      downFileName_ = ListString(list, "downFileName", downFileName_);
      GetValueInt(&upX_, "upPrintX");
      GetValueInt(&upY_, "upPrintY");
      GetValueInt(&downX_, "downPrintX");
      GetValueInt(&downY_, "downPrintY");
    }
    builtUpDown_ = new (std::nothrow) CPageUpDown(list, background);
    if (builtUpDown_) {
      // System pictures 1 and 2 serve the two page buttons; 0 is used by the back button.
      for (int i = 0; i < 2; ++i)
        if (builtUpDown_->buttons[i]) builtUpDown_->buttons[i]->picture = GetSystemPicture(1 + i);
      ownUpDown_ = builtUpDown_;
    }
  }
  upDown_ = ownUpDown_;
}

void CCommonGeneral::CreateUpdownBack() {
  // Built from the current back and page buttons, so it has to be made again after either of them
  // changes. Release deletes it before the buttons it was given.
  delete updownBack_;
  updownBack_ = new (std::nothrow) CCommonUpdownBack(backButton_, upDown_);
}

void CCommonGeneral::SetBackButtonPosition() {
  if (!backButton_) return;
  backButton_->x = backX_;
  backButton_->y = backY_;
}

void CCommonGeneral::LoadUpDownPictures() {
  if (!upDown_) return;
  const char* names[2] = {upFileName_, downFileName_};
  const int positions[2][2] = {{upX_, upY_}, {downX_, downY_}};
  for (int i = 0; i < 2; ++i) {
    CCommonButton* b = upDown_->buttons[i];
    if (!b) continue;
    // A button without a picture or a file name loads nothing but is still moved to its place
    // below.
    if (b->picture && names[i]) {
      char path[300];
      std::snprintf(path, sizeof path, "sys\\%s", names[i]);
      b->picture->LoadDWQ(path, 0);
    }
    b->x = positions[i][0];
    b->y = positions[i][1];
  }
}

// The date variable holds month x 100 + day.
void CCommonGeneral::PrintDateLayer() {
  if (!dateLayerFlag_ || !datePrint_) return;
  // A variable the game does not have counts as 0.
  const int year = yearVar_ >= 0 ? game_->GetVar(yearVar_) : 0;
  const int date = dateVar_ >= 0 ? game_->GetVar(dateVar_) : 0;
  // A date of 1225 prints as month 12, day 25.
  datePrint_->Print(year, date / 100, date % 100, datePrint_->dateX, datePrint_->dateY);
}

void CCommonGeneral::PrintAnimeLayers() {
  if (!animeLayers_) return;
  for (int i = 0; i < animeLayerCount_; ++i) {
    CBackScriptAnime* layer = animeLayers_[i];
    if (!layer) continue;
    // A layer without a control variable is always shown.
    const int shown = layer->varNumber < 0 ? 1 : game_->GetVar(layer->varNumber);
    layer->Print(shown, modeNumber_ == kMessageMode ? 1 : 0, layer->x, layer->y);
  }
}

void CCommonGeneral::PrintDateAndAnimeLayers(bool under) {
  // Each layer answers to just one value of under. A screen that calls this with true before its
  // own drawing and with false after it gets each layer once, below or above its contents.
  if ((dateLayerFirst_ != 0) == under) PrintDateLayer();
  if ((animeLayerFirst_ != 0) == under) PrintAnimeLayers();
}

// An index out of range, another table number or a table that was not read gives 0, the same as an
// entry that was not set.
int CCommonGeneral::GetDisableButton(int index, int table, int) {
  if (table == 0 && quickTable_ && index >= 0 && index < kQuickTableSize) return quickTable_[index];
  if (table == 1 && freeTable_ && index >= 0 && index < kFreeTableSize) return freeTable_[index];
  return 0;
}

void CCommonGeneral::PlayButtonSound(const ModeButtonSounds* button, int code) {
  if (code == PartCode::kNone || !button) return;
  int sound = 0;
  switch (PartCode::KindOf(code)) {
    case PartCode::kPressed:
      sound = button->clickSound;
      break;
    case PartCode::kRefused:
      sound = button->badSound;
      break;
    case PartCode::kEntered:
      // The enter sound is held back while the button has a wait set for it; the exit sound below
      // follows the same rule.
      if (!button->enterWait) sound = button->enterSound;
      break;
    case PartCode::kLeft:
      if (!button->exitWait) sound = button->exitSound;
      break;
    case PartCode::kSoundOnly:
      sound = PartCode::SoundOf(code);
      break;
    default:
      break;
  }
  // Sounds are numbered from 1 with 0 for silence, while PlaySystemSe counts from 0: sound 5 is
  // played as 4.
  if (sound > 0) game_->PlaySystemSe(sound - 1, button->volumeType);
}

// Plays the sound a part's code carries and gives back the number (the
// member index, the page) of a decided code, else -1.
int CCommonGeneral::DecodeButtonResult(int code) {
  if (code == PartCode::kNone) return -1;
  // The sound is played for codes of other kinds as well, so a caller that gets -1 may still have
  // caused one.
  if (PartCode::HasSound(code) && PartCode::SoundOf(code) > 0)
    game_->PlaySystemSe(PartCode::SoundOf(code) - 1, PartCode::VolumeTypeOf(code));
  if (PartCode::IsKind(code, PartCode::kDecided) && PartCode::HasNumber(code)) return PartCode::NumberOf(code);
  return -1;
}

// The qualified name calls this class's version even where a derived class has its own
// DecodeButtonResult.
int CCommonGeneral::DecodeButtonResult2(int code) { return CCommonGeneral::DecodeButtonResult(code); }
int CCommonGeneral::DecodeButtonResult3(int code) { return CCommonGeneral::DecodeButtonResult(code); }

// The return value is always -1. What happened shows in keyMoved_ and in the cursor that
// MoveCursor changes.
int CCommonGeneral::KeyMove() {
  if (!keyMoveEnable_) return -1;
  keyMoved_ = 0;
  int step = 0, horizontal = 0, vertical = 0;
  if (keyMoveUpDown_) {
    if (game_->CheckKeyTrig(VK_UP)) step = -1;
    // If both keys are struck in one frame the later test wins, so down beats up. With a single
    // step, left or right below also replaces an up or down.
    if (game_->CheckKeyTrig(VK_DOWN)) step = 1;
    if (keyMoveVertical_) {
      // Moving the step out and clearing it keeps the two directions apart: up and right together
      // give vertical -1, horizontal 1 and step 0.
      vertical = step;
      step = 0;
    }
  }
  if (keyMoveLeftRight_) {
    if (game_->CheckKeyTrig(VK_LEFT)) step = -1;
    if (game_->CheckKeyTrig(VK_RIGHT)) step = 1;
    if (keyMoveVertical_) {
      horizontal = step;
      step = 0;
    }
  }
  if (step != 0 || horizontal != 0 || vertical != 0) {
    const int r = MoveCursor(step, horizontal, vertical);
    if (r != -1) keyMoved_ = 1;
    // A result of 0 brings the pointer along. cursorIndex_ is read after the move, so MoveCursor
    // has to have updated it by then.
    if (r == 0) MoveMouseTo(cursorIndex_);
  }
  return -1;
}

// These three defaults describe a screen without selectable items: nothing lies under the pointer
// and no key moves the cursor.
int CCommonGeneral::GetCursorAt(int, int) { return -1; }
void CCommonGeneral::MoveMouseTo(int) {}
int CCommonGeneral::MoveCursor(int, int, int) { return -1; }

void CCommonGeneral::FlushCursorKeys() {
  if (!input_ || !input_->key) return;
  for (int vk : {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_RETURN, VK_SPACE}) input_->key->SetKey(vk, 0);
}

int CCommonGeneral::CheckMiniGameArea() { return miniGameFlag_ ? game_->HitMiniGameArea(modeNumber_) : 0; }

// --- empty and simple operations ---------------------------------------------

void CCommonGeneral::SetParam(int value) { param_ = value; }
int CCommonGeneral::GetParam() { return param_; }
void CCommonGeneral::NewGame() {}
void CCommonGeneral::AfterLoad() {}
void CCommonGeneral::CallFromScript(int, int*) {}
int CCommonGeneral::SaveExt(char*, int) { return 0; }
int CCommonGeneral::LoadExt(const char*, int) { return 0; }
int CCommonGeneral::Function(int, int, int*) { return 0; }
void CCommonGeneral::ExitGame() {}
int CCommonGeneral::ExitMode() { return -1; }
void CCommonGeneral::ExitDone() {}
void CCommonGeneral::ExitClear() {}
void CCommonGeneral::PreInit() {}
void CCommonGeneral::PostInit() {}
void CCommonGeneral::PreCalcu() {}
void CCommonGeneral::PostCalcu() {}
void CCommonGeneral::PrePrint() {}
void CCommonGeneral::PostPrint() {}
void CCommonGeneral::PrintForExitScreen() {}
void CCommonGeneral::MarkExitDone() { exitDone_ = 1; }

// --- entry --------------------------------------------------------------------

int CCommonGeneral::ClassInit() {
  char line[32];
  std::snprintf(line, sizeof(line), "ClassInit(%d)", modeNumber_);
  game_->DebugLog(line);
  exitDone_ = 0;
  keyMoved_ = 0;
  cursorIndex_ = -1;
  // Arrow, enter and space keys from the previous screen are cleared so that they do not act on
  // this one.
  FlushCursorKeys();
  // A button still held from the previous screen is no new click.
  if (mouse_) mouse_->Clear(0);
  enterVoiceCount_ = enterVoiceWait_;
  exitVoiceCount_ = 0;
  game_->NotifyClassInit(modeNumber_);
  enterFadeCount_ = 0;
  exitFadeCount_ = 0;
  fadePhase_ = kFadeNone;
  PreInit();
  if (backScriptFlag_) {
    backScriptEnded_ = 0;
    // CBackScriptPlayer::Load runs the first commands of a script at once, and its waits and
    // transitions reach the player only in back-script mode, so the flag goes up before the load.
    game_->SetBackScriptFlag(1);
    game_->LoadBackScript(backScriptName_);
  } else {
    game_->SetBackScriptFlag(0);
  }
  // No mini-game area is live until a screen's menu makes them so.
  game_->SetMiniGameAreaMode(-1);
  const int result = Init();
  PostInit();
  // Comes after Init and PostInit because StartEnterFade draws the finished screen to capture it.
  if (enterFadeType_ != 0) {
    enterFadeCount_ = enterFadeTime_;
    StartEnterFade();
  }
  StartBGM();
  return result;
}

void CCommonGeneral::StartBGM() {
  // The setting counts from 1 and CurrentMusic from 0: bgmNumber 3 is the piece already playing
  // when CurrentMusic gives 2.
  if (bgmRestart_) game_->StopBGM(-1);
  // The same piece as the one playing goes on playing.
  if (bgmNumber_ >= 1 && bgmNumber_ != game_->CurrentMusic() + 1)
    game_->PlayBGM(bgmNumber_ - 1, bgmLoop_, bgmVolume_, bgmFadeInTime_, -1);
}

void CCommonGeneral::StartEnterFade() {
  PrintForEnterScreen();
  // The new screen is drawn once and captured as the image to fade to. A blend starts from the
  // colour put into picture 0; a wipe leaves picture 0 as it is.
  if (fadePicture1_) fadePicture1_->GetScreen();
  if (enterFadeType_ == -1) FillPicture(fadePicture0_, enterFadeColor_[0], enterFadeColor_[1], enterFadeColor_[2]);
}

void CCommonGeneral::PrintForEnterScreen() {
  SetFullRedraw();
  Print();
}

// --- per frame ------------------------------------------------------------------

CCommonGeneral::ExitFade CCommonGeneral::ExitFadeFor(int next) const {
  // The test for 0 or more keeps an unset special mode from matching a negative next mode.
  if (exitSpecialMode_ >= 0 && exitSpecialMode_ == next)
    return {exitFadeTypeSpecial_, exitFadeTimeSpecial_, exitFadeColorSpecial_[0], exitFadeColorSpecial_[1],
            exitFadeColorSpecial_[2], createExitScreenSpecial_, fillExitScreenSpecial_};
  return {exitFadeType_, exitFadeTime_, exitFadeColor_[0], exitFadeColor_[1], exitFadeColor_[2], createExitScreen_,
          fillExitScreen_};
}

bool CCommonGeneral::IsFading() const {
  return (enterFadeType_ != 0 && enterFadeCount_ > 0) || (ExitFadeFor(nextMode_).type != 0 && exitFadeCount_ > 0);
}

int CCommonGeneral::GeneralCalcu() {
  fadePhase_ = kFadeNone;
  if (enterExitVoiceFlag_) {
    // The voice plays on the call that brings the counter to 0, so a wait of 20 means the 20th
    // frame. A counter that starts at 0 plays nothing. This stands before the fade tests, so the
    // counters also run during fades.
    if (enterVoiceCount_ > 0 && --enterVoiceCount_ == 0 && enterVoiceName_)
      game_->PlaySystemVoice(enterVoiceName_, 1, 0);
    if (exitVoiceCount_ > 0 && --exitVoiceCount_ == 0 && exitVoiceName_) game_->PlaySystemVoice(exitVoiceName_, 1, 0);
  }
  const bool clicked = mouse_ && (mouse_->trig[kMouseLeft] || mouse_->trig[kMouseRight]);
  if (enterFadeType_ != 0 && enterFadeCount_ > 0) {
    --enterFadeCount_;
    fadePhase_ = kFadeEnter;
    // A click cuts the fade short: this frame is still drawn as a fade, now complete, and the next
    // one runs the screen as usual.
    if (clicked) enterFadeCount_ = 0;
    return -1;
  }
  const ExitFade exit = ExitFadeFor(nextMode_);
  if (exit.type != 0 && exitFadeCount_ > 0) {
    --exitFadeCount_;
    fadePhase_ = kFadeExit;
    if (clicked) exitFadeCount_ = 0;
    // An exit time of 10 gives -1 on nine calls and the next mode on the tenth. A click brings the
    // count to 0 and so leaves in the same call.
    if (exitFadeCount_ > 0) return -1;
    if (exit.fillScreen) FillExitScreen();
    MarkExitDone();
    return nextMode_;
  }
  if (miniGameFlag_ && game_->HitMiniGameArea(modeNumber_)) {
    // The mini-game screen is told which mode opened it before the change starts. A hit here skips
    // the screen's own Calcu for this frame.
    game_->SetModeParam(kMiniGameMode, modeNumber_);
    return ChangeMode(kMiniGameMode);
  }
  PreCalcu();
  if (backScriptFlag_ && game_->IsBackScriptActive()) {
    if (game_->StepBackScript(backScriptLoop_ ? 1 : 0)) backScriptEnded_ = 1;
  }
  if (keyMoveEnable_) {
    KeyMove();
    // Looked up after the keys, so an item under the pointer wins over a key move in the same
    // frame. Over no item the cursor keeps its place.
    const int item = mouse_ ? GetCursorAt(mouse_->x, mouse_->y) : -1;
    if (item != -1) cursorIndex_ = item;
  }
  const int result = Calcu();
  PostCalcu();
  return result;
}

int CCommonGeneral::GeneralPrint() {
  // During a fade the screen's own Print is not called; the captured pictures are shown instead.
  if (fadePhase_ == kFadeEnter) {
    SetFullRedraw();
    PrintEnterFade();
    return -1;
  }
  if (fadePhase_ == kFadeExit) {
    SetFullRedraw();
    PrintExitFade();
    return -1;
  }
  if (mustAllPrint_) SetFullRedraw();
  PrePrint();
  const int result = Print();
  // The mini-game area buttons over a screen that has them.
  if (miniGameFlag_) game_->PrintMiniGameAreaButtons();
  PostPrint();
  return result;
}

int CCommonGeneral::PrintEnterFade() {
  const int t = enterFadeTime_;
  const int c = enterFadeCount_;
  const int total = std::max(t, 1);
  if (enterFadeType_ == -1) {
    // With a time of 10 the first frame has count 9 and shows 10 percent, the last has count 0 and
    // shows 100. total is at least 1, so the division is never by 0.
    const int percent = std::clamp((t - c) * 100 / total, 0, 100);
    if (fadePicture0_ && fadePicture1_) fadePicture0_->OverrapBlt2(fadePicture1_, percent);
  } else if (enterFadeType_ >= 1) {
    game_->PrintWipe(std::min(std::max(t - c, 0), total), total, enterFadeType_ - 1);
  }
  return -1;
}

int CCommonGeneral::PrintExitFade() {
  const ExitFade exit = ExitFadeFor(nextMode_);
  const int t = exit.time;
  const int c = exitFadeCount_;
  // One less than the time, since the call that reaches 0 already hands back the next mode. With a
  // time of 10 the blend shows 0 percent at count 9 and 88 at count 1; the wipe is at 9 of 9 by
  // then.
  const int total = std::max(t - 1, 1);
  if (exit.type == -1) {
    const int percent = std::clamp((t - c - 1) * 100 / total, 0, 100);
    if (fadePicture0_ && fadePicture1_) fadePicture0_->OverrapBlt2(fadePicture1_, percent);
  } else if (exit.type >= 1) {
    game_->PrintWipe(std::min(std::max(t - c, 0), total), total, exit.type - 1);
  }
  return -1;
}

void CCommonGeneral::PrintBackground() {
  if (backScriptFlag_ && game_->IsBackScriptActive()) {
    // A back script at rest on a screen that draws only what changed stays
    // on the screen as it is; drawn again in a whole frame that something
    // else asked for, it asks for no further whole frame (it would ask so
    // every frame and the screen would never come to rest).
    if (drawsChangesOnly_ && !game_->BackScriptChanged()) {
      if (!IsFullUpdate()) {
        game_->KeepBackScript();
        return;
      }
      // CBackScriptPlayer::Print asks for a full redraw itself, so the request is saved and put
      // back around the drawing.
      const int32_t request = RedrawRequest;
      game_->PrintBackScript();
      RedrawRequest = request;
      return;
    }
    SetFullRedraw();
    game_->PrintBackScript();
    return;
  }
  // In a partial frame the background is left alone, and what is already on the screen stays.
  if (IsFullUpdate() && commonPicture_) commonPicture_->Put(0, 0, 0);
}

// --- leaving ------------------------------------------------------------------

int CCommonGeneral::ChangeMode(int next) {
  SetFullRedraw();
  game_->NotifyChangeMode(next);
  // Has to be set before CreateExitScreen, which picks its fade settings by nextMode_.
  nextMode_ = next;
  const ExitFade exit = ExitFadeFor(next);
  // The screen is captured even without a fade when the settings ask for it, so picture 0 then
  // holds the old screen for whatever follows.
  if (exit.createScreen || exit.type != 0) CreateExitScreen();
  // An exit fade needs at least one frame: with a time below 1 its counter
  // would never run and the mode would never leave.
  if (exit.type != 0 && exit.time >= 1) {
    exitFadeCount_ = exit.time;
    return -1;
  }
  MarkExitDone();
  return next;
}

void CCommonGeneral::CreateExitScreen() {
  // Floating parts are erased before the capture, otherwise they would stay in the picture
  // throughout the fade.
  game_->EraseFloatingParts();
  PrintForExitScreen();
  if (fadePicture0_) fadePicture0_->GetScreen();
  const ExitFade exit = ExitFadeFor(nextMode_);
  if (exit.type >= 1) FillPicture(fadePicture1_, exit.r, exit.g, exit.b);
}

void CCommonGeneral::FillExitScreen() {
  FillPicture(fadePicture0_, exitFadeColor_[0], exitFadeColor_[1], exitFadeColor_[2]);
}

void CCommonGeneral::WarpPointerTo(int64_t x, int64_t y) {
  CHostWindow* window = game_->GetWindowHandle();
  if (!window) return;
  const WindowFit* fit = game_->GetWindowFit();
  // Without a usable fit the position goes through unscaled; the size checks also rule out
  // dividing by 0.
  if (fit && fit->fitWidth > 0 && fit->fitHeight > 0 && fit->gameWidth > 0 && fit->gameHeight > 0) {
    // Multiplying before dividing keeps the precision. A game width of 800 shown 1600 wide at
    // offset 100 takes x 50 to 100 + 50 * 1600 / 800 = 200.
    x = fit->fitOffsetX + x * fit->fitWidth / fit->gameWidth;
    y = fit->fitOffsetY + y * fit->fitHeight / fit->gameHeight;
  }
  // Clamped first, so a huge position ends at the limit of int and does not wrap round to the
  // other side.
  window->WarpCursor(static_cast<int>(std::clamp<int64_t>(x, INT32_MIN, INT32_MAX)),
                     static_cast<int>(std::clamp<int64_t>(y, INT32_MIN, INT32_MAX)));
}

void CCommonGeneral::FillPicture(CPicture* picture, int r, int g, int b) {
  // The fill writes 32-bit pixels, so an 8-bit picture is left untouched.
  if (!picture || !picture->PixelsUsable() || picture->is8Bit) return;
  // Packs the colour as 0x00RRGGBB, keeping the low 8 bits of each part: 255, 128, 0 gives
  // 0xFF8000, and a part of 300 counts as 44.
  const uint32_t color =
      (static_cast<uint32_t>(r & 255) << 16) | (static_cast<uint32_t>(g & 255) << 8) | static_cast<uint32_t>(b & 255);
  std::fill(picture->pixels, picture->pixels + static_cast<size_t>(picture->width) * picture->height, color);
}
