/*
 * Keeps the story's past lines in a ring and shows them a page at a time. Writers put a line at
 * write_ and move it on, while the screen reads from first_, the slot of the page's top row;
 * count_ tells how far back lines are kept. Init places the page at the newest lines, Calcu moves
 * first_ or leaves, and Print draws from the same state. A row number becomes a slot by adding
 * first_ and masking with 255.
 */
#include "modes/story/common_back_log.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/graphics/all_graphics.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/graphics/screen_filters.h"
#include "base/input/mouse_status.h"
#include "base/text/my_font.h"
#include "base/text/text_drawer.h"
#include "core/game_call_back.h"
#include "host/host_text.h"
#include "modes/story/text_slot.h"

namespace {

constexpr int kKeyPageDown = 26, kKeyPageUp = 27, kKeyLeft = 28, kKeyRight = 29;
// A separator of "―" characters fits its 256-byte slot.
constexpr int kMaxSeparatorLength = 127;

}  // namespace

CCommonBackLog::CCommonBackLog(CGameCallBack* game) : CCommonGeneral(game) {
  modeNumber_ = 7;
  g_currentModeNumber = 7;
  LoadSetup("BackLog", 512);
  ReadEnterExitSetup();
  ReadMustAllPrintFlag();
  ReadSetup();
  // Comes last because it writes the first message and the bar line, which ReadSetup has just
  // prepared.
  ClearLog();
}

CCommonBackLog::~CCommonBackLog() = default;

