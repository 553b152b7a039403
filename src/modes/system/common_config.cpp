/*
 * Builds the configuration screen from its list and carries the game's stored settings into its
 * controls. The constructor reads the pages, sliders, buttons, sample window and initial values;
 * Init then copies the current settings into the controls through ReadStates and shows the page. A
 * page change waits as a request until ApplyPendingPage loads the new background and pictures.
 * Sliders show steps while the volume settings hold real volumes, so RealVolume and
 * PositionOfVolume convert between the two.
 */
#include "modes/system/common_config.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/lists/name_list.h"
#include "base/lists/setting_range.h"
#include "core/game_call_back.h"
#include "core/mode_names.h"
#include "host/host_text.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/multi_state_button.h"
#include "parts/buttons/page_up_down.h"
#include "parts/window/common_message_window.h"

namespace {

// One row per slider: setting is the system parameter of its value, switchSetting that of its
// on/off button, divisions and exists are defaults the list can replace. The row number is the
// slider index used by ReadStates and ReadInitialValues, so rows and index constants must keep the
// same order.
struct SliderName {
  const char* name;
  int setting;
  int switchSetting;  // 0 none
  int divisions;
  int exists;
};
constexpr SliderName kSliders[CCommonConfig::kSliderNames] = {
    {"messageSpeed", 105, 0, 4, 1},   {"music", 100, 200, 100, 1},     {"sound", 101, 201, 100, 1},
    {"voice", 102, 202, 100, 1},      {"movie", 103, 203, 100, 1},     {"soundvoice", 104, 204, 100, 1},
    {"windowPercent", 106, 0, 100, 0}, {"autoSpeed", 107, 0, 4, 0},    {"total", 108, 208, 100, 0},
};
constexpr const char* kModeGroupNames[CCommonConfig::kModeGroups] = {"screen", "skip", "auto"};
// Runs in step with the names above: group 0, "screen", shows system parameter 4.
constexpr int kModeGroupSettings[CCommonConfig::kModeGroups] = {4, 2, 6};
// More controls of a kind than this are not read.
constexpr int kMaxControls = 64;
constexpr int kMaxPages = 64;

}  // namespace

CCommonConfig::CCommonConfig(CGameCallBack* game) : CCommonGeneral(game) {
  modeNumber_ = kMode;
  g_currentModeNumber = kMode;
  drawsChangesOnly_ = true;
  LoadSetup("Config", 1024);
  ReadPages();
  ReadSliders();
  ReadControls();
  ReadSampleWindow();
  ReadVoiceButtons();
  ReadSamples();
  ReadInitialValues();
  ReadMustAllPrintFlag();
  ReadBackScriptSetup();
  ReadBGMSetup();
  // Back to the title the special exit fade keys apply.
  exitSpecialMode_ = 4;
  ReadFadeSetup();
  // Starting from 1 makes the flag 1 when the key is absent, whatever the member held before.
  int special = 1;
  GetValueInt(&special, "createExitScreenFlagSpecial");
  createExitScreenSpecial_ = special;
  ReadEnterExitVoiceSetup();
  AssignPictures();
}

CCommonConfig::~CCommonConfig() = default;

