// The settings of the message screen, read once from its list
// "PrintMessage"; an absent key keeps its default.
#pragma once

#include <string>
#include <vector>

#include "modes/story/screen_filter_set.h"

class CCommonGeneral;

// The text places of one font-size type (type 0 is the base values).
struct MessageFontType {
  int fontSize = 24;
  int printX = 100, printY = 100;
  int nextX = 0, nextY = 30;
  int space = 1;
  int nameX = 100, nameY = 70;
  int nameSpace = 1;
};

struct PrintMessageSetup {
  static constexpr int kSpeeds = 5;

  std::vector<MessageFontType> fontTypes;  // at least one entry
  int lPrintX = 100, lPrintY = 100, lNextX = 0, lNextY = 30;
  int windowMessageNumber = 4;
  int fullMessageNumber = 15;
  int color[3] = {255, 255, 255};
  int shadeColor = 0;  // 0xRRGGBB
  int effectFontColor[4] = {255, 255, 255, 100};
  int nameFlag = 1;
  int nameCenterFlag = 1;
  int nameLengthMax = 5;
  int nameFontSize = 20;
  int nameColor[3] = {255, 255, 255};
  int nameShadeColor = 0;
  int nameColorChangeFlag = 1;
  std::string nameColorFileName = "spt\\namecol.xtx";
  int autoNameWindowFlag = 0;
  int namePicFlag = 0;
  std::string namePicFileName = "ta_namepic";
  int namePicSizeX = 64, namePicSizeY = 16, namePicDeltaX = 0, namePicDeltaY = 0;
  int drawWindowWithMessageFlag = 0;
  int drawOverrapOptionFlag = 1;
  int wheelDownIsClick = 0;
  int rightSkipOffIsClick = 0;
  int messageSpeed[kSpeeds] = {20, 40, 60, 120, 10000};
  int autoMessageSpeed[kSpeeds] = {20, 40, 60, 120, 10000};
  int voiceLastWait[kSpeeds] = {500, 500, 500, 500, 500};
  int noVoiceLastWait[kSpeeds] = {2000, 2000, 2000, 2000, 2000};
  int useAutoModeWait = 0;
  int voiceLastWaitAuto[kSpeeds] = {500, 500, 500, 500, 500};
  int noVoiceLastWaitAuto[kSpeeds] = {2000, 2000, 2000, 2000, 2000};
  int autoMessageVoiceLastWait = 500;
  int autoMessageLastWait = 2000;
  int autoMessageWaitVoiceFlag = 0;
  int noVoiceIsDefaultWait = 0;
  int backlogSound = -1;
  int cutinWindowBufferNumber = 4;
  std::string cutinFileName = "ta_cutinwindow";
  int cutinNamePrintFlag = 0;
  int autoAnimePrintFlag = 0, skipAnimePrintFlag = 0;
  int lPrintBGMode = 0;
  std::string lPrintBGFileName = "ta_fullMessageWindow";
  int lPrintBGX = 0, lPrintBGY = 0;
  ScreenFilterSet pageFilters;
};

// Reads the list of the mode (already loaded) into setup.
void ReadPrintMessageSetup(const CCommonGeneral& mode, PrintMessageSetup* setup);