// Many defaults are worked out from values read earlier, such as sizes from fontSize_ and arrow
// places from printY_ and nextY_, so the order of the reads matters.
void CCommonBackLog::ReadSetup() {
  auto num = [&](const char* key, int* v) { GetValueInt(v, key); };
  auto text = [&](const char* key, std::string* v) {
    const char* s = nullptr;
    if (GetValueString(&s, key) && s) *v = s;
  };
  num("bgMode", &bgMode_);
  // Overrides whatever the list gave for bgMode.
  if (backScriptFlag_) bgMode_ = 3;
  num("backColorR", &backColor_[0]);
  num("backColorG", &backColor_[1]);
  num("backColorB", &backColor_[2]);
  text("backlogBGFileName", &bgFileName_);
  num("backDeltaR", &filters_.delta[0]);
  // Each channel starts from the one before it: a list with only backDeltaR = 40 gives 40, 40, 40.
  // The multipliers below work the same way.
  filters_.delta[1] = filters_.delta[0];
  num("backDeltaG", &filters_.delta[1]);
  filters_.delta[2] = filters_.delta[1];
  num("backDeltaB", &filters_.delta[2]);
  num("backMultiR", &filters_.multi[0]);
  filters_.multi[1] = filters_.multi[0];
  num("backMultiG", &filters_.multi[1]);
  filters_.multi[2] = filters_.multi[1];
  num("backMultiB", &filters_.multi[2]);
  num("backScreenEffectNega", &filters_.nega);
  num("backScreenEffectGrey", &filters_.grey);
  filters_.SetAllRects({0, 0, ScreenWidth, ScreenHeight});
  num("returnSoundNumber", &returnSound_);
  num("fontSize", &fontSize_);
  fontSize_ = std::clamp(fontSize_, 1, 72);
  num("printLines", &printLines_);
  // A page is never longer than the number of lines kept, so a full page cannot run past the
  // oldest one.
  printLines_ = std::clamp(printLines_, 1, kKept);
  num("printX", &printX_);
  num("printY", &printY_);
  nextY_ = fontSize_;
  num("nextY", &nextY_);
  // Places and sizes hold any int in the list: held far off any screen, so
  // that the defaults worked out from them and the row sums stay defined.
  auto hold = [](int* v) { *v = std::clamp(*v, -(1 << 28), 1 << 28); };
  hold(&printX_);
  hold(&printY_);
  hold(&nextY_);
  up_.x = down_.x = ScreenWidth / 2 - fontSize_ / 2;
  num("upArrowPrintX", &up_.x);
  // The up arrow takes the step above the first row, which RowY puts three steps below printY_.
  // With printY_ 32, nextY_ 24 and 15 lines, the arrow is at 80, the rows run from 104 to 440 and
  // the down arrow is at 464. The products are formed in 64 bits because a held nextY_ times the
  // line count can exceed an int.
  up_.y = static_cast<int>(std::clamp<int64_t>(printY_ + 2 * int64_t{nextY_}, INT32_MIN, INT32_MAX));
  num("upArrowPrintY", &up_.y);
  num("downArrowPrintX", &down_.x);
  down_.y = static_cast<int>(std::clamp<int64_t>(printY_ + (printLines_ + 3) * int64_t{nextY_}, INT32_MIN, INT32_MAX));
  num("downArrowPrintY", &down_.y);
  arrowW_ = arrowH_ = fontSize_;
  num("updownArrowSizeX", &arrowW_);
  num("updownArrowSizeY", &arrowH_);
  num("titlePrintFlag", &titlePrint_);
  // Centres a title six characters wide at the font size.
  titleX_ = ScreenWidth / 2 - 3 * fontSize_;
  titleY_ = printY_;
  num("titlePrintX", &titleX_);
  num("titlePrintY", &titleY_);
  titleMessage_ = SjisLiteral("#橙回想・・・・");
  text("titleMessage", &titleMessage_);
  num("titlePicPrintFlag", &titlePicFlag_);
  text("titlePicFileName", &titlePicName_);
  num("titlePicPrintX", &titlePicX_);
  num("titlePicPrintY", &titlePicY_);
  num("titlePicUpperFlag", &titlePicUpper_);
  num("updownArrowPicFlag", &arrowPicFlag_);
  text("filenameUpdownArrow", &arrowPicName_);
  num("updownArrowAnimeFlag", &arrowAnimeFlag_);
  text("upArrowFileName", &upPicName_);
  text("downArrowFileName", &downPicName_);
  // The arrows' and the voice mark's animations start from the same
  // defaults: two patterns of type 5 at speed 10.
  auto anime = [&](CAnimeCounter* a, const char* pattern, const char* type, const char* speed) {
    a->pattern = 2;
    a->type = 5;
    a->speed = 10;
    num(pattern, &a->pattern);
    num(type, &a->type);
    num(speed, &a->speed);
  };
  anime(&arrowAnime_, "updownArrowAnimePattern", "updownArrowAnimeType", "updownArrowANimeSpeed");
  upMessage_ = SjisLiteral("#水▲");
  downMessage_ = SjisLiteral("#水▼");
  text("upArrowMessage", &upMessage_);
  text("downArrowMessage", &downMessage_);
  num("voicePicFlag", &voicePicFlag_);
  text("filenameVoice", &voicePicName_);
  num("voicePicAnimeFlag", &voiceAnimeFlag_);
  anime(&voiceAnime_, "voicePicAnimePattern", "voicePicAnimeType", "voicePicAnimeSpeed");
  voiceMessage_ = SjisLiteral("♪");
  text("voiceMessage", &voiceMessage_);
  voiceX_ = -fontSize_;
  voiceW_ = voiceH_ = fontSize_;
  num("voicePrintX", &voiceX_);
  num("voicePrintY", &voiceY_);
  num("voiceSizeX", &voiceW_);
  num("voiceSizeY", &voiceH_);
  // These were read or derived after the first hold. InBox adds at most three held values, 3 *
  // 2^28, which still fits an int.
  for (int* v : {&up_.x, &up_.y, &down_.x, &down_.y, &arrowW_, &arrowH_, &titleX_,
                 &titleY_, &titlePicX_, &titlePicY_, &voiceX_, &voiceY_, &voiceW_, &voiceH_})
    hold(v);
  barMessage_ = SjisLiteral("―――――――――――――――――――――――");
  text("barMessage", &barMessage_);

  // The first message: its parts joined in order, an absent part repeating
  // the one before it.
  const std::string builtin = SjisLiteral("#赤#猫#白　過去、それは単なる通過点の集まり・・・　#赤#猫");
  int parts = 0;
  num("firstMessageNumber", &parts);
  if (parts <= 0) {
    firstMessage_ = builtin;
  } else {
    // Declared outside the loop so that an absent key leaves the previous part in place to be
    // added again; before the first part that is the built-in text.
    std::string part = builtin;
    firstMessage_.clear();
    for (int i = 1; i <= std::min(parts, 512); ++i) {
      char key[40];
      std::snprintf(key, sizeof(key), "firstMessage%d", i);
      text(key, &part);
      firstMessage_ += part;
      // Further parts would be lost in the 511-byte cut below anyway.
      if (firstMessage_.size() >= 511) break;
    }
    char cut[512];
    CopyTextSlot(cut, sizeof(cut), firstMessage_.c_str(), 511);
    firstMessage_ = cut;
  }

  int separators = 0, length = 32;
  num("addSeparator", &separators);
  num("separatorLength", &length);
  num("separatorColorR", &separatorColor_[0]);
  num("separatorColorG", &separatorColor_[1]);
  num("separatorColorB", &separatorColor_[2]);
  // Only the upper end is limited: a zero or negative length gives an empty separator line, which
  // still takes a row.
  length = std::min(length, kMaxSeparatorLength);
  const std::string dash = SjisLiteral("―");
  for (int i = 1; i <= std::clamp(separators, 0, kSlots); ++i) {
    char key[40];
    std::snprintf(key, sizeof(key), "separatorType%d", i);
    int type = 0;
    num(key, &type);
    std::string line;
    if (type < 0) {
      line = SjisLiteral("＊");
    } else if (type == 0) {
      line = SjisLiteral("　");
    } else {
      for (int k = 0; k < length; ++k) line += dash;
    }
    separators_.push_back(line);
  }
}