void CCommonConfig::ReadPages() {
  GetValueInt(&pageCount_, "modePageMax");
  pageCount_ = std::clamp(pageCount_, 1, kMaxPages);
  // Several pages default to mode 1, the up and down buttons, and a single page to mode 0, which
  // builds no page control. Mode 2 builds tabs; any other number in the list falls back to 0.
  pageMode_ = pageCount_ >= 2 ? 1 : 0;
  GetValueInt(&pageMode_, "pageMode");
  if (pageMode_ < 0 || pageMode_ > 2) pageMode_ = 0;
  GetValueInt(&mustStartPage1_, "mustStartPage1Flag");
  GetValueInt(&pageNumberSet_, "pageNumberSetFlag");
  if (pageNumberSet_) {
    const char* name = SjisLiteral("コンフィグページ");
    GetValueString(&name, "pageNumberVarName");
    // -1 stands for no variable and makes SetPageVariable do nothing.
    pageVar_ = name ? game_->GetVarNumber(name) : -1;
  }
  GetValueInt(&changePageRestartScript_, "changePageRestartScriptFlag");
  // One entry more than there are pages, so that the page number, which starts at 1, is the index.
  backgrounds_.assign(static_cast<size_t>(pageCount_) + 1, "bg_config");
  GetValueString(&backgrounds_[1], "filenameBG");
  // Read second, so filenameBG1 wins when the list gives both keys.
  GetValueString(&backgrounds_[1], "filenameBG1");
  char key[48];
  for (int p = 2; p <= pageCount_; ++p) {
    // A page without its own key takes the background of the page before it: with three pages and
    // only filenameBG2 given besides the first, page 3 shows the file of page 2.
    backgrounds_[static_cast<size_t>(p)] = backgrounds_[static_cast<size_t>(p) - 1];
    std::snprintf(key, sizeof(key), "filenameBG%d", p);
    GetValueString(&backgrounds_[static_cast<size_t>(p)], key);
  }
  back_ = std::make_unique<CCommonBackButton>(setupList_, "back", commonPicture_);
  back_->cancel = 1;
  if (pageMode_ == 1) {
    pageButtons_ = std::make_unique<CPageUpDown>(setupList_, commonPicture_);
    pageButtons_->pageCount = pageCount_;
  } else if (pageMode_ == 2) {
    tabs_ = std::make_unique<CCommonRadioButtonGroup>(setupList_, "tab", commonPicture_, pageCount_);
  }
}

void CCommonConfig::ReadSliders() {
  GetValueInt(&sliderCount_, "volumeNumber");
  // The name table has nine sliders.
  sliderCount_ = std::clamp(sliderCount_, 0, static_cast<int>(kSliderNames));
  int sizeX = 338, sizeY = 19;
  GetValueInt(&sizeX, "volumeSizeX");
  GetValueInt(&sizeY, "volumeSizeY");
  int volumeMin = 80, volumeMax = 100;
  GetValueInt(&volumeMin, "volumeMin");
  GetValueInt(&volumeMax, "volumeMax");
  char key[64];
  auto keyFor = [&](const char* format, const char* name) {
    std::snprintf(key, sizeof(key), format, name);
    return key;
  };
  for (int i = 0; i < sliderCount_; ++i) {
    const SliderName& n = kSliders[i];
    Slider& s = sliders_[i];
    // sizeX and sizeY live outside the loop, so a size given for one slider carries on to those
    // after it: volumeSizeX3 of 200 makes the third and later sliders 200 wide until another key
    // changes it.
    std::snprintf(key, sizeof(key), "volumeSizeX%d", i + 1);
    GetValueInt(&sizeX, key);
    std::snprintf(key, sizeof(key), "volumeSizeY%d", i + 1);
    GetValueInt(&sizeY, key);
    ClampPlaces(&sizeX, &sizeY);
    s.exists = n.exists;
    GetValueInt(&s.exists, keyFor("%sVolumeExistFlag", n.name));
    GetValueInt(&s.page, keyFor("%sVolumePrintPage", n.name));
    s.divisions = n.divisions;
    GetValueInt(&s.divisions, keyFor("%sVolumeDevide", n.name));
    // At least one step, because ReadStates clamps to the range 0 to divisions, which must not be
    // reversed.
    s.divisions = std::max(s.divisions, 1);
    CCommonSlider& sl = s.slider;
    sl.x = 0;
    // The default layout is a column from the top: with a height of 19, the third slider sits at y
    // 38.
    sl.y = i * sizeY;
    GetValueInt(&sl.x, keyFor("%sVolumePrintX", n.name));
    GetValueInt(&sl.y, keyFor("%sVolumePrintY", n.name));
    ClampPlaces(&sl.x, &sl.y);
    sl.width = sizeX;
    sl.height = sizeY;
    sl.steps = s.divisions;
    const char* bar = "ta_opt_bar";
    GetValueString(&bar, keyFor("%sBarFileName", n.name));
    if (s.exists) sl.barPicture = game_->GetSystemPicture(bar, 0);
    sl.barTransparent = 1;
    GetValueInt(&sl.barTransparent, keyFor("%sVolumeTransFlag", n.name));
    GetValueInt(&sl.valueMode, keyFor("%sVolumeDigitalFlag", n.name));
    sl.backgroundPicture = commonPicture_;
    // The common bounds are stored first and the slider's own keys read over them, so one slider
    // can have a different volume range.
    s.realMin = volumeMin;
    s.realMax = volumeMax;
    GetValueInt(&s.realMin, keyFor("%sRealVolumeMin", n.name));
    GetValueInt(&s.realMax, keyFor("%sRealVolumeMax", n.name));
    // The rest of the loop builds the on/off button, so a slider that does not exist or has no
    // switch setting, such as the message speed, ends here.
    if (!s.exists || n.switchSetting == 0) continue;
    char buttonName[64];
    std::snprintf(buttonName, sizeof(buttonName), "%sButton", n.name);
    char fileKey[80];
    std::snprintf(fileKey, sizeof(fileKey), "%s1Filename", buttonName);
    // The button is optional and known by its first file key, for example musicButton1Filename.
    // Without that key switchButton stays null, which ReadStates tests for.
    if (setupList_->SearchName(fileKey) < 0) continue;
    s.switchButton = std::make_unique<CCommonCheckButton>(setupList_, commonPicture_, buttonName, nullptr, nullptr, 1);
    const CCommonButton& look = *s.switchButton->buttons[0];
    // By default the button touches the slider's left edge: a slider at x 300 and a button 40 wide
    // give x 260.
    int x = sl.x - look.sizeX, y = sl.y;
    GetValueInt(&x, keyFor("%sButtonPrintX", n.name));
    GetValueInt(&y, keyFor("%sButtonPrintY", n.name));
    s.switchButton->SetPosition(x, y);
  }
}

