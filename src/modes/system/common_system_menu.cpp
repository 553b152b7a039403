/*
 * Runs the in-game menu as three states: the opening animation, the choice of an option, and an
 * optional dialog before the game is ended. The constructor reads the setup and builds the
 * buttons; Init resets the state on entry, composes the background, then loads the pictures and
 * the enable flags for it. Calcu advances the current state and returns -1 while the menu stays,
 * and Print draws the same state from opened_ and dialogShown_. The mode that opened the menu is
 * kept as the mode parameter; closing returns to it, and screens opened from here receive it as
 * their own parameter.
 */
#include "modes/system/common_system_menu.h"

#include <algorithm>
#include <cstdio>

#include "base/graphics/screen_buffer.h"
#include "base/graphics/screen_filters.h"
#include "base/graphics/system_picture_list.h"
#include "base/input/mouse_status.h"
#include "base/lists/setting_range.h"
#include "core/game_call_back.h"
#include "effects/game_random.h"
#include "host/host_dialog.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/common_button_group.h"
#include "parts/buttons/menu_button_panel.h"
#include "parts/buttons/menu_button_setup.h"
#include "parts/window/sys_picture.h"

namespace {

constexpr int kLoadMode = 5, kSaveMode = 6, kBacklogMode = 7, kChoiceMode = 9, kMessageMode = 10;
constexpr int kConfigMode = 12, kTitleMode = 4, kSceneListMode = 18;
// The opening animation keeps a delay, a progress and a speed per option;
// more options than this are refused with a data warning.
constexpr int kMaxOptions = 100;
constexpr int kQuickLoad = 5;
// The standard options' default keys (Windows key codes): S, L, C, Space,
// Shift, Up, A; return and end have none.
constexpr int kDefaultKeys[CCommonSystemMenu::kStandardOptions] = {0x53, 0x4C, 0x43, 0x20, 0x10, 0x26, 0x41, -1, -1};

}  // namespace

