/*
 * Draws the story's message window, face, name, text, wait cursor, notice and mouse pointer
 * together over a background the caller has drawn. The constructor does the one-time work: it
 * reads the tool's keys and the game's lists, settles the positions and builds the parts. Step
 * then runs one frame in a fixed order, the window first and the pointer last, so that later parts
 * cover earlier ones. The cursor, the notice and the pointer share one layer store, which
 * therefore has to be built before them.
 */
#include "parts_story.h"

#include <algorithm>

#include "base/graphics/screen_buffer.h"
#include "base/input/mouse_status.h"
#include "base/lists/setup_list.h"
#include "base/text/my_font.h"
#include "base/text/text_drawer.h"
#include "parts/floating_layer_back.h"
#include "parts/window/common_message_window.h"
#include "parts/window/face_control.h"
#include "parts/window/game_mouse.h"
#include "parts/window/message_cursor.h"
#include "parts/window/notice.h"

// One of the four keys is enough, and a null list gives false. "partsCursorKind" or
// "partsFaceMode" alone does not make a story list.
bool IsStoryList(const CNameList* list) {
  return list && (list->SearchName("partsSpeaker") >= 0 || list->SearchName("partsText") >= 0 ||
                  list->SearchName("partsNotice") >= 0 || list->SearchName("partsMouseMode") >= 0);
}

PartsStory::PartsStory(CNameList* list) : faceList_(1000) {
  CSetupList s(list);
  // speaker_ and text_ are kept as plain pointers, so what holds the texts must outlive the calls
  // of Step.
  s.GetString(&speaker_, "partsSpeaker");
  s.GetString(&text_, "partsText");
  s.GetInt(&cursorKind_, "partsCursorKind");
  cursorKind_ = std::clamp(cursorKind_, 1, 4);
  s.GetInt(&notice_, "partsNotice");
  CSetupList message;
  message.Load("PrintMessage");
  message.GetInt(&nameX_, "nameX");
  message.GetInt(&nameY_, "nameY");
  message.GetInt(&printX_, "printX");
  message.GetInt(&printY_, "printY");
  message.GetInt(&fontSize_, "fontSize");
  fontSize_ = std::clamp(fontSize_, 1, CMyFont::kMaxSize);
  message.GetInt(&space_, "space");
  message.GetInt(&nameFontSize_, "nameFontSize");
  nameFontSize_ = std::clamp(nameFontSize_, 1, CMyFont::kMaxSize);
  message.GetInt(&nameSpace_, "nameSpace");
  int center = 1, lengthMax = 5;
  message.GetInt(&center, "nameCenterFlag");
  message.GetInt(&lengthMax, "nameLengthMax");
  CSetupList game;
  game.Load("game");
  int facePrintMode = 0;
  game.GetInt(&facePrintMode, "facePrintMode");

  store_ = std::make_unique<CFloatingLayerBack>();
  mouse_ = std::make_unique<CGameMouse>(store_.get());
  s.GetInt(&mouse_->specialMode, "partsMouseMode");
  mouse_->specialMode = std::clamp(mouse_->specialMode, 0, 2);
  cursor_ = std::make_unique<CMessageCursor>(store_.get());
  if (notice_ > 0) notices_ = std::make_unique<CNotice>(store_.get());
  window_ = std::make_unique<CCommonMessageWindow>();
  if (facePrintMode) {
    faceList_.LoadFile("spt\\facelist.xtx");
    face_ = std::make_unique<CFaceControl>(&faceList_);
    int mode = 0;
    s.GetInt(&mode, "partsFaceMode");
    if (mode) face_->SetForcedFace(mode << 16);
    const char* other = nullptr;
    if (s.GetString(&other, "partsOtherSpeaker")) face_->Print(other);
  }
  font_ = std::make_unique<CMyFont>();
  printer_ = std::make_unique<CTextDrawer>(font_.get());
  // The name centred in its places as the message screen centres it.
  const int pad = center && speaker_ ? std::max(0, lengthMax - printer_->GetPrintLength(speaker_)) : 0;
  // With lengthMax 5, a name of 3 characters, size 20 and spacing 1, pad is 2: a centre flag of 1
  // moves the name 21 pixels right, another nonzero flag the full 42.
  nameX_ += (nameFontSize_ + nameSpace_) * pad / (center == 1 ? 2 : 1);
  // Kinds 3 and 4 follow the end of the text, as the message screen puts it:
  // a character is the font size and the spacing wide.
  if (cursorKind_ >= 3) {
    const int length = text_ ? printer_->GetPrintLength(text_) : 0;
    cursor_->SetPosition(printX_ + (fontSize_ + space_) * length, printY_);
  }
}

// Defined here because the header only declares the parts' classes, and unique_ptr needs the whole
// type to delete them.
PartsStory::~PartsStory() = default;

int PartsStory::Step(const CMouseStatus& mouse) {
  // Queued on the first frame only; the key counts notices from 1, Add takes them from 0.
  if (frame_++ == 0 && notices_) notices_->Add(notice_ - 1);
  // The story screen: the window, the face, the name and the text.
  window_->Print(1, speaker_ ? 1 : 0);
  if (face_ && speaker_) face_->Print(speaker_);
  if (speaker_) {
    // The name and the text share one font, so each sets its size before it prints.
    font_->SetFontSize(nameFontSize_);
    printer_->PrintColor(nameX_, nameY_, speaker_, nameFontSize_, 255, 255, 255, nameSpace_, -1, -1);
  }
  if (text_) {
    font_->SetFontSize(fontSize_);
    printer_->PrintColor(printX_, printY_, text_, fontSize_, 255, 255, 255, space_, -1, -1);
  }
  // The floating stage, as the frame step draws it.
  const int sound = notices_ ? notices_->Calcu(1) : -1;
  cursor_->Calcu(1);
  cursor_->Print(cursorKind_ - 1, 1);
  // With the pointer off the screen its trail neither advances nor is drawn.
  if (mouse.x >= 0 && mouse.x < ScreenWidth && mouse.y >= 0 && mouse.y < ScreenHeight) {
    mouse_->Calcu(1);
    mouse_->Print(mouse.x, mouse.y, 0, 1);
  }
  return sound;
}