void CCommonConfig::ReadControls() {
  char key[64];
  for (int g = 0; g < kModeGroups; ++g) {
    const char* name = kModeGroupNames[g];
    int exists = 1;
    std::snprintf(key, sizeof(key), "%sModeButtonExistFlag", name);
    GetValueInt(&exists, key);
    std::snprintf(key, sizeof(key), "%sModeButtonPrintPage", name);
    GetValueInt(&modeGroupPage_[g], key);
    // Two radios match the 0 or 1 that ReadStates selects. A group switched off in the list stays
    // null, so its users must test the pointer.
    if (exists) modeGroups_[g] = std::make_unique<CCommonRadioButtonGroup>(setupList_, name, commonPicture_, 2);
  }
  int autoContinue = 0;
  // Unlike the mode groups, this button is made only when the key is present and not 0.
  if (GetValueInt(&autoContinue, "autoContinueCheckButtonExistFlag") && autoContinue) {
    const char* prefix = "autoContinue";
    GetValueString(&prefix, "autoContinueCheckButton");
    GetValueInt(&autoContinuePage_, "autoContinueCheckButtonPrintPage");
    autoContinue_ = std::make_unique<CCommonCheckButton>(setupList_, commonPicture_, prefix, nullptr, nullptr, 1);
  }
  int radios = 0;
  GetValueInt(&radios, "expRadioNumber");
  // A negative count gives an empty list, and one above the limit is cut to it.
  expRadios_.resize(static_cast<size_t>(std::clamp(radios, 0, kMaxControls)));
  for (size_t i = 0; i < expRadios_.size(); ++i) {
    std::snprintf(key, sizeof(key), "exp%dRadioPrintPage", static_cast<int>(i) + 1);
    GetValueInt(&expRadios_[i].page, key);
    int count = 2;
    // The same key serves twice: exp1Radio holds the number of radios and is also the name handed
    // to the group, so the buffer must not be rewritten in between.
    std::snprintf(key, sizeof(key), "exp%dRadio", static_cast<int>(i) + 1);
    GetValueInt(&count, key);
    expRadios_[i].group = std::make_unique<CCommonRadioButtonGroup>(setupList_, key, commonPicture_,
                                                                    std::clamp(count, 1, kMaxControls));
  }
  int checks = 0;
  GetValueInt(&checks, "expCheckNumber");
  expChecks_.resize(static_cast<size_t>(std::clamp(checks, 0, kMaxControls)));
  for (size_t i = 0; i < expChecks_.size(); ++i) {
    std::snprintf(key, sizeof(key), "exp%dCheckPrintPage", static_cast<int>(i) + 1);
    GetValueInt(&expChecks_[i].page, key);
    std::snprintf(key, sizeof(key), "exp%dCheck", static_cast<int>(i) + 1);
    expChecks_[i].button = std::make_unique<CCommonCheckButton>(setupList_, commonPicture_, key, nullptr, nullptr, 1);
  }
  int clicks = 0;
  GetValueInt(&clicks, "clickNumber");
  clicks_.resize(static_cast<size_t>(std::clamp(clicks, 0, kMaxControls)));
  for (size_t i = 0; i < clicks_.size(); ++i) {
    std::snprintf(key, sizeof(key), "click%dPrintPage", static_cast<int>(i) + 1);
    GetValueInt(&clicks_[i].page, key);
    std::snprintf(key, sizeof(key), "click%d", static_cast<int>(i) + 1);
    clicks_[i].button = std::make_unique<CCommonButton>(setupList_, key, commonPicture_);
  }
}