CCommonSystemMenu::CCommonSystemMenu(CGameCallBack* game) : CCommonGeneral(game) {
  modeNumber_ = kMode;
  g_currentModeNumber = kMode;
  LoadSetup("SystemMenu", 512);
  mustAllPrint_ = 1;
  ReadMustAllPrintFlag();
  ReadBackScriptSetup();
  GetValueInt(&optionCount_, "optionNumber");
  if (optionCount_ > kMaxOptions) {
    HostMessageBox("SystemMenu", "optionNumber is above 100; the menu takes 100 options", kHostBoxOk);
    optionCount_ = kMaxOptions;
  }
  // A negative count would become a huge size in the size_t casts that size the per-option lists
  // below.
  optionCount_ = std::max(optionCount_, 0);
  // The panel works with a bare pointer to setup_, which is declared before panel_ in the class
  // and is therefore destroyed after it.
  setup_ = std::make_unique<CMenuButtonSetup>(setupList_, optionCount_);
  panel_ = std::make_unique<CMenuButtonPanel>(setup_.get(), backScriptFlag_ ? nullptr : commonPicture_);
  // The panel may hold fewer buttons than were asked for. The per-option lists are sized only
  // after this cut, so an index below optionCount_ fits both them and the panel.
  optionCount_ = std::min(optionCount_, panel_->ButtonCount());
  // Option b uses the same system picture in every panel mode, so option 0 has picture 5 and the
  // end option (8) has picture 13. Pictures 3 and 4 are left to the two dialog buttons.
  for (int m = 0; m < panel_->ModeCount(); ++m)
    for (int b = 0; b < panel_->ButtonCount(); ++b)
      if (CCommonButton* button = panel_->Button(m, b)) button->picture = GetSystemPicture(5 + b);

  GetValueString(&sceneBackFileName_, "systemMenuSceneBackFileName");
  GetValueString(&sceneEndFileName_, "systemMenuSceneEndFileName");
  GetValueInt(&warningPrint_, "warningPrintFlag");
  GetValueInt(&menuPrintType_, "menuPrintType");
  GetValueInt(&menuPrintTime_, "menuPrintTime");
  GetValueInt(&warningMenuPrint_, "warningMenuPrintFlag");
  GetValueString(&dialogFileName_, "fileNameDialog");
  GetValueInt(&dialogX_, "dialogX");
  GetValueInt(&dialogY_, "dialogY");
  GetValueInt(&dialogSizeX_, "dialogSizeX");
  GetValueInt(&dialogSizeY_, "dialogSizeY");
  GetValueInt(&outClickReturn_, "outClickReturnFlag");
  GetValueInt(&baseX_, "basePrintX");
  GetValueInt(&baseY_, "basePrintY");
  GetValueInt(&baseSizeX_, "baseSizeX");
  GetValueInt(&baseSizeY_, "baseSizeY");
  // Must follow the reading of all eight values and precede MakeDialogButtons, which takes the
  // dialog's final position.
  ClampPlaces(&dialogX_, &dialogY_, &dialogSizeX_, &dialogSizeY_, &baseX_, &baseY_, &baseSizeX_, &baseSizeY_);
  GetValueInt(&effectNega_, "backScreenEffectNega");
  GetValueInt(&effectGrey_, "backScreenEffectGrey");
  GetValueInt(&effectMulti_, "backScreenEffectMulti");
  GetValueInt(&effectAddSub_, "backScreenEffectAddSub");
  if (effectAddSub_) {
    GetValueRgb(color_, "backScreenColor");
  }
  if (effectMulti_) {
    GetValueRgb(multi_, "backScreenMulti");
  }
  GetValueInt(&backScreenType_, "backScreenType");
  // A back script overrides the configured type. Type 3 selects no branch in DrawBackScreen, so
  // filters then run only through screenToGetPut_.
  if (backScriptFlag_) backScreenType_ = 3;
  GetValueString(&backScreenFileName_, "backScreenFileName");
  GetValueInt(&screenToGetPut_, "screenToGetPutFlag");
  GetValueInt(&getWithMessage_, "getWithMessageFlag");

  // Without this flag dialog_ stays null, and choosing the end option leaves at once. Button 0
  // confirms and button 1 cancels, the order Calcu relies on.
  if (warningPrint_) {
    static const char* const kNames[2] = {"dialogOk", "dialogCancel"};
    dialog_ = MakeDialogButtons(setupList_, backScriptFlag_ ? nullptr : commonPicture_, kNames, dialogX_, dialogY_,
                                false);
    for (int i = 0; i < 2; ++i)
      if (CCommonButton* b = dialog_->Button(i)) b->picture = GetSystemPicture(3 + i);
  }
  for (int m = 0; m < panel_->ModeCount(); ++m)
    if (CCommonButton* back = panel_->Button(m, kReturn)) back->cancel = 1;

  expMode_.assign(static_cast<size_t>(optionCount_), 0);
  expCommand_.assign(static_cast<size_t>(optionCount_), 0);
  char key[48];
  // The keys count from 1, so the first extended option, index 9, reads "expOptionMode10". The
  // standard options keep 0 in both lists.
  for (int i = kStandardOptions; i < optionCount_; ++i) {
    std::snprintf(key, sizeof(key), "expOptionMode%d", i + 1);
    GetValueInt(&expMode_[static_cast<size_t>(i)], key);
    std::snprintf(key, sizeof(key), "expOptionCommand%d", i + 1);
    GetValueInt(&expCommand_[static_cast<size_t>(i)], key);
  }
  GetValueInt(&setDefaultShortCut_, "setDefaultShortCutFlag");
  GetValueInt(&exitWarningSound_, "exitWarningSound");
  GetValueString(&menuBaseFileName_, "filenameMenuBase");
  if (setDefaultShortCut_) {
    for (int m = 0; m < panel_->ModeCount(); ++m) {
      for (int i = 0; i < std::min(optionCount_, static_cast<int>(kStandardOptions)); ++i) {
        CCommonButton* b = panel_->Button(m, i);
        const int k = kDefaultKeys[i];
        // A default key is added only where it is not yet among the three keys of the button. With
        // keys 0x54, 0, 0 the save option ends with 0x54, 0x53, 0; with three keys already set
        // nothing changes, so configured keys are never replaced.
        if (!b || k < 0 || std::find(b->accelKey, b->accelKey + 3, k) != b->accelKey + 3) continue;
        int* free = std::find_if(b->accelKey, b->accelKey + 3, [](int key) { return key <= 0; });
        if (free != b->accelKey + 3) *free = k;
      }
    }
  }
  delay_.assign(static_cast<size_t>(optionCount_), 0);
  progress_.assign(static_cast<size_t>(optionCount_), 0);
  speed_.assign(static_cast<size_t>(optionCount_), 0);
  ReadFadeSetup();
}

CCommonSystemMenu::~CCommonSystemMenu() = default;

int CCommonSystemMenu::Opener() const { return param_; }

int CCommonSystemMenu::ExtendedMode(int option) const {
  return option >= 0 && option < optionCount_ ? expMode_[static_cast<size_t>(option)] : 0;
}

