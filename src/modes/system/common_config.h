// The configuration screen (mode 12): sliders, switches, radio groups,
// check buttons and click buttons over one or more pages that change the
// numbered system settings through the game object, which applies each at
// once; per-character voice buttons and volumes, sample sounds while a
// slider moves, and the reset to the game's initial values. It returns to
// its opener (the title, the system menu or the story).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/common_general.h"
#include "core/screen_services.h"
#include "parts/buttons/common_slider.h"

class CCommonBackButton;
class CCommonButton;
class CCommonCheckButton;
class CCommonRadioButtonGroup;
class CNameList;
class CPageUpDown;
class CPicture;

class CCommonConfig : public CCommonGeneral, public CScreenModeButtons {
 public:
  static constexpr int kMode = 12;
  static constexpr int kSliderNames = 9;
  static constexpr int kModeGroups = 3;
  enum SliderIndex {
    kMessageSpeed = 0, kMusic = 1, kSound = 2, kVoice = 3, kMovie = 4, kSoundVoice = 5, kWindowPercent = 6,
    kAutoSpeed = 7, kTotal = 8
  };
  enum ModeGroup { kScreenGroup = 0, kSkipGroup = 1, kAutoGroup = 2 };

  struct Slider {
    int exists = 0;
    int page = 1;
    int divisions = 100;
    int realMin = 80, realMax = 100;
    CCommonSlider slider;
    // Sliders with a switch setting: a two-look button, look 2 while on.
    std::unique_ptr<CCommonCheckButton> switchButton;
  };

  explicit CCommonConfig(CGameCallBack* game);
  ~CCommonConfig() override;

  int Calcu() override;
  int Print() override;
  int Init() override;
  void PreInit() override;
  void PrintForEnterScreen() override;

  // The number (from 1) of the first voice button whose character list
  // holds character; the character itself when no button does.
  int GetVoiceButtonNumber(int character) const;
  // The "screen" group follows setting 4 (after a window or full-screen
  // switch while this screen is current).
  void UpdateScreenModeButtons() override;

  // --- what the tests read -------------------------------------------------
  int Page() const { return page_; }
  int PageCount() const { return pageCount_; }
  int PageMode() const { return pageMode_; }
  int SliderCount() const { return sliderCount_; }
  const Slider& SliderAt(int i) const { return sliders_[i]; }
  Slider& SliderAt(int i) { return sliders_[i]; }
  CCommonRadioButtonGroup* ModeGroupAt(int g) const { return modeGroups_[g].get(); }
  CCommonCheckButton* AutoContinue() const { return autoContinue_.get(); }
  int ExpRadioCount() const { return static_cast<int>(expRadios_.size()); }
  CCommonRadioButtonGroup* ExpRadio(int i) const { return expRadios_[static_cast<size_t>(i)].group.get(); }
  int ExpCheckCount() const { return static_cast<int>(expChecks_.size()); }
  CCommonCheckButton* ExpCheck(int i) const { return expChecks_[static_cast<size_t>(i)].button.get(); }
  int ClickCount() const { return static_cast<int>(clicks_.size()); }
  CCommonButton* Click(int i) const { return clicks_[static_cast<size_t>(i)].button.get(); }
  CCommonBackButton* Back() const { return back_.get(); }
  int VoiceButtonCount() const { return static_cast<int>(voices_.size()); }
  CCommonCheckButton* VoiceButton(int i) const { return voices_[static_cast<size_t>(i)].button.get(); }
  CCommonSlider* CharaSlider(int i) const { return voices_[static_cast<size_t>(i)].slider.get(); }
  int CharaVolumeMin() const { return charaMin_; }
  int CharaVolumeMax() const { return charaMax_; }
  // The entry of "qoz\configSe.xtx" a slider's sample plays at a position,
  // or -1 for none.
  int SampleEntry(int slider, int position) const;
  // The slider's real volume at a position, and the position of a volume.
  int RealVolume(int slider, int position) const;
  int PositionOfVolume(int slider, int volume) const;
  // Click button 1: every initial value of the list that is 0 or more.
  void ResetToInitialValues();

 private:
  struct ExpRadioEntry {
    int page = 1;
    std::unique_ptr<CCommonRadioButtonGroup> group;
  };
  struct ExpCheckEntry {
    int page = 1;
    std::unique_ptr<CCommonCheckButton> button;
  };
  struct ClickEntry {
    int page = 1;
    std::unique_ptr<CCommonButton> button;
  };
  struct VoiceEntry {
    std::unique_ptr<CCommonCheckButton> button;
    std::unique_ptr<CCommonSlider> slider;
    std::vector<int> characters;  // from 1
    int nameVar = -1;
    int hidden = 0;
    // The sounds of each look (0 voice off, 1 on): click, refused, enter,
    // exit; the button's own and the ones a variable switches to.
    int changeVar = -1;
    int ownSounds[2][4] = {};
    int changeSounds[2][4] = {};
  };