void CCommonConfig::ReadSampleWindow() {
  const CCommonMessageWindow* window = game_->MessageWindow();
  // The sample window shows by default only when there is more than one window configuration to
  // choose from; windowPrintFlag can override this either way.
  windowPrint_ = window && window->configCount > 1 ? 1 : 0;
  GetValueInt(&windowPrint_, "windowPrintFlag");
  GetValueInt(&windowPage_, "windowPrintPage");
  GetValueInt(&windowX_, "windowPrintX");
  GetValueInt(&windowY_, "windowPrintY");
  int lines = 0;
  GetValueInt(&lines, "windowMessageNumber");
  char key[48];
  for (int i = 1; i <= std::clamp(lines, 0, kMaxControls); ++i) {
    const char* line = nullptr;
    std::snprintf(key, sizeof(key), "windowMessage%d", i);
    GetValueString(&line, key);
    // An entry is added even when the key is absent, so that windowMessage3 stays at index 2 after
    // a gap.
    sampleLines_.push_back(line);
  }
  SampleText& m = sampleText_;
  GetValueInt(&m.x, "messagePrintX");
  GetValueInt(&m.y, "messagePrintY");
  GetValueInt(&m.nextX, "messageNextX");
  GetValueInt(&m.nextY, "messageNextY");
  GetValueInt(&m.size, "messageFontSize");
  static const char* const kMessageColor[4] = {"messageColorR", "messageColorG", "messageColorB", "messageColorA"};
  static const char* const kNameColor[4] = {"nameColorR", "nameColorG", "nameColorB", "nameColorA"};
  for (int c = 0; c < 4; ++c) GetValueInt(&m.color[c], kMessageColor[c]);
  GetValueString(&sampleNameText_, "nameWindowMessage");
  SampleText& n = sampleName_;
  // The name starts from the finished message style and so inherits its size, colours and steps;
  // the place is not inherited but starts again at 0, 0. Reading the name keys before this copy
  // would lose them.
  n = m;
  n.x = n.y = 0;
  GetValueInt(&n.x, "namePrintX");
  GetValueInt(&n.y, "namePrintY");
  GetValueInt(&n.size, "nameFontSize");
  for (int c = 0; c < 4; ++c) GetValueInt(&n.color[c], kNameColor[c]);
}

