// The parts one settings list describes, run as a screen runs them, for
// zav-parts. Which part it is comes from the list's keys:
//
//   "basicButtonNumber"  a menu panel (its buttons' pictures from "sys\%s");
//                        "partsMenuMode" picks the mode (default 0)
//   "sliderSizeX"        a slider, its fields from the keys "sliderPrintX",
//                        "sliderPrintY", "sliderSizeX", "sliderSizeY",
//                        "sliderSteps", "sliderValue", "sliderValueMode",
//                        "sliderBarFilename", "sliderBarTrans",
//                        "sliderKnobFilename", "sliderKnobX", "sliderKnobY",
//                        "sliderKnobSizeX", "sliderKnobSizeY"
//   "upFilename"         a page pair ("up", "down") beside a back button
//                        ("back", when "backFilename" is there), with
//                        "partsPageCount" pages (default 3)
//   "buttonNumber"       a group of that many buttons "button1", "button2" ...
//   "partsSpeaker", "partsText", "partsNotice", "partsMouseMode"
//                        the message window family (parts_story.h)
//   "setNumber", "set1GraphType", "set1_1SizeX", "effectTime"
//                        status graphs (parts_status.h)
//   "statusNumber", "partyNumber", "printNumber"
//                        party plates (parts_status.h)
//   otherwise            one button named "button"
//
// The tool's own keys: "partsBackFilename" (a picture drawn as the
// background, e.g. bg\bg01) or "partsBackColorR", "partsBackColorG",
// "partsBackColorB"; for a menu panel an opening animation when
// "partsAnimeType" is given (the panel's type: bit 0 fades, type / 2 the
// kind), lasting "partsAnimeTime" frames (default 20) from the offset
// "partsAnimeX", "partsAnimeY"; the panel takes input once it is open.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/graphics/picture.h"
#include "base/input/input_status.h"
#include "base/input/mouse_status.h"
#include "base/input/my_key_status.h"
#include "host/host_input_list.h"

class CCommonBackButton;
class CCommonButton;
class CCommonButtonGroup;
class CCommonSlider;
class CCommonUpdownBack;
class CMenuButtonPanel;
class CMenuButtonSetup;
class CNameList;
class CPageUpDown;
class PartsStatus;
class PartsStory;

class PartsScene {
 public:
  explicit PartsScene(CNameList* list);
  ~PartsScene();

  const char* Describe() const;
  // Clears the triggers of the previous frame.
  void BeginFrame();
  void Apply(const HostInputEvent& e);
  // The parts' step and drawing; the code (or the slider's value).
  int Step();
  bool PrintsValues() const { return slider_ != nullptr; }

 private:
  int Int(const char* key, int fallback) const;
  CPicture* SysPicture(const char* name);
  void GivePicture(CCommonButton* b);
  void DrawBackground();

  CNameList* list_;
  CMouseStatus mouse_;
  CMyKeyStatus key_;
  CInputStatus input_{&mouse_, &key_};
  CPicture background_;
  bool haveBackground_ = false;
  std::map<std::string, std::unique_ptr<CPicture>> pictures_;

  std::unique_ptr<CMenuButtonSetup> menuSetup_;
  std::unique_ptr<CMenuButtonPanel> menu_;
  std::unique_ptr<CCommonSlider> slider_;
  std::unique_ptr<CPageUpDown> pages_;
  std::unique_ptr<CCommonBackButton> back_;
  std::unique_ptr<CCommonUpdownBack> joined_;
  std::unique_ptr<CCommonButtonGroup> group_;
  std::unique_ptr<CCommonButton> button_;
  std::unique_ptr<PartsStory> story_;
  std::unique_ptr<PartsStatus> status_;
  int animeType_ = -1, animeTime_ = 20, animeX_ = 0, animeY_ = 0;
  int frame_ = 0;
  int heldKey_[256] = {};
};