int CCommonSystemMenu::ExtendedCommand(int option) const {
  return option >= 0 && option < optionCount_ ? expCommand_[static_cast<size_t>(option)] : 0;
}

void CCommonSystemMenu::PreInit() {
  if (!backScriptFlag_ || !screenToGetPut_) return;
  game_->EraseFloatingParts();
  SetFullRedraw();
  // Handing the story screen (with or without the message window) to the
  // back script needs the back script's work screen, which the player
  // does not keep; the back script draws its own screen.
}

void CCommonSystemMenu::StartOpening() {
  opened_ = 0;
  overall_ = 0;
  panel_->currentMode = 0;
  // Progress per call: a time of 20 gives 10000 / 20 = 500. The minimum of 1 matters for times
  // above 10000, where the division gives 0 and the delay formula below would divide by it.
  step_ = menuPrintType_ > 0 && menuPrintTime_ > 0 ? std::max(kProgressFull / menuPrintTime_, 1) : kProgressFull;
  const int count = std::max(optionCount_, 1);
  for (int i = 0; i < optionCount_; ++i) {
    const size_t k = static_cast<size_t>(i);
    progress_[k] = 0;
    // Later options start later. With 20 steps and 9 options, option 8 waits 8 * 20 / 9 = 17 calls
    // plus a random 0 to 2.
    delay_[k] = i * (kProgressFull / step_) / count + GameRand() % 3;
    // At 900 to 2699 per call an option needs between 12 and 4 calls to reach 10000.
    speed_[k] = 900 + GameRand() % 1800;
  }
}

// Composes the background on the screen itself and then captures it, so it relies on the screen
// still showing what the menu is to stand on. Floating parts are erased first, or they would be
// fixed in the capture.
void CCommonSystemMenu::DrawBackScreen() {
  if (commonPicture_) commonPicture_->Resize(ScreenWidth, ScreenHeight);
  game_->EraseFloatingParts();
  const bool filters = effectNega_ || effectGrey_ || effectMulti_ || effectAddSub_;
  // Type 2 draws nothing of its own: it filters the present screen or, with all filters off,
  // leaves it as it is.
  if ((backScreenType_ == 2 || (backScriptFlag_ && screenToGetPut_)) && filters) {
    if (effectNega_) CNega().Apply();
    if (effectGrey_) CGrey().Apply();
    if (effectMulti_) CMulti().Apply(multi_[0], multi_[1], multi_[2]);
    if (effectAddSub_) CAddSub().Apply(color_[0], color_[1], color_[2]);
  } else if (backScreenType_ == 1) {
    LoadNamedSysPicture(&backPicture_, backScreenFileName_);
    backPicture_.Put(0, 0, 0);
  }
  // Drawn after the filters, so the menu base keeps its own colours, and before the capture, so it
  // becomes part of the background.
  LoadNamedSysPicture(&basePicture_, menuBaseFileName_);
  basePicture_.Put(baseX_, baseY_, 1);
  // From now on this capture is the menu's background.
  if (commonPicture_) {
    commonPicture_->GetScreen();
    commonPicture_->loaded = 1;
  }
}

void CCommonSystemMenu::LoadButtonPictures() {
  if (dialog_)
    for (int i = 0; i < 2; ++i)
      if (CCommonButton* b = dialog_->Button(i)) LoadNamedSysPicture(b->picture, b->fileName);
  for (int i = 0; i < optionCount_; ++i) {
    CCommonButton* b = panel_->ModeButton(i);
    if (!b) continue;
    const char* name = b->fileName;
    // In a scene replay the return and end options may have pictures of their own; without a
    // configured name they keep the normal ones.
    if (sceneReplay_ && i == kReturn && sceneBackFileName_) name = sceneBackFileName_;
    if (sceneReplay_ && i == kEnd && sceneEndFileName_) name = sceneEndFileName_;
    LoadNamedSysPicture(b->picture, name);
  }
}

