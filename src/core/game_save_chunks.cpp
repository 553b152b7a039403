// The other bodies of a save slot's chunks (variables, layers and their
// pictures, messages, the extras table, the cut-in state, the thumbnail,
// the extension entries), the save thumbnail and the re-entry after a
// load. Fillers get the whole chunk (header included) unless said
// otherwise and write from byte 32 on.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/graphics/thumbnail.h"
#include "base/lists/name_list.h"
#include "core/common_general.h"
#include "core/game_call_back.h"
#include "core/game_lists.h"
#include "core/mode_names.h"
#include "core/save_record_bytes.h"
#include "core/story_screens.h"
#include "effects/effect_control.h"
#include "host/host_dialog.h"
#include "host/sjis.h"
#include "parts/auto_save_sub_data.h"

using namespace save_bytes;

// --- the other bodies -------------------------------------------------------------------------

int CGameCallBack::SaveGameVar(char* c) {
  if (!c) return 0;
  std::memcpy(c + 32, vars_, sizeof(int32_t) * kVarCount);
  return 1;
}

// The system variables 200..299 belong to the system file, not the slot.
int CGameCallBack::LoadGameVar(const char* c) {
  if (!c) return 0;
  for (int i = 0; i < kVarCount; ++i)
    if (i < 200 || i >= 300) vars_[i] = Get(c, 32 + 4 * static_cast<size_t>(i));
  return 1;
}

int CGameCallBack::SaveEffect(char* c) {
  if (!c) return 0;
  if (effectControl_) effectControl_->SaveRecords(reinterpret_cast<uint8_t*>(c + 32), 32768);
  return 1;
}

int CGameCallBack::LoadEffect(const char* c) {
  if (!c) return 0;
  if (!effectControl_) return 0;
  const int taken = effectControl_->LoadRecords(reinterpret_cast<const uint8_t*>(c + 32), effectControl_->SavedRecordBytes());
  if (!taken) loadRefused_ = 1;
  return taken;
}

int CGameCallBack::SaveEffectFileName(char* c) {
  if (!c) return 0;
  if (effectControl_) effectControl_->SaveNames(reinterpret_cast<uint8_t*>(c + 32), 8192);
  return 1;
}

// The pictures of the layers the loaded records show (their effects are
// rebuilt when the mode is entered again).
int CGameCallBack::LoadEffectFileName(const char* c) {
  if (!c) return 0;
  if (!effectControl_) return 0;
  for (int i = 0; i < effectControl_->LayerCount(); ++i) {
    const std::string name = TakeText(c + 32 + 256 * static_cast<size_t>(i), 255);
    CPicture* picture = effectControl_->GetLayerPicture(i);
    if (!effectControl_->layers[i].word[0] || name.empty() || !picture) continue;
    if (!picture->LoadDWQ(name.c_str(), 0)) {
      HostMessageBox("LOADDWQ ERROR", name.c_str());
      loadRefused_ = 1;
    }
  }
  return 1;
}

int CGameCallBack::SaveMessage(char* c) {
  if (!c) return 0;
  char* texts = c + 32;
  const CChoicePage* choice = ChoiceScreen();
  const CMessagePage* message = MessageScreen();
  for (int i = 0; i < CMessagePage::kLines; ++i) {
    const char* text = nullptr;
    if (saveModeNumber_ == 9 && choice) {
      if (i < std::min(choice->choiceCount + choice->extraCount, CChoicePage::kTexts)) text = choice->texts[i];
    } else if (message && i < message->lineCount) {
      text = message->lines[i];
    }
    PutText(texts + 256 * i, text, 255);
  }
  return 1;
}

namespace {

// A saved line the printer can take: it ends within its slot and holds no
// control byte but the tab and no lead byte without a trail byte.
bool IsSavedText(const char* slot, size_t bytes, bool single_byte) {
  const auto* p = reinterpret_cast<const unsigned char*>(slot);
  size_t i = 0;
  for (; i < bytes && p[i]; ++i) {
    if ((p[i] < 0x20 && p[i] != '\t') || p[i] == 0x7F) return false;
    if (single_byte || !SjisIsLead(p[i])) continue;
    if (i + 1 >= bytes || p[i + 1] < 0x40 || p[i + 1] == 0x7F) return false;
    ++i;
  }
  return i < bytes;
}

}  // namespace

