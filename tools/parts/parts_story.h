// The message window family as the story shows it, for zav-parts. Each part
// reads its own list of the game ("messageWindow", "messageCursor", "face",
// "gameMouse", and "notice" when a notice is asked for); the name and the
// text stand at the places of the game's "PrintMessage" list ("nameX",
// "nameY", "printX", "printY", "fontSize", "space", and the name's
// "nameFontSize", "nameSpace", "nameCenterFlag", "nameLengthMax" with the
// message screen's defaults); the speaker's face is found by
// name through "spt\facelist.xtx" when the "game" list's "facePrintMode" is
// set. The tool's own keys of the list given:
//
//   "partsSpeaker"       the speaker's name (the name window shows with it)
//   "partsText"          the line of text
//   "partsOtherSpeaker"  a speaker drawn once before the first frame, so
//                        that two faces stand at their two positions
//   "partsFaceMode"      the position mode of the faces (0-3)
//   "partsCursorKind"    the wait cursor's kind, 1-4 (default 1); kinds 3
//                        and 4 follow the end of the text
//   "partsNotice"        a notice type (from 1) queued at the first frame
//   "partsMouseMode"     the pointer's trail in place of the game's
//                        "specialMode": 0 none, 1 fading copies, 2 sparks
//
// The game mouse cursor follows the pointer of the input list while it is
// on the screen, with its trail.
#pragma once

#include <memory>

#include "base/lists/name_list.h"

class CCommonMessageWindow;
class CFaceControl;
class CFloatingLayerBack;
class CGameMouse;
class CMessageCursor;
class CMouseStatus;
class CMyFont;
class CNotice;
class CTextDrawer;

class PartsStory {
 public:
  // Reads the tool's keys from the list given.
  explicit PartsStory(CNameList* list);
  ~PartsStory();

  // One frame over the background already drawn; the notice's sound (or -1).
  int Step(const CMouseStatus& mouse);

 private:
  const char* speaker_ = nullptr;
  const char* text_ = nullptr;
  int cursorKind_ = 1;
  int notice_ = 0;
  int nameX_ = 0, nameY_ = 0, printX_ = 0, printY_ = 0, fontSize_ = 24, space_ = 1;
  int nameFontSize_ = 20, nameSpace_ = 1;
  int frame_ = 0;
  CNameList faceList_;
  std::unique_ptr<CFloatingLayerBack> store_;
  std::unique_ptr<CCommonMessageWindow> window_;
  std::unique_ptr<CMessageCursor> cursor_;
  std::unique_ptr<CGameMouse> mouse_;
  std::unique_ptr<CNotice> notices_;
  std::unique_ptr<CFaceControl> face_;
  std::unique_ptr<CMyFont> font_;
  std::unique_ptr<CTextDrawer> printer_;
};

// 1 when the list asks for the story's parts.
bool IsStoryList(const CNameList* list);