// Standard options are decided by the opener and the replay state alone; the code after the switch
// is reached only by extended options.
int CCommonSystemMenu::OptionEnabled(int option) const {
  if (option < 0 || option >= optionCount_) return 0;
  const int opener = Opener();
  const bool story = opener == kMessageMode || opener == kChoiceMode;
  switch (option) {
    case kSave:
    case kLoad:
      return !sceneReplay_;
    case kWindowOff:
    case kSkip:
    case kAuto:
      return story;
    case kBacklog:
      return game_->BacklogAllowedFrom(opener);
    case kConfig:
    case kReturn:
    case kEnd:
      return 1;
    default:
      break;
  }
  if (sceneReplay_) return 0;
  const int mode = ExtendedMode(option);
  if (mode > 0) {
    // A negative variable number means the mode has no condition; otherwise a variable holding 0
    // disables the option.
    const int var = game_->ExpModeCheckVar(mode);
    if (var >= 0 && game_->GetVar(var) == 0) return 0;
    return 1;
  }
  // The first quick-load option needs a quick save to load, which only the
  // load screen's quick slot can report; without it there is none.
  for (int i = kStandardOptions; i < option; ++i)
    if (ExtendedMode(i) <= 0 && ExtendedCommand(i) == kQuickLoad) return 1;
  // The load screen keeps no quick slot, so there is never a quick save.
  if (ExtendedCommand(option) == kQuickLoad) return 0;
  return 1;
}

void CCommonSystemMenu::SetOptionFlags() {
  const int total = panel_->ModeCount() * panel_->ButtonCount();
  // Everything is enabled first, so buttons past optionCount_ stay enabled. The masks lie mode
  // after mode: with 9 buttons per mode, option 2 of mode 1 is entry 11.
  for (int i = 0; i < total; ++i) panel_->existMask[i] = panel_->enableMask[i] = 1;
  for (int m = 0; m < panel_->ModeCount(); ++m)
    for (int i = 0; i < optionCount_; ++i) panel_->enableMask[m * panel_->ButtonCount() + i] = OptionEnabled(i);
}

int CCommonSystemMenu::Init() {
  returnRequest_ = 0;
  // Taken before the pictures and option flags are set, since both depend on it. StartOpening
  // likewise comes before LoadButtonPictures, because it selects panel mode 0, whose buttons are
  // then loaded.
  sceneReplay_ = game_->TakeSystemMenuReplayRequest();
  game_->StopSeAndVoice();
  dialogShown_ = 0;
  StartOpening();
  DrawBackScreen();
  LoadButtonPictures();
  SetOptionFlags();
  panel_->Init();
  if (dialog_) dialog_->Init();
  SetFullRedraw();
  return 0;
}

void CCommonSystemMenu::AdvanceOpening() {
  overall_ = std::min(overall_ + step_, static_cast<int>(kProgressFull));
  // The opening ends only when the overall progress and every option's own progress are full, so a
  // late or slow option prolongs it.
  bool all = overall_ >= kProgressFull;
  for (int i = 0; i < optionCount_; ++i) {
    const size_t k = static_cast<size_t>(i);
    if (delay_[k] > 0) {
      --delay_[k];
    } else {
      progress_[k] = std::min(progress_[k] + speed_[k], static_cast<int>(kProgressFull));
    }
    all = all && progress_[k] >= kProgressFull;
  }
  const bool clicked = mouse_ && (mouse_->trig[kMouseLeft] || mouse_->trig[kMouseRight]);
  if (all || clicked) {
    opened_ = 1;
    // The result is dropped and Calcu returns -1 after this, so the click that cuts the opening
    // short does not also choose an option in the same call.
    panel_->Calcu(nullptr);
    SetFullRedraw();
  }
}

int CCommonSystemMenu::Close() {
  // Only this way out sets the request, so ExitDone raises the restore request for a return to the
  // opener but not for another screen or the end of the game.
  returnRequest_ = 1;
  return ChangeMode(Opener());
}

int CCommonSystemMenu::LeaveFor(int mode) {
  // Hands on the opener instead of this menu's number, so the next screen gets the story mode as
  // its parameter.
  game_->SetModeParam(mode, Opener());
  return ChangeMode(mode);
}

int CCommonSystemMenu::EndGame() { return ChangeMode(sceneReplay_ ? kSceneListMode : kTitleMode); }

int CCommonSystemMenu::OpenWarning() {
  // The setting counts from 1: 3 plays sound 2, while 0 and the default -1 play none.
  if (exitWarningSound_ > 0) game_->PlaySystemSe(exitWarningSound_ - 1, 0);
  dialogShown_ = 1;
  SetFullRedraw();
  game_->EraseFloatingParts();
  // Puts the kept background over the menu buttons, so that they are not part of the capture taken
  // below.
  if (mustAllPrint_ == 1 && !backScriptFlag_ && commonPicture_) commonPicture_->Put(0, 0, 0);
  LoadNamedSysPicture(&dialogPicture_, dialogFileName_);
  // The capture holds the dialog in every case: its buttons copy the
  // capture under themselves, so they stand on the dialog, not on the story.
  dialogPicture_.Put(dialogX_, dialogY_, 1);
  if (commonPicture_) commonPicture_->GetScreen();
  // Must come after the capture, from which the buttons take what lies under them.
  if (dialog_) dialog_->Init();
  return -1;
}

