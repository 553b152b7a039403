// The message screen's data and the taking of a message into its lines.
#include "modes/story/common_print_message.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/input/select_log.h"
#include "base/text/font_config.h"
#include "core/game_call_back.h"
#include "modes/story/cutin_chara_list.h"
#include "modes/system/common_config.h"
#include "parts/anime_picture.h"
#include "modes/story/name_color_list.h"
#include "modes/story/text_slot.h"

namespace {

constexpr size_t kKeep = CCommonPrintMessage::kLineBytes - 2;
constexpr size_t kNameLookup = 255;
// "#" and the character 続: the line continues the last line of the page.
constexpr char kContinueMark[] = "#\x91\xB1";

}  // namespace

CCommonPrintMessage::CCommonPrintMessage(CGameCallBack* game) : CCommonGeneral(game) {
  modeNumber_ = 10;
  g_currentModeNumber = 10;
  drawsChangesOnly_ = true;
  LoadSetup("PrintMessage", 512);
  ReadEnterExitSetup();
  ReadMustAllPrintFlag();
  ReadPrintMessageSetup(*this, &setup_);
  font_ = setup_.fontTypes[0];
  const int* c = setup_.effectFontColor;
  g_StringReveal = StringRevealEffect{c[0], c[1], c[2], c[3]};
  game_->SetNoVoiceIsDefaultWait(setup_.noVoiceIsDefaultWait);
  if (setup_.nameColorChangeFlag || setup_.autoNameWindowFlag) {
    nameColors_ = std::make_unique<CNameColorList>();
    nameColors_->Load(setup_.nameColorFileName.c_str());
  }
  pageMode = game_->IsCutInUsed();
  if (pageMode) {
    cutinList_ = std::make_unique<CCutinCharaList>();
    cutinList_->Load();
    cutinWindow_ = std::make_unique<CCutinWindow>(setup_.cutinFileName.c_str(), setup_.cutinWindowBufferNumber);
  }
  if (setup_.namePicFlag) {
    namePicture_ = std::make_unique<CPicture>();
    namePicture_->LoadDWQ(("sys\\" + setup_.namePicFileName).c_str(), 0);
  }
  if (setup_.lPrintBGMode & 1) {
    pageBackground_ = std::make_unique<CPicture>();
    pageBackground_->LoadDWQ(("sys\\" + setup_.lPrintBGFileName).c_str(), 0);
  }
  if (setup_.autoAnimePrintFlag)
    autoAnime_ = std::make_unique<CBackScriptAnime>(setupList_, "autoAnime", nullptr, game_->FloatingBack(), 30, 1);
  if (setup_.skipAnimePrintFlag)
    skipAnime_ = std::make_unique<CBackScriptAnime>(setupList_, "skipAnime", nullptr, game_->FloatingBack(), 31, 1);
  ClearPage();
}

CCommonPrintMessage::~CCommonPrintMessage() = default;

// The automatic speed has a setting of its own (107) only when the
// configuration screen has its slider; otherwise it follows the message
// speed. The setting is held to the table.
int CCommonPrintMessage::AutoSpeedIndex(int speed_index) const {
  const auto* config = dynamic_cast<const CCommonConfig*>(game_->ModeObject(12));
  if (!config || config->SliderCount() <= CCommonConfig::kAutoSpeed || !config->SliderAt(CCommonConfig::kAutoSpeed).exists)
    return speed_index;
  return std::clamp(game_->GetSystemParam(107), 0, PrintMessageSetup::kSpeeds - 1);
}

void CCommonPrintMessage::ClearPage() {
  lineCount = 0;
  revealLine_ = 0;
  std::fill(std::begin(shown_), std::end(shown_), 0);
  std::fill(std::begin(total_), std::end(total_), -1);
  std::memset(cutin, 0, sizeof(cutin));
}

void CCommonPrintMessage::ResetMessage() {
  commandKind = kKindWindow;
  waitLength = 1;
  wipeNumber = wipeLength = wipeThird = 0;
  std::memset(lines, 0, sizeof(lines));
  ClearPage();
  holdFlag = 0;
  printing_ = 0;
  released_ = 1;
  windowOff = 0;
  messageId = -1;
}

bool CCommonPrintMessage::IsListedName(const char* line) const {
  return nameColors_ && nameColors_->Find(line) >= 0;
}

uint32_t CCommonPrintMessage::NameColor(const char* line) const {
  return setup_.nameColorChangeFlag && nameColors_ ? nameColors_->GetColor(line) : 0xFFFFFFu;
}