// --- the history ------------------------------------------------------------------------------

void CCommonBackLog::AddLine(const char* text, int red, int green, int blue) {
  // Null leaves the ring untouched, and a voice set for the coming line waits for the next one.
  if (!text) return;
  CopyTextSlot(lines_[write_], kLineBytes, text, kLineBytes - 2);
  // Packs the colour as 0xRRGGBB, so 255, 128, 0 becomes 0xFF8000. The masks keep an oversized
  // channel out of its neighbour.
  colors_[write_] = static_cast<uint32_t>(red & 0xFF) << 16 | static_cast<uint32_t>(green & 0xFF) << 8 |
                    static_cast<uint32_t>(blue & 0xFF);
  // Old voices ahead of the writer go before their slots are reused.
  for (int i = 0; i < printLines_; ++i) std::memset(voices_[(write_ + 4 + i) & 255], 0, kVoiceBytes);
  // The mask wraps slot 255 to 0 and relies on kSlots being 256.
  write_ = (write_ + 1) & 255;
  // The count stops at 226 while write_ goes on, so each further line pushes the oldest out of
  // reach. That leaves 30 slots from write_ on without a reachable line; with a 15-line page the
  // voices cleared above lie among them.
  count_ = std::min(count_ + 1, kKept);
}

// Has to be called before the AddLine it belongs to: the name goes into slot write_, which that
// call fills with text. AddLine clears voices only from four slots further on, so the name
// survives.
void CCommonBackLog::SetLineVoice(const char* name) {
  std::memset(voices_[write_], 0, kVoiceBytes);
  if (!name) return;
  CopyTextSlot(voices_[write_], kVoiceBytes, name, kVoiceBytes - 2);
  for (int i = 1; i < printLines_; ++i) std::memset(voices_[(write_ + i) & 255], 0, kVoiceBytes);
}

void CCommonBackLog::ClearLog() {
  // The old texts stay in lines_; with count_ at 0 none of them can be reached. After the two
  // AddLine calls count_ and write_ are both 2.
  count_ = write_ = first_ = 0;
  std::memset(voices_, 0, sizeof(voices_));
  AddLine(firstMessage_.c_str(), 255, 255, 255);
  AddLine(barMessage_.c_str(), 255, 255, 255);
}