  // Construction (common_config.cpp).
  void ReadPages();
  void ReadSliders();
  void ReadControls();
  void ReadSampleWindow();
  void ReadVoiceButtons();  // common_config_voice.cpp
  void ReadSamples();
  void ReadInitialValues();
  // Entry and page changes.
  void ReadStates();
  void LoadPagePictures();
  // The page's pictures, the back button and the page buttons and tabs on
  // the current page.
  void ShowPage();
  void AssignPictures();
  void LoadBackground();
  void ApplyPendingPage();
  void SetPageVariable();
  // The step (common_config_step.cpp).
  int StepNavigation(int* leave);
  void StepModeGroups();
  void StepChecksAndClicks();
  void StepSliders();
  void StepSwitches();
  void StepSampleWindow();
  void StepVoices();  // common_config_voice.cpp
  void PlaySample(int slider, int position);
  void ReloadVoiceButton(int i);
  void EnterVoiceButtons();
  void PrintSampleWindow();
  int SwitchSetting(int slider) const;
  bool Held() const;

  int pageCount_ = 1;
  int page_ = 1;
  int pendingPage_ = 0;
  int pageRequested_ = 0;
  int pageMode_ = 0;
  int mustStartPage1_ = 0;
  int pageNumberSet_ = 0;
  int pageVar_ = -1;
  int changePageRestartScript_ = 0;
  std::vector<const char*> backgrounds_;  // per page, from 1

  Slider sliders_[kSliderNames];
  int sliderCount_ = 6;
  std::unique_ptr<CCommonRadioButtonGroup> modeGroups_[kModeGroups];
  int modeGroupPage_[kModeGroups] = {1, 1, 1};
  std::unique_ptr<CCommonCheckButton> autoContinue_;
  int autoContinuePage_ = 1;
  std::vector<ExpRadioEntry> expRadios_;
  std::vector<ExpCheckEntry> expChecks_;
  std::vector<ClickEntry> clicks_;
  std::unique_ptr<CCommonBackButton> back_;
  std::unique_ptr<CPageUpDown> pageButtons_;
  std::unique_ptr<CCommonRadioButtonGroup> tabs_;

  // The sample window.
  int windowPrint_ = 0;
  int windowPage_ = 1;
  int windowX_ = 0, windowY_ = 0;
  struct SampleText {
    int x = 0, y = 0, nextX = 0, nextY = 20, size = 24;
    int color[4] = {255, 255, 255, 255};
  };
  std::vector<const char*> sampleLines_;
  SampleText sampleText_, sampleName_;
  const char* sampleNameText_ = nullptr;

  // Voice buttons, samples and initial values.
  std::vector<VoiceEntry> voices_;
  int voicePage_ = 1;
  int voiceAppearFlag_ = 0;
  int voiceCustom_ = 0;
  int voiceNameChange_ = 0;
  int voiceVoiceChange_ = 0;
  int charaVolume_ = 0;
  int charaMin_ = -15, charaMax_ = 15;
  CPicture* charaBar_ = nullptr;
  int extSe_ = 0;
  std::unique_ptr<CNameList> seList_;
  int seNumber_[kSliderNames] = {};
  int seSteps_[kSliderNames] = {};
  int seIsVoice_[kSliderNames] = {};
  int voiceSameBuffer_ = 0;
  struct InitialValues {
    int windowPercent = -1, windowNumber = -1, totalVolume = -1, skipMode = -1;
    int volume[kSliderNames] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    int volumeSwitch[kSliderNames] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    int messageSpeed = -1, autoSpeed = -1, charaVoiceVolume = -1, charaVoiceOff = -1, animeSwitch = -1;
  } init_;

  // What the page draws, in drawing order (common_config_look.cpp): a
  // button's current look, a slider, or the sample window, with the
  // rectangle it covers and the numbers that say what it shows.
  struct DrawnPart {
    enum Kind { kButton, kSlider, kSampleWindow };
    Kind kind = kButton;
    CCommonButton* button = nullptr;
    CCommonSlider* slider = nullptr;
    int disabled = 0;
    int64_t x = 0, y = 0, w = 0, h = 0;
    // It draws its whole rectangle from the background first, so it can be
    // drawn again alone.
    bool alone = false;
    bool changed = false;
    std::vector<int64_t> look;
  };
  DrawnPart& AddPart(DrawnPart::Kind kind);
  void AddButtonPart(CCommonButton* button);
  void AddSliderPart(CCommonSlider* slider, int disabled);
  void AddSampleWindowPart();
  // The page's parts and background as they would be drawn now.
  void CollectLooks();
  // Whether the page must be drawn whole: its background or its list of
  // parts changed, or a part that changed cannot be drawn alone in its
  // place without touching another.
  bool MustDrawWhole();
  void DrawPart(DrawnPart& part);
  std::vector<DrawnPart> parts_, drawnParts_;
  size_t partCount_ = 0, drawnPartCount_ = 0;
  std::vector<int64_t> pageLook_, drawnPageLook_;

  // Control pictures: the tab buttons first, then per page from the next
  // number on (only one page shows at a time, so pages share numbers).
  std::vector<int> pictureCounters_;
  int firstPagePicture_ = 3;
  CPicture* NextPicture(int page);
  void GivePictures(CCommonButton* button, int page);
  void GivePictures(CCommonRadioButtonGroup* group, int page);
  void GivePictures(CCommonCheckButton* button, int page);
  bool OnPage(int page) const { return page == page_; }
};