int CCommonSystemMenu::Calcu() {
  // While the dialog is shown the panel gets no input. Cancelling closes the whole menu and does
  // not go back to the options.
  if (dialogShown_ && dialog_) {
    const int decided = DecodeButtonResult(dialog_->Calcu(input_));
    if (decided == 0) return EndGame();
    if (decided == 1) return Close();
    return -1;
  }
  if (!opened_) {
    AdvanceOpening();
    return -1;
  }
  const int decided = DecodeButtonResult(panel_->Calcu(input_));
  if (decided >= 0 && decided < optionCount_) {
    panel_->Init();
    switch (decided) {
      case kSave:
        return LeaveFor(kSaveMode);
      case kLoad:
        return LeaveFor(kLoadMode);
      case kConfig:
        return LeaveFor(kConfigMode);
      case kWindowOff:
        game_->SetMessageWindowOff(1);
        return Close();
      case kSkip:
        game_->SetShiftSkip(1);
        return Close();
      case kBacklog:
        game_->SetModeParam(kBacklogMode, Opener());
        return kBacklogMode;
      case kAuto:
        game_->SetSystemParam(6, 1);
        return Close();
      case kReturn:
        return Close();
      case kEnd:
        // A scene replay ends without asking, even when the dialog is configured.
        if (!warningPrint_ || !dialog_ || sceneReplay_) return EndGame();
        return OpenWarning();
      default:
        break;
    }
    const int mode = ExtendedMode(decided);
    // A valid mode takes precedence over a command; a mode of 0 or one out of range falls through
    // to the command, and with neither the menu stays open.
    if (mode > 0 && mode < kModeCount) return LeaveFor(mode);
    const int command = ExtendedCommand(decided);
    if (command <= 0) return -1;
    // A delayed quick load waits for the frame step, which finds no quick
    // slot; a quick load or save without the quick slot fails (-1) and
    // closes the menu, as any failed one does.
    if (command == kQuickLoad && game_->Setup().quickLoadDelay) return -1;
    return Close();
  }
  if (decided < 0 && outClickReturn_ && mouse_ && mouse_->trig[kMouseLeft]) {
    const int x = mouse_->x - baseX_, y = mouse_->y - baseY_;
    // The right and lower edges are outside: with the default base at 536 and width 205, x = 740
    // is still inside and x = 741 closes the menu.
    if (x < 0 || y < 0 || x >= baseSizeX_ || y >= baseSizeY_) return Close();
  }
  return -1;
}

void CCommonSystemMenu::ExitDone() {
  if (!returnRequest_) return;
  // Cleared before raising, so one closing raises the request once.
  returnRequest_ = 0;
  game_->RaiseRestoreRequest();
}

int CCommonSystemMenu::Print() {
  if (!dialogShown_ && !opened_ && menuPrintType_ > 0) SetFullRedraw();
  PrintBackground();
  if (dialogShown_) {
    if (warningMenuPrint_) panel_->Print();
    if (backScriptFlag_) {
      if (!warningMenuPrint_) return 0;
      dialogPicture_.Put(dialogX_, dialogY_, 1);
      if (dialog_) dialog_->Print();
      return 0;
    }
    if (mustAllPrint_) {
      dialogPicture_.Put(dialogX_, dialogY_, 1);
    } else if (commonPicture_ && IsFullUpdate()) {
      // The capture made by OpenWarning already holds the dialog, so its rectangle is copied back,
      // over any panel buttons just drawn there, and only on a full update.
      commonPicture_->Blt(dialogX_, dialogY_, dialogX_, dialogY_, dialogSizeX_, dialogSizeY_, 0);
    }
    if (warningMenuPrint_ && dialog_) dialog_->Print();
    return 0;
  }
  if (!opened_ && menuPrintType_ > 0) {
    // Configured types start at 1 because 0 means no animation, hence the subtraction. Only the
    // overall progress is passed; the per-option values serve to time the end of the opening.
    panel_->PrintAnime(overall_, kProgressFull, menuPrintType_ - 1, 0, 0);
    return 0;
  }
  panel_->Print();
  return 0;
}

void CCommonSystemMenu::PrintForEnterScreen() {
  SetFullRedraw();
  Print();
}