void CCommonBackLog::RecolorLine(int n, int red, int green, int blue) {
  // n = 1 is the line added last. The second modulo brings a negative remainder back into range:
  // write_ 3 and n 5 give -2, then 254.
  const int slot = ((write_ - n) % kSlots + kSlots) % kSlots;
  colors_[slot] = static_cast<uint32_t>(red & 0xFF) << 16 | static_cast<uint32_t>(green & 0xFF) << 8 |
                  static_cast<uint32_t>(blue & 0xFF);
}

void CCommonBackLog::AddSeparators() {
  for (const std::string& s : separators_) AddLine(s.c_str(), separatorColor_[0], separatorColor_[1], separatorColor_[2]);
}

// --- the screen -------------------------------------------------------------------------------

bool CCommonBackLog::CanScrollOlder() const {
  // The oldest line sits at write_ - count_, so the page is at the top when first_ + count_ meets
  // write_. With 100 lines and write_ 100, first_ 85 can still move and first_ 0 cannot.
  return printLines_ < count_ && ((first_ + count_) & 255) != write_;
}

bool CCommonBackLog::CanScrollNewer() const {
  // The slot after the page's last row equals write_ once the newest line is on show.
  return printLines_ < count_ && ((first_ + printLines_) & 255) != write_;
}

void CCommonBackLog::Scroll(int n, int step) {
  for (int i = 0; i < n; ++i) {
    // Tested before every single step, so a jump of 10 with three lines left moves three and stops
    // at the edge.
    if (step < 0 ? !CanScrollOlder() : !CanScrollNewer()) break;
    // Adding 255 under the mask is one step back, and slot 0 goes to 255.
    first_ = (first_ + (step < 0 ? 255 : 1)) & 255;
    SetFullRedraw();
  }
}

int CCommonBackLog::Init() {
  game_->StopSeAndVoice();
  const int n = std::min(printLines_, count_);
  // Opens with the newest line in the last row. The mask wraps below zero: write_ 5 with 15 rows
  // gives 246.
  first_ = count_ ? ((write_ - n) & 255) : 0;
  // The first two Calcu calls only count this down, so input in those frames neither scrolls nor
  // closes the log.
  inputDelay_ = 2;
  voiceRow_ = -1;
  up_.pressed = down_.pressed = false;
  arrowAnime_.Init();
  voiceAnime_.Init();
  auto load = [](std::unique_ptr<CPicture>& p, const std::string& name) {
    if (!p) p = std::make_unique<CPicture>();
    p->LoadDWQ(("sys\\" + name).c_str(), 0);
  };
  if (bgMode_ == 1 && commonPicture_) commonPicture_->LoadDWQ(("sys\\" + bgFileName_).c_str(), 0);
  if (bgMode_ == 2) {
    // Mode 2 uses the story's own picture as background. The order matters: the floating parts go
    // first, the effects are drawn, the filters change the result, and only then is the screen
    // taken.
    game_->EraseFloatingParts();
    SetFullRedraw();
    game_->EffectPrint(0);
    game_->EffectPrint(1);
    filters_.Apply();
    if (commonPicture_) commonPicture_->GetScreen();
  }
  if (titlePicFlag_) load(titlePic_, titlePicName_);
  if (arrowPicFlag_) {
    if (arrowAnimeFlag_) {
      load(upPic_, upPicName_);
      load(downPic_, downPicName_);
    } else {
      load(arrowPic_, arrowPicName_);
    }
  }
  if (voicePicFlag_ && !voicePicName_.empty()) load(voicePic_, voicePicName_);
  return -1;
}

bool CCommonBackLog::InBox(int px, int py, int x, int y, int w, int h) const {
  // The right and bottom edges are outside: x 10 with width 24 covers 10 to 33. A zero or negative
  // size is never hit.
  return px >= x && px < x + w && py >= y && py < y + h;
}