// The texts go into both screens; the backlog keeps its history and takes
// the page the load puts on screen as its newest lines, as that page's
// arrival gave them (the status record, read first, tells which page and
// how many lines). A chunk with a slot that is not text is refused whole:
// the screens get empty texts and nothing of its bytes is printed.
int CGameCallBack::LoadMessage(const char* c) {
  if (!c) return 0;
  CChoicePage* choice = ChoiceScreen();
  CMessagePage* message = MessageScreen();
  bool text = true;
  for (int i = 0; i < CMessagePage::kLines && text; ++i)
    text = IsSavedText(c + 32 + 256 * static_cast<size_t>(i), 255, setup_.SingleByteText());
  if (!text) {
    HostProblemLine("the saved message texts are not text; the page is left empty");
    loadRefused_ = 1;
    if (message) message->lineCount = 0;
  }
  for (int i = 0; i < CMessagePage::kLines; ++i) {
    const std::string line = text ? TakeText(c + 32 + 256 * static_cast<size_t>(i), 255) : std::string();
    if (choice && i < CChoicePage::kTexts) choice->SetChoiceText(i, line.c_str(), false);
    if (message) PutText(message->lines[i], line.c_str(), CMessagePage::kLineBytes - 1);
  }
  if (currentMode_ == 9 && choice) {
    // As the choice's arrival gave them: a blank line and the heading, then
    // the texts.
    choice->PrepareBacklog();
    const int n = std::min(choice->choiceCount + choice->extraCount, CChoicePage::kTexts);
    for (int i = 0; i < n; ++i)
      if (choice->texts[i][0]) AddBackLog(choice->texts[i], 255, 255, 255);
  } else if (currentMode_ == 10 && message) {
    LogMessagePage(*message);
  }
  return 1;
}

// The page's lines in white, the speaker's name of a window page in its
// colour, then the separators, as the message screen adds a message.
void CGameCallBack::LogMessagePage(const CMessagePage& message) {
  const bool window = message.commandKind == CMessagePage::kKindWindow;
  const int count = std::clamp(message.lineCount, 0, CMessagePage::kLines);
  for (int i = 0; i < count; ++i) {
    const uint32_t c = i == 0 && window ? message.NameColor(message.lines[i]) : 0xFFFFFFu;
    AddBackLog(message.lines[i], static_cast<int>(c >> 16 & 255), static_cast<int>(c >> 8 & 255),
               static_cast<int>(c & 255));
  }
  if (count > 0) AddStartBackLog();
}

// The table of attached extra modes: an entry / 256 outside the modes is
// no mode, and is dropped.
int CGameCallBack::SaveOmakeClass(char* body) {
  if (!body) return 0;
  std::memcpy(body, partsTable_, sizeof(partsTable_));
  return 1;
}

int CGameCallBack::LoadOmakeClass(const char* body) {
  if (!body) return 0;
  std::memcpy(partsTable_, body, sizeof(partsTable_));
  for (auto& row : partsTable_)
    for (int& entry : row)
      if (entry / 256 < 0 || entry / 256 >= kModeCount) entry = 0;
  return 1;
}

int CGameCallBack::SaveCutin(char* c) {
  if (!c) return 0;
  if (const CMessagePage* m = MessageScreen()) {
    std::memcpy(c + 32, m->cutin, sizeof(m->cutin));
    Put(c, 1052, m->sceneMessageCounter);
  }
  return 1;
}

int CGameCallBack::LoadCutin(const char* c) {
  if (!c) return 0;
  if (CMessagePage* m = MessageScreen()) {
    std::memcpy(m->cutin, c + 32, sizeof(m->cutin));
    m->sceneMessageCounter = Get(c, 1052);
  }
  return 1;
}

int CGameCallBack::SaveMiniCG(char* c) {
  if (!c) return 0;
  int size[2] = {0, 0};
  GetMiniCGSize(size);
  if (thumbnail_) CopyThumbnail(reinterpret_cast<uint32_t*>(c + 48), -2, size[0], size[1]);
  return 1;
}

// --- after a load ---------------------------------------------------------------------------

void CGameCallBack::ClearScreenAfterRefusedLoad() {
  if (!loadRefused_) return;
  loadRefused_ = 0;
  // The back buffer, and the picture the load screen puts back when it
  // leaves.
  if (ScreenPixels) std::fill(ScreenPixels, ScreenPixels + static_cast<size_t>(ScreenWidth) * ScreenHeight, 0u);
  if (CPicture* p = GetScreenPicture(0); p && p->PixelsUsable() && !p->is8Bit)
    std::fill(p->pixels, p->pixels + static_cast<size_t>(p->width) * p->height, 0u);
  SetFullRedraw();
}