void CCommonConfig::ReadInitialValues() {
  GetValueInt(&init_.windowPercent, "initWindowPercent");
  GetValueInt(&init_.windowNumber, "initWindowNumber");
  GetValueInt(&init_.totalVolume, "initTotalVolume");
  GetValueInt(&init_.skipMode, "initSkipMode");
  char key[64];
  // Only these six sliders have keys of this form; the speeds and the window percentage are read
  // under their own names outside the loop.
  for (int k : {kMusic, kSound, kVoice, kMovie, kSoundVoice, kTotal}) {
    // Index 4 is the first letter after "init", so initmusicVolume becomes initMusicVolume.
    std::snprintf(key, sizeof(key), "init%sVolume", kSliders[k].name);
    // The list spells the slider's name with a capital.
    key[4] = static_cast<char>(key[4] >= 'a' && key[4] <= 'z' ? key[4] - 'a' + 'A' : key[4]);
    GetValueInt(&init_.volume[k], key);
    std::snprintf(key, sizeof(key), "init%sVolumeSwitch", kSliders[k].name);
    key[4] = static_cast<char>(key[4] >= 'a' && key[4] <= 'z' ? key[4] - 'a' + 'A' : key[4]);
    GetValueInt(&init_.volumeSwitch[k], key);
  }
  GetValueInt(&init_.messageSpeed, "initMessageSpeed");
  GetValueInt(&init_.autoSpeed, "initAutoSpeed");
  GetValueInt(&init_.charaVoiceVolume, "initCharaVoiceVolume");
  GetValueInt(&init_.charaVoiceOff, "initCharaVoiceOff");
  GetValueInt(&init_.animeSwitch, "initAnimeSwitch");
}

// Tells the back script which page is shown, counted from 1. Nothing is set unless a back script
// is in use, the list asks for it and the variable was found.
void CCommonConfig::SetPageVariable() {
  if (backScriptFlag_ && pageNumberSet_ && pageVar_ >= 0) game_->SetVar(pageVar_, page_);
}

// --- entry ---------------------------------------------------------------------

void CCommonConfig::PreInit() {
  // Without the flag page_ is left as it was.
  if (mustStartPage1_) page_ = 1;
  SetPageVariable();
}

// Gives 0 both for a slider without a switch and for an index outside the table, so one test
// covers both.
int CCommonConfig::SwitchSetting(int slider) const {
  return slider >= 0 && slider < kSliderNames ? kSliders[slider].switchSetting : 0;
}

// Maps a slider step onto the range realMin to realMax: with 80 to 100 and 100 divisions, step 50
// gives 90. The result is held to 0 to 100 even when the list's bounds lie outside.
int CCommonConfig::RealVolume(int slider, int position) const {
  const Slider& s = sliders_[slider];
  const long long v = s.realMin + static_cast<long long>(s.realMax - s.realMin) * position / std::max(s.divisions, 1);
  return static_cast<int>(std::clamp<long long>(v, 0, 100));
}

// The way back from a volume to a step: 90 in the range 80 to 100 with 100 divisions gives 50.
// Both directions cut fractions, so a round trip need not return the same step: step 33 becomes
// volume 86, which comes back as step 30.
int CCommonConfig::PositionOfVolume(int slider, int volume) const {
  const Slider& s = sliders_[slider];
  // The bounds are sorted because std::clamp needs the lower one first. With equal bounds the
  // divisor below is held at 1 and the step is 0.
  const int lo = std::min(s.realMin, s.realMax), hi = std::max(s.realMin, s.realMax);
  const long long p = static_cast<long long>(std::clamp(volume, lo, hi) - s.realMin) * s.divisions /
                      std::max(s.realMax - s.realMin, 1);
  return static_cast<int>(std::clamp<long long>(p, 0, s.divisions));
}