// Gives a row of the page, not a slot, and skips rows without a voice. Where marks overlap, the
// upper row wins.
int CCommonBackLog::VoiceRowAt(int x, int y) const {
  const int rows = std::min(printLines_, count_);
  for (int i = 0; i < rows; ++i) {
    if (voices_[(first_ + i) & 255][0] == '\0') continue;
    if (InBox(x, y, printX_ + voiceX_, RowY(i) + voiceY_, voiceW_, voiceH_)) return i;
  }
  return -1;
}

int CCommonBackLog::Return() {
  game_->StopSeAndVoice();
  // The setting counts from 1: 3 plays sound 2, and 0 or less plays none.
  if (returnSound_ > 0) game_->PlaySystemSe(returnSound_ - 1, 0);
  // Opened without an opener, the backlog goes back to the story.
  return ChangeMode(param_ >= 1 && param_ <= 99 ? param_ : 10);
}

// Handles one kind of input per call in a fixed order: wheel, keys, right button, then pointer and
// left button. An earlier one returns at once, so voiceRow_ and the pressed flags keep their last
// values in that frame.
int CCommonBackLog::Calcu() {
  if (inputDelay_ > 0) {
    --inputDelay_;
    return -1;
  }
  const CMouseStatus* mouse = game_->GetMouseStatus();
  const int wheel = mouse ? mouse->wheel : 0;
  if (wheel > 0) {
    Scroll(2, -1);
    return -1;
  }
  auto newer = [&](int n) {
    // Leaves only when the newest line was already on show before this input; a jump that reaches
    // the end just stops there, and the next one closes the log.
    if (!CanScrollNewer()) return Return();
    Scroll(n, +1);
    return -1;
  };
  if (wheel < 0) return newer(2);
  if (game_->CheckKeyTrig(kKeyRight)) return newer(5);
  if (game_->CheckKeyTrig(kKeyLeft)) {
    Scroll(5, -1);
    return -1;
  }
  if (game_->CheckKeyTrig(kKeyPageDown)) return newer(10);
  if (game_->CheckKeyTrig(kKeyPageUp)) {
    Scroll(10, -1);
    return -1;
  }
  if (mouse && mouse->trig[kMouseRight]) return Return();
  voiceRow_ = mouse ? VoiceRowAt(mouse->x, mouse->y) : -1;
  up_.pressed = down_.pressed = false;
  if (mouse && mouse->trig[kMouseLeft]) {
    if (InBox(mouse->x, mouse->y, up_.x, up_.y, arrowW_, arrowH_)) {
      up_.pressed = true;
      Scroll(1, -1);
    } else if (InBox(mouse->x, mouse->y, down_.x, down_.y, arrowW_, arrowH_)) {
      down_.pressed = true;
      // Calls Scroll directly, so unlike the wheel and the keys the down arrow never closes the
      // log.
      Scroll(1, +1);
    } else if (voiceRow_ >= 0) {
      // voiceRow_ was found with the present first_, and no scroll has happened since on this
      // path, so the sum still names the slot under the pointer.
      game_->ReplayVoice(voices_[(first_ + voiceRow_) & 255]);
    }
  }
  return -1;
}

void CCommonBackLog::ExitDone() { game_->RestoreState(); }

// --- drawing ----------------------------------------------------------------------------------

void CCommonBackLog::PrintText(int x, int y, const char* text, uint32_t color) {
  CTextDrawer* printer = game_->GetTextDrawer();
  CMyFont* font = game_->GetFont();
  if (!printer || !font || !text || !text[0]) return;
  font->SetFontSize(fontSize_);
  // Undoes AddLine's packing; the shift binds before the mask.
  printer->PrintColor(x, y, text, fontSize_, color >> 16 & 255, color >> 8 & 255, color & 255, 1, nextY_, -1);
}