void CGameCallBack::ReEnterModeAfterLoad() {
  ClearScreenAfterRefusedLoad();
  script_.fastForward = 0;
  script_.fastForwardSkipsScreen = 0;
  script_.fastForwardToSceneEnd = 0;
  CCommonGeneral* mode = ModeObject(currentMode_);
  if (mode) mode->AfterLoad();
  if (mode) mode->ClassInit();
  if (useExtClass_) InitExtClasses();
  if (effectControl_) effectControl_->ReSetParams();
  OnAfterLoad();
}

// --- the save thumbnail ------------------------------------------------------------------------

namespace {

// "xx\name" for a layer picture name: the form the layers load under.
std::string LayerPicturePath(const char* name) {
  const std::string n(name);
  return n.substr(0, 2) + "\\" + n;
}

bool SameIgnoringCase(const std::string& a, const char* b) {
  if (a.size() != std::strlen(b)) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto fold = [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; };
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

}  // namespace

// The back buffer reduced into the thumbnail buffer; with the save masks,
// a layer showing a listed picture puts that picture's mask in its place.
void CGameCallBack::MakeThumbnail() {
  EraseFloatingParts();
  if (!thumbnail_ || !miniCGBuffer_ || !ScreenPixels) return;
  thumbnail_->Make(ScreenPixels, miniCGBuffer_);
  const CNameList* masks = lists_ ? lists_->SaveMaskList() : nullptr;
  if (!setup_.useHsaveMask || !masks || !saveMaskPicture_ || !effectControl_) return;
  for (int pair = 0; 2 * pair + 1 < masks->Count(); ++pair) {
    const char* picture = masks->GetName(2 * pair);
    const char* mask = masks->GetName(2 * pair + 1);
    if (!picture || !mask || !picture[0]) continue;
    const std::string wanted = LayerPicturePath(picture);
    for (int i = 0; i < effectControl_->LayerCount(); ++i) {
      const CPicture* shown = effectControl_->GetLayerPicture(i);
      if (!effectControl_->layers[i].word[kLayerActive] || !shown || !SameIgnoringCase(wanted, shown->name)) continue;
      const std::string path = "sys\\" + std::string(mask);
      // Only a picture of the screen's size can be reduced like the screen.
      if (saveMaskPicture_->LoadDWQ(path.c_str(), 0) && !saveMaskPicture_->is8Bit &&
          saveMaskPicture_->width == thumbnail_->ScreenWidth() && saveMaskPicture_->height == thumbnail_->ScreenHeight())
        thumbnail_->Make(saveMaskPicture_->pixels, miniCGBuffer_);
      return;
    }
  }
}

// --- extension chunks ---------------------------------------------------------------------------

// Entry i belongs, by ranges, to a mode named by "autoExtDataMode%d", to a
// part that keeps a record of its own (the face, the replacement strings),
// or to the game's plain entries, which have no filler of their own.
int CGameCallBack::SaveExtChunk(char* body, int index) {
  if (!body || index < 0 || index >= extSizeCount_) return 0;
  if (index < autoExtModeCount_) {
    CCommonGeneral* mode = ModeObject(autoExtModes_[index]);
    return mode ? mode->SaveExt(body, index) : 0;
  }
  const int k = index - autoExtModeCount_;
  if (k < autoExtKindCount_) {
    auto* part = static_cast<CAutoSaveSubData*>(autoExtObjects_[k]);
    if (!part) return 0;
    part->SaveData(body, index);
    return 1;
  }
  return 0;
}

// The slot file hands over at least the entry's size, zero-padded.
int CGameCallBack::LoadExtChunk(const char* body, int index) {
  if (!body || index < 0 || index >= extSizeCount_) return 0;
  if (index < autoExtModeCount_) {
    CCommonGeneral* mode = ModeObject(autoExtModes_[index]);
    return mode ? mode->LoadExt(body, index) : 0;
  }
  const int k = index - autoExtModeCount_;
  if (k < autoExtKindCount_) {
    auto* part = static_cast<CAutoSaveSubData*>(autoExtObjects_[k]);
    if (!part) return 0;
    part->LoadData(body, index);
    return 1;
  }
  return 0;
}

int CGameCallBack::SetAutoSaveByMode(int mode, int size) {
  for (int i = 0; i < autoExtModeCount_ && i < extSizeCount_; ++i) {
    if (autoExtModes_[i] != mode) continue;
    if (extSizes_) extSizes_[i] = size < 0 ? 0 : size;
    return 1;
  }
  char text[96];
  std::snprintf(text, sizeof(text), "no autoExtDataMode entry names mode %d: its data is not kept in saves", mode);
  HostMessageBox("Error", text, kHostBoxOk);
  return 0;
}