void CCommonConfig::ReadStates() {
  for (int g = 0; g < kModeGroups; ++g)
    if (modeGroups_[g]) modeGroups_[g]->SetSelect(game_->GetSystemParam(kModeGroupSettings[g]) ? 1 : 0);
  for (int i = 0; i < sliderCount_; ++i) {
    Slider& s = sliders_[i];
    if (!s.exists) continue;
    int position = 0;
    switch (i) {
      case kMessageSpeed:
        position = game_->GetSystemParam(105);
        break;
      // The setting is a transparency and the slider shows its opposite: a stored 30 puts the
      // slider at 70.
      case kWindowPercent:
        // In 64 bits: the transparency comes from the system file as it is.
        position = static_cast<int>(std::clamp<int64_t>(100 - int64_t{game_->GetSystemParam(106)}, INT32_MIN, INT32_MAX));
        break;
      case kAutoSpeed:
        position = game_->GetSystemParam(107);
        break;
      // The total is taken as a slider position directly, unlike the volumes in the default case,
      // which go through PositionOfVolume.
      case kTotal:
        position = game_->GetSystemParam(108);
        break;
      default:
        position = PositionOfVolume(i, game_->GetSystemParam(kSliders[i].setting));
        break;
    }
    s.slider.value = std::clamp(position, 0, s.divisions);
    // The clamped value is never -1, so after this the previous value differs from the current one
    // at any position.
    s.slider.previousValue = -1;
    s.slider.dragging = 0;
  }
  if (autoContinue_) {
    autoContinue_->SetState(game_->GetSystemParam(210) ? 1 : 0);
    autoContinue_->Init();
  }
  // Bits 0 to 7 disable the first eight radio groups and bits 8 to 15 the first eight check
  // buttons: 0x0102 locks the second radio group and the first check button. Controls past the
  // eighth have no bit and stay enabled.
  const int lock = game_->ConfigLockMask();
  for (size_t i = 0; i < expRadios_.size(); ++i) {
    CCommonRadioButtonGroup* g = expRadios_[i].group.get();
    // Parameters from 300 on hold one choice per group. A stored choice beyond the last radio
    // selects the last: 5 in a group of three gives index 2.
    g->SetSelect(std::clamp(game_->GetSystemParam(300 + static_cast<int>(i)), 0, std::max(g->count - 1, 0)));
    const int on = i < 8 && (lock >> i & 1) ? 0 : 1;
    for (int r = 0; r < g->count; ++r) g->radios[r]->SetEnable(on);
  }
  for (size_t i = 0; i < expChecks_.size(); ++i) {
    CCommonCheckButton* c = expChecks_[i].button.get();
    c->SetState(game_->GetSystemParam(400 + static_cast<int>(i)) ? 1 : 0);
    c->SetEnable(i < 8 && (lock >> (8 + i) & 1) ? 0 : 1);
    c->Init();
  }
  for (int i = 0; i < sliderCount_; ++i)
    if (CCommonCheckButton* b = sliders_[i].switchButton.get()) {
      // A switch button is made only where the table has a switch setting, so the number here is
      // never 0.
      b->SetState(game_->GetSystemParam(SwitchSetting(i)) ? 1 : 0);
      b->Init();
    }
}

int CCommonConfig::Init() {
  game_->StopSeAndVoice();
  // Drops a request left from before, which ApplyPendingPage would otherwise carry out on the
  // fresh screen.
  pageRequested_ = 0;
  if (!backScriptFlag_) LoadBackground();
  SetPageVariable();
  if (pageMode_ == 1) page_ = std::clamp(page_, 1, pageCount_);
  ReadStates();
  EnterVoiceButtons();
  ShowPage();
  SetFullRedraw();
  return 0;
}

// Shared by Init and ApplyPendingPage. page_ counts from 1 while the page buttons and tabs count
// from 0, so page 3 is their index 2.
void CCommonConfig::ShowPage() {
  LoadPagePictures();
  back_->Init();
  if (pageButtons_) {
    pageButtons_->SetPage(page_ - 1);
    pageButtons_->Init();
  }
  if (tabs_) tabs_->SetSelect(page_ - 1);
}

void CCommonConfig::ApplyPendingPage() {
  if (!pageRequested_) return;
  // Cleared first, so one request causes one change.
  pageRequested_ = 0;
  // A step past either end stays on the first or last page: with 3 pages, a request for 4 shows
  // page 3.
  page_ = std::clamp(pendingPage_, 1, pageCount_);
  LoadBackground();
  ShowPage();
  if (backScriptFlag_) {
    // Set before the restart, so that the script starts again with the new page number in its
    // variable.
    SetPageVariable();
    if (changePageRestartScript_) game_->RestartBackScript();
  }
  SetFullRedraw();
}