// Draws in one of three ways: as text, from the arrow's own animated picture, or from one picture
// shared by both. The cell, 0 for up and 1 for down, matters for the text and the shared picture;
// the animated way relies on the picture passed as own.
void CCommonBackLog::PrintArrow(const Arrow& a, CPicture* own, int cell) {
  if (!arrowPicFlag_) {
    PrintText(a.x, a.y, cell ? downMessage_.c_str() : upMessage_.c_str(), 0xFFFFFF);
    return;
  }
  if (arrowAnimeFlag_) {
    if (!own || !own->loaded) return;
    const int column = a.pressed ? 1 : 0;
    // The animated picture has its pressed state in the second column and its patterns in rows:
    // pressed, pattern 1 and size 24 read from 24, 24.
    const int sx = column * arrowW_;
    const int sy = arrowAnime_.shown * arrowH_;
    if (arrowAnime_.type >= 5 && arrowAnime_.percent < 100) {
      own->ChangeTransLucentBlt(a.x, a.y, sx, sy, arrowW_, arrowH_, arrowAnime_.percent, 100 - arrowAnime_.percent,
                                own, sx, arrowAnime_.next * arrowH_);
    } else {
      own->Blt(a.x, a.y, sx, sy, arrowW_, arrowH_, 1);
    }
    return;
  }
  if (arrowPic_ && arrowPic_->loaded) arrowPic_->Blt(a.x, a.y, cell * arrowW_, 0, arrowW_, arrowH_, 1);
}

void CCommonBackLog::PrintVoiceMark(int row, bool hover) {
  const int x = printX_ + voiceX_, y = RowY(row) + voiceY_;
  if (!voicePicFlag_) {
    PrintText(x, y, voiceMessage_.c_str(), 0xFFFFFF);
    return;
  }
  if (!voicePic_ || !voicePic_->loaded) return;
  // The hover column is used only with the animation on; a still mark stays at the top left cell.
  const int column = voiceAnimeFlag_ && hover ? 1 : 0;
  const int sx = column * voiceW_;
  const int frame = voiceAnimeFlag_ ? voiceAnime_.shown : 0;
  // The icon's blend runs the other way from the arrows': the next picture
  // shows first.
  if (voiceAnimeFlag_ && voiceAnime_.type >= 5 && voiceAnime_.percent < 100) {
    // At percent 30 the two weights are 70 and 30, where PrintArrow passes 30 and 70.
    voicePic_->ChangeTransLucentBlt(x, y, sx, frame * voiceH_, voiceW_, voiceH_, 100 - voiceAnime_.percent,
                                    voiceAnime_.percent, voicePic_.get(), sx, voiceAnime_.next * voiceH_);
  } else {
    voicePic_->Blt(x, y, sx, frame * voiceH_, voiceW_, voiceH_, 1);
  }
}

int CCommonBackLog::Print() {
  SetFullRedraw();
  // The animations advance once per Print call, so their pace follows the drawn frames.
  if (arrowAnimeFlag_) arrowAnime_.Step(1);
  if (voiceAnimeFlag_) voiceAnime_.Step(1);
  if (bgMode_ == 0) {
    if (g_pFillScreen) g_pFillScreen->Apply(backColor_[0], backColor_[1], backColor_[2]);
    AddDirtyRect(0, 0, ScreenWidth, ScreenHeight);
  } else {
    PrintBackground();
  }
  auto titlePicture = [&](int upper) {
    // The flag picks one of three depths: 0 under all text, 2 over the lines but under the arrows,
    // 1 over everything. Any other value draws no title picture.
    if (titlePicFlag_ && titlePicUpper_ == upper && titlePic_) titlePic_->Put(titlePicX_, titlePicY_, 1);
  };
  titlePicture(0);
  if (titlePrint_) PrintText(titleX_, titleY_, titleMessage_.c_str(), 0xFFFFFF);
  const int rows = std::min(printLines_, count_);
  for (int i = 0; i < rows; ++i) {
    const int slot = (first_ + i) & 255;
    if (voices_[slot][0]) PrintVoiceMark(i, i == voiceRow_);
    PrintText(printX_, RowY(i), lines_[slot], colors_[slot]);
  }
  titlePicture(2);
  // An arrow shows only while its direction can move. Calcu tests its box regardless, but Scroll
  // then does nothing.
  if (CanScrollOlder()) PrintArrow(up_, upPic_.get(), 0);
  if (CanScrollNewer()) PrintArrow(down_, downPic_.get(), 1);
  titlePicture(1);
  return -1;
}