void CCommonPrintMessage::DropFirstLine() {
  if (lineCount <= 0) return;
  std::memmove(lines[0], lines[1], sizeof(lines[0]) * (kLines - 1));
  std::memmove(shown_, shown_ + 1, sizeof(shown_[0]) * (kLines - 1));
  std::memmove(total_, total_ + 1, sizeof(total_[0]) * (kLines - 1));
  std::memmove(cutin[0], cutin[1], sizeof(cutin[0]) * (kLines - 1));
  std::memset(lines[kLines - 1], 0, kLineBytes);
  shown_[kLines - 1] = 0;
  total_[kLines - 1] = -1;
  cutin[kLines - 1][0] = cutin[kLines - 1][1] = 0;
  --lineCount;
  revealLine_ = std::max(revealLine_ - 1, 0);
}

// The page goes on: what is stored shows whole, and the last line is
// measured again when text is added to it.
void CCommonPrintMessage::MarkStoredShown() {
  for (int i = 0; i < lineCount; ++i)
    if (total_[i] >= 0) shown_[i] = total_[i];
  if (lineCount > 0) total_[lineCount - 1] = -1;
  revealLine_ = std::max(revealLine_ - 1, 0);
}

void CCommonPrintMessage::StartMessage(int kind, int number, const char* text, int cutin_character) {
  // 1. The one-shot values the script left for this message.
  oneShotType_ = value6E > 0 ? value6E : 0;
  oneShotSpeed_ = value6F > 0 ? std::min(value6F, 5) : 0;
  value6E = value6F = 0;
  timedElapsed_ = 0;
  // 2. Speed indices; the table index is held in range whatever the setting.
  int s = std::clamp(game_->GetSystemParam(105), 0, PrintMessageSetup::kSpeeds - 1);
  int a = AutoSpeedIndex(s);
  if (oneShotSpeed_) s = a = oneShotSpeed_ - 1;
  // 3. The waits, from the voice of this message.
  hasVoice_ = game_->GetVoiceSyncFlag() ? 1 : 0;
  if (hasVoice_) {
    const int v = game_->GetVoiceSyncTime();
    autoWait_ = v + (setup_.useAutoModeWait ? setup_.voiceLastWaitAuto[a] : setup_.voiceLastWait[s]);
    voiceWait_ = v + setup_.autoMessageVoiceLastWait;
  } else {
    autoWait_ = setup_.useAutoModeWait ? setup_.noVoiceLastWaitAuto[a] : setup_.noVoiceLastWait[s];
    voiceWait_ = 1;
  }
  // 4. The kind.
  if (kind != kKindContinue) commandKind = kind;
  if (commandKind == kKindFrameWait || commandKind == kKindWipeWait) commandKind = kKindWindow;
  if (windowOff) {
    windowOff = 0;
    SetFullRedraw();
  }
  // 5.
  messageId = (number & 0xFFFF) == 0xFFFF ? -1 : number;
  extra = cutin_character;
  printing_ = 1;
  released_ = 0;
  nameDrawn_ = 0;
  // 6. A new page (drawn whole: see AppendPageLook).
  if (kind == kKindWindow || kind == kKindPage) {
    ClearPage();
    ++pagesStarted_;
  }
  if (!text) text = "";
  // 7. A continued message may repeat its speaker's name: it is not taken.
  if (kind == kKindContinue) {
    const char* cr = static_cast<const char*>(std::memchr(text, '\r', strnlen(text, kNameLookup)));
    const size_t n = cr ? static_cast<size_t>(cr - text) : strnlen(text, kNameLookup);
    char first[kNameLookup + 1] = {};
    std::memcpy(first, text, n);
    if (IsListedName(first)) {
      text += n;
      if (*text == '\r') ++text;
      if (*text == '\n') ++text;
    }
  }
  // 8. Continuing a window page.
  const bool continuation = kind == kKindContinue && commandKind == kKindWindow;
  if (continuation) {
    // (A hidden window was shown again at step 4.)
    game_->SetWindowShownSwitch(1);
    MarkStoredShown();
  }
  const bool cutinOn = pageMode && pageValue > 0 && cutin_character != 0;
  const uint32_t white = 0xFFFFFF;
  auto toBacklog = [&](const char* t, uint32_t c) {
    game_->AddBackLog(t, static_cast<int>(c >> 16 & 255), static_cast<int>(c >> 8 & 255), static_cast<int>(c & 255));
  };
  // 9. The lines.
  int stored = 0;
  bool firstLine = true, markTaken = false;
  const char* p = text;
  std::string line;
  while (*p) {
    const char* end = p;
    while (*end && *end != '\r') ++end;
    line.assign(p, static_cast<size_t>(end - p));
    p = end;
    if (*p == '\r') ++p;
    if (*p == '\n') ++p;
    const bool textFirst = firstLine;
    firstLine = false;
    // a. The continuation mark on the first line.
    bool append = false;
    if (textFirst && line.size() > 3 && line.compare(0, 3, kContinueMark) == 0) {
      if (continuation) {
        line.erase(0, 3);
        append = true;
      } else if (kind == kKindContinue && commandKind == kKindPage && !markTaken) {
        MarkStoredShown();
        markTaken = true;
        line.erase(0, 3);
        append = true;
      }
    }
    if (append && lineCount == 0) append = false;
    // b, c. Name lines that are not stored.
    bool nameLine = false;
    if (cutinOn && textFirst && !setup_.cutinNamePrintFlag && cutinList_)
      nameLine = cutinList_->IsNameLine(cutin_character, line.c_str());
    if (continuation && nameColors_ && IsListedName(line.c_str())) nameLine = true;
    // d. Such a line goes only to the backlog.
    if (nameLine) {
      const bool coloured = commandKind == kKindWindow && setup_.nameColorChangeFlag && nameColors_;
      toBacklog(line.c_str(), coloured ? nameColors_->GetColor(line.c_str()) : white);
      continue;
    }
    // e. A stored line; the oldest goes when all slots are taken.
    if (lineCount >= kLines && !append) DropFirstLine();
    if (append) {
      char* last = lines[lineCount - 1];
      const size_t before = strnlen(last, kLineBytes);
      AppendTextSlot(last, kLineBytes, line.c_str(), kKeep);
      total_[lineCount - 1] = -1;
      toBacklog(last + before, white);
      continue;
    }
    CopyTextSlot(lines[lineCount], kLineBytes, line.c_str(), kKeep);
    shown_[lineCount] = 0;
    total_[lineCount] = -1;
    cutin[lineCount][0] = cutin[lineCount][1] = 0;
    // f. The backlog: the speaker's name of a window message in its colour.
    const bool named = textFirst && commandKind == kKindWindow && setup_.nameColorChangeFlag && nameColors_ &&
                       kind != kKindContinue;
    toBacklog(lines[lineCount], named ? nameColors_->GetColor(lines[lineCount]) : white);
    ++lineCount;
    ++stored;
  }
  // 10. The lines of this speech belong to its cut-in character.
  if (cutinOn && stored > 0)
    for (int k = 1; k <= std::min(stored, lineCount); ++k) {
      cutin[lineCount - k][0] = cutin_character;
      cutin[lineCount - k][1] = k;
    }
  // 11.
  game_->AddStartBackLog();
  // 12. The page's own limit.
  if (commandKind == kKindWindow) {
    for (int i = setup_.windowMessageNumber; i < lineCount; ++i) {
      std::memset(lines[i], 0, kLineBytes);
      shown_[i] = 0;
      total_[i] = -1;
    }
    lineCount = std::min(lineCount, setup_.windowMessageNumber);
  } else {
    while (lineCount > setup_.fullMessageNumber) DropFirstLine();
  }
  revealLine_ = std::clamp(revealLine_, 0, std::max(lineCount - 1, 0));
}

int CCommonPrintMessage::Init() {
  skipUnread_ = game_->IsSystemParam2();
  oneShotType_ = oneShotSpeed_ = 0;
  value6E = value6F = 0;
  remainder_ = 0;
  speedIndex_ = std::clamp(game_->GetSystemParam(105), 0, PrintMessageSetup::kSpeeds - 1);
  autoIndex_ = AutoSpeedIndex(speedIndex_);
  skipNow_ = skipPrevious_ = 0;
  game_->ResetFreeButtons();
  game_->RestartChannelSounds();
  if (game_->SelectLog() && game_->Setup().autoDebugMode) {
    game_->ScriptState().fastForward = 1;
    game_->SetScriptRunFlag(1);
  }
  return -1;
}

void CCommonPrintMessage::AfterLoad() {
  std::fill(std::begin(shown_), std::end(shown_), 0);
  std::fill(std::begin(total_), std::end(total_), -1);
  revealLine_ = 1;
  printing_ = 1;
  released_ = 0;
}
