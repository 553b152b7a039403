/*
 * Runs a paged grid of save slots for a load or a save screen and leaves the deed itself to a
 * derived class. The constructor reads the screen's list; Init then fills slots, pictures and page
 * controls for page_, so page_ has to be right before Init runs, which SetPage sees to. After that
 * Calcu turns input into state (hovered_, chosen_, waiting_, dialog_) and Print draws from it,
 * repainting few slots unless a full redraw is asked for. ChooseSlot, RefuseSlot and Execute are
 * where the derived screen takes over.
 */
#include "modes/loadsave/common_load_save.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "base/graphics/screen_buffer.h"
#include "base/graphics/system_picture_list.h"
#include "base/input/input_status.h"
#include "base/input/mouse_status.h"
#include "core/game_call_back.h"
#include "core/mode_names.h"
#include "host/host_dialog.h"
#include "host/host_text.h"
#include "effects/game_random.h"
#include "parts/window/sys_picture.h"
#include "saves/data_file_setup.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/common_button_group.h"
#include "parts/buttons/multi_state_button.h"
#include "parts/buttons/page_up_down.h"
#include "parts/part_code.h"
#include "parts/window/number_font.h"
#include "saves/common_system_file.h"

namespace {

// More slots a page than this is not a layout.
constexpr int kMaxBlocks = 64;
constexpr int kMaxPages = 100;
constexpr int kFar = 1 << 16;
// The back button takes system picture 0, up and down take 1 and 2, and the save screen's dialog
// buttons take 3 to 6, so tab i uses 7 + i.
constexpr int kFirstTabPicture = 7;

}  // namespace

CCommonLoadSave::CCommonLoadSave(CGameCallBack* game, int mode, const char* list_name) : CCommonGeneral(game) {
  modeNumber_ = mode;
  g_currentModeNumber = mode;
  saveScreen_ = mode == 6;
  // The order matters: LoadSetup opens the list that the readers below take their keys from, and
  // the redraw and back script flags have to be known before ReadSettings, which decides by them
  // whether slots and controls get a background picture to restore from.
  LoadSetup(list_name, 512);
  ReadMustAllPrintFlag();
  ReadBackScriptSetup();
  ReadBGMSetup();
  ReadSettings(list_name);
  ReadEnterExitVoiceSetup();
  ReadQuickButtonSetup();
  ReadFreeButtonSetup();
}

CCommonLoadSave::~CCommonLoadSave() = default;

void CCommonLoadSave::ReadSettings(const char* list_name) {
  defaultBg_ = std::string(list_name) + "_bg";
  bgName_ = defaultBg_.c_str();
  GetValueString(&bgName_, "fileNameBG");
  GetValueInt(&pageCount_, "page");
  pageCount_ = std::clamp(pageCount_, 1, kMaxPages);
  pageMode_ = pageCount_ > 1 ? 1 : 0;
  GetValueInt(&pageMode_, "pageMode");
  if (pageMode_ < 0 || pageMode_ > 2) pageMode_ = 0;
  GetValueInt(&lastSelectFlag_, "lastSelectFlag");
  GetValueInt(&warningUpDownBackPrint_, "warningUpDownBackPrintFlag");
  GetValueInt(&blockX_, "blockNumberX");
  GetValueInt(&blockY_, "blockNumberY");
  blockX_ = std::clamp(blockX_, 1, kMaxBlocks);
  // The slot total stays within kMaxBlocks: with 10 columns at most 64 / 10 = 6 rows are taken, so
  // 60 slots. FileNumber multiplies by both counts, so a list that changes their product changes
  // which files the later pages show.
  blockY_ = std::clamp(blockY_, 1, kMaxBlocks / blockX_ > 0 ? kMaxBlocks / blockX_ : 1);
  GetValueInt(&printX_, "printX");
  GetValueInt(&printY_, "printY");
  GetValueInt(&nextX_, "nextX");
  GetValueInt(&nextY_, "nextY");
  // The grid stays far from the ends of int, so that the corners and the
  // slot's own places added to them stay defined.
  for (int* v : {&printX_, &printY_, &nextX_, &nextY_}) *v = std::clamp(*v, -kFar, kFar);
  int custom = 0;
  GetValueInt(&custom, "dataPrintCustomFlag");
  GetValueInt(&clickTime_, "clickTime");
  clickTime_ = std::max(clickTime_, 0);

  dataSetup_ = game_->GetDataFileSetup();
  if (!dataSetup_) {
    ownSetup_ = std::make_unique<CDataFileSetup>();
    dataSetup_ = ownSetup_.get();
  }
  // Slots restore what lies under them only when the screen is repainted in parts. With
  // mustAllPrint_ or a back script set they get no picture and paint straight over what is there.
  CPicture* restoreFrom = mustAllPrint_ || backScriptFlag_ ? nullptr : commonPicture_;
  const int count = blockX_ * blockY_;
  char key[48];
  for (int i = 0; i < count; ++i) {
    auto slot = std::make_unique<CLoadSaveSlot>(game_, dataSetup_, restoreFrom);
    // Slots run left to right, then down. With the default 4 by 3 grid slot 5 is column 1, row 1,
    // so x = 1 * 166 + 85 = 251 and y = 1 * 124 + 113 = 237.
    slot->x = i % blockX_ * nextX_ + printX_;
    slot->y = i / blockX_ * nextY_ + printY_;
    if (custom) {
      std::snprintf(key, sizeof key, "dataPrintX%d", i + 1);
      GetValueInt(&slot->x, key);
      std::snprintf(key, sizeof key, "dataPrintY%d", i + 1);
      GetValueInt(&slot->y, key);
      slot->x = std::clamp(slot->x, -kFar, kFar);
      slot->y = std::clamp(slot->y, -kFar, kFar);
    }
    slots_.push_back(std::move(slot));
  }
  pageNumber_ = std::make_unique<CPageNumberPrint>(setupList_, backScriptFlag_ ? nullptr : commonPicture_);

  CPicture* bg = backScriptFlag_ ? nullptr : commonPicture_;
  // The back button and the page pair are the mode base's (its own from the
  // list's keys, the game's common ones, or none, as "backButtonType" and
  // "updownButtonType" say). A list that names neither still gets the
  // screen's own, built the same way from the plain "back", "up" and "down"
  // keys, so that the screen can always be left.
  CreateBackButton();
  back_ = backButton_;
  if (!back_ && backButtonType_ == 0) {
    ownBack_ = std::make_unique<CCommonBackButton>(setupList_, "back", bg);
    ownBack_->cancel = 1;
    ownBack_->picture = GetSystemPicture(0);
    ownBackButton_ = backButton_ = back_ = ownBack_.get();
  }
  if (pageMode_ == 1) {
    CreateUpDownButton();
    pages_ = upDown_;
    if (!pages_ && upDownButtonType_ == 0) {
      ownPages_ = std::make_unique<CPageUpDown>(setupList_, bg);
      for (int i = 0; i < 2; ++i) ownPages_->buttons[i]->picture = GetSystemPicture(1 + i);
      ownUpDown_ = upDown_ = pages_ = ownPages_.get();
    }
    if (pages_) pages_->pageCount = pageCount_;
    if (back_ && pages_) joined_ = std::make_unique<CCommonUpdownBack>(back_, pages_);
  } else if (pageMode_ == 2) {
    tabs_ = std::make_unique<CCommonRadioButtonGroup>(setupList_, "tab", bg, pageCount_);
    for (int i = 0; i < tabs_->count; ++i)
      for (int s = 0; s < CCommonMultiStateButton::kStateCount; ++s)
        tabs_->radios[i]->buttons[s]->picture = GetSystemPicture(kFirstTabPicture + i);
  }

  quickSaveEnable_ = game_->Setup().quickSaveEnable;
  quickLoadEnable_ = game_->Setup().quickLoadEnable;
}

int CCommonLoadSave::QuickFile() const { return dataSetup_->quickSlotNumber - 1; }

// Loading takes version state 0, which has no mark, or 1, which PrintSlot draws with the old mark.
// It turns down -1, a newer game's save, and 2, drawn with the bad mark, as well as an index
// outside the page.
int CCommonLoadSave::CanLoadSlot(int index) const {
  if (index < 0 || index >= SlotCount()) return 0;
  const int v = slots_[static_cast<size_t>(index)]->CheckVersion();
  return v == 0 || v == 1 ? 1 : 0;
}

void CCommonLoadSave::ClearSlotAnime() {
  for (auto& s : slots_) s->ResetCursorAnime();
}

void CCommonLoadSave::SetExtSaveSize(int entry, int size) {
  for (auto& s : slots_) s->SetExtSaveSize(entry, size);
}

void CCommonLoadSave::PrintDialogExtra() {}
int CCommonLoadSave::CalcuDialog1() { return -1; }
int CCommonLoadSave::CalcuDialog2() { return -1; }

void CCommonLoadSave::ResetPageButtons() {
  if (pages_) {
    pages_->pageCount = pageCount_;
    pages_->SetPage(page_);
    pages_->Init();
  }
  if (tabs_) tabs_->SetSelect(page_);
}

// An out-of-range page is pulled to the nearest one, so with 10 pages 12 becomes 9. page_ is set
// before Init because Init asks FileNumber, and so page_, which files to read.
void CCommonLoadSave::SetPage(int page) {
  page_ = std::clamp(page, 0, pageCount_ - 1);
  SetFullRedraw();
  Init();
}

int CCommonLoadSave::Init() {
  if (dataSetup_->lastSave) dataSetup_->lastSave->count = 0;
  game_->StopSeAndVoice();
  if (!backScriptFlag_ && commonPicture_) LoadNamedSysPicture(commonPicture_, bgName_);
  if (warningFlag_) LoadNamedSysPicture(&warningPicture_, warningFileName_);
  ResetPageButtons();
  for (size_t i = 0; i < slots_.size(); ++i) {
    CLoadSaveSlot& s = *slots_[i];
    s.quickSaveEnable = quickSaveEnable_;
    s.quickLoadEnable = quickLoadEnable_;
    s.LoadSlotInfo(FileNumber(static_cast<int>(i)));
    s.ResetCursorAnime();
  }
  if (back_) {
    LoadNamedSysPicture(back_->picture, back_->fileName);
    back_->Init();
  }
  if (pages_)
    for (CCommonButton* b : pages_->buttons) LoadNamedSysPicture(b->picture, b->fileName);
  // The mode's own places win over those of the game's common setups.
  if (back_ && back_ == builtBackButton_) SetBackButtonPosition();
  if (pages_ && pages_ == builtUpDown_) LoadUpDownPictures();
  if (tabs_)
    for (int i = 0; i < tabs_->count; ++i)
      for (int s = 0; s < CCommonMultiStateButton::kStateCount; ++s) {
        CCommonButton* b = tabs_->radios[i]->buttons[s];
        LoadNamedSysPicture(b->picture, b->fileName);
      }
  if (warningButtons_)
    for (int i = 0; i < 2; ++i)
      if (CCommonButton* b = warningButtons_->Button(i)) LoadNamedSysPicture(b->picture, b->fileName);
  hovered_ = previousHovered_ = -1;
  waiting_ = 0;
  chosen_ = -1;
  waited_ = 0;
  dialog_ = kNoDialog;
  SetFullRedraw();
  return -1;
}

void CCommonLoadSave::PrintForEnterScreen() {
  SetFullRedraw();
  Print();
}

void CCommonLoadSave::StartWait(int index) {
  chosen_ = index;
  waiting_ = 1;
  waited_ = 0;
}

void CCommonLoadSave::CloseDialog() {
  dialog_ = kNoDialog;
  ResetPageButtons();
  ClearSlotAnime();
  SetFullRedraw();
}

// The opener is param_ if it is a mode in range other than this one; otherwise the screen goes to
// mode 4. On the save screen param_ 6 would reopen the same screen, so it counts as no opener. The
// restore request is raised before the mode changes.
int CCommonLoadSave::Leave() {
  game_->RaiseRestoreRequest();
  const int opener = param_ >= 1 && param_ < kModeCount && param_ != modeNumber_ ? param_ : 4;
  return ChangeMode(opener);
}

void CCommonLoadSave::PlayNumberedSound(int number) {
  if (number != -1) game_->PlaySystemSe(std::max(number - 1, 0), 0);
}

void CCommonLoadSave::ReadVoices(const char* count_key, const char* format, std::vector<const char*>* out) {
  int n = 0;
  GetValueInt(&n, count_key);
  n = std::clamp(n, 0, 100);
  char key[64];
  for (int i = 1; i <= n; ++i) {
    const char* name = nullptr;
    std::snprintf(key, sizeof key, format, i);
    GetValueString(&name, key);
    // A missing name is kept as null so that the later voices hold their numbers, which
    // PlayVoiceOf matches against a game variable; it plays nothing for a null.
    out->push_back(name);
  }
}

void CCommonLoadSave::PlayVoiceOf(const std::vector<const char*>& voices, int fix_var) {
  if (voices.empty()) return;
  // With three voices a variable value of 2 picks index 1, while 0 or 4 leave the random pick. The
  // random number is drawn even when the variable decides, so moving this line changes how often
  // GameRand is called.
  size_t index = static_cast<size_t>(GameRand()) % voices.size();
  if (fix_var >= 0) {
    const int v = game_->GetVar(fix_var);
    // A value past the voices is not a voice: the random one stays.
    if (v > 0 && static_cast<size_t>(v) <= voices.size()) index = static_cast<size_t>(v) - 1;
  }
  if (voices[index]) game_->PlaySystemVoice(voices[index], 0, 0);
}

// The page controls' step: the page a decision goes to (or -1), and leave
// set when the back button was decided. Answers the raw code.
int CCommonLoadSave::StepControls(int* decided_page, int* leave) {
  *decided_page = -1;
  *leave = 0;
  int code = PartCode::kNone;
  // The joined pair numbers its results as one: 0 is the back button and n above 0 is page n - 1,
  // so 4 asks for page 3. The separate controls below use the page itself as the number.
  if (joined_) {
    code = joined_->Calcu(input_);
    const int n = DecodeButtonResult(code);
    if (n == 0) *leave = 1;
    if (n > 0) *decided_page = n - 1;
  } else {
    if (back_) {
      code = back_->Calcu(input_);
      if (DecodeButtonResult(code) >= 0) *leave = 1;
    }
    // Page buttons without a back button: a decision's number is the page.
    if (pages_ && !*leave) {
      const int c = pages_->Calcu(input_);
      const int n = DecodeButtonResult(c);
      if (n >= 0) *decided_page = n;
      if (code == PartCode::kNone) code = c;
    }
    if (tabs_ && !*leave) {
      const int t = tabs_->Calcu(input_);
      const int n = DecodeButtonResult(t);
      if (n >= 0) *decided_page = n;
      if (code == PartCode::kNone) code = t;
    }
  }
  return code;
}

void CCommonLoadSave::HitSlots(int* hovered, int* refused) const {
  *hovered = *refused = -1;
  if (!mouse_) return;
  const int w = dataSetup_->areaSizeX, h = dataSetup_->areaSizeY;
  // The first slot whose area holds the mouse ends the search, so where custom places overlap the
  // lower index wins. Right and bottom edges are outside: at x 85 with width 100 the slot takes 85
  // to 184.
  for (int i = 0; i < SlotCount(); ++i) {
    const CLoadSaveSlot& s = *slots_[static_cast<size_t>(i)];
    if (mouse_->x < s.x || mouse_->y < s.y || mouse_->x >= s.x + w || mouse_->y >= s.y + h) continue;
    const bool quick = FileNumber(i) == QuickFile() && !quickSelectOk_ &&
                       (saveScreen_ ? quickSaveEnable_ : quickLoadEnable_);
    // On the save screen a barred quick slot is neither hovered nor refused, so a click on it does
    // nothing. On the load screen empty, unloadable and barred slots are refused, and Calcu
    // answers the click.
    if (saveScreen_) {
      if (!quick) *hovered = i;
    } else if (s.hasData && CanLoadSlot(i) && !quick) {
      *hovered = i;
    } else {
      *refused = i;
    }
    return;
  }
}

// The states are tried in order and exclude each other: an open dialog, a pressed page control,
// the click wait of a slot, and only then hover and clicks. An open dialog also asks for a full
// redraw on every call.
int CCommonLoadSave::Calcu() {
  if (dialog_ == kWarningDialog || dialog_ == kCommentDialog) {
    SetFullRedraw();
    return dialog_ == kWarningDialog ? CalcuDialog1() : CalcuDialog2();
  }
  int page = -1, leave = 0;
  if (waiting_ && chosen_ == kPageWait) {
    StepControls(&page, &leave);
    if (leave) return Leave();
    if (page >= 0) {
      waiting_ = 0;
      SetPage(page);
    }
    return -1;
  }
  if (waiting_) {
    StepControls(&page, &leave);
    // With clickTime_ 8 Execute runs on the eighth call after the click, with 0 on the next one.
    // The controls are still stepped during the wait, but a page or leave decision made then is
    // dropped.
    if (++waited_ < clickTime_) return -1;
    return Execute(chosen_);
  }
  if (dataSetup_->lastSave) dataSetup_->lastSave->Advance();
  const int code = StepControls(&page, &leave);
  if (leave) return Leave();
  if (page >= 0) {
    SetPage(page);
    return -1;
  }
  if (PartCode::IsKind(code, PartCode::kPressed)) {
    waiting_ = 1;
    chosen_ = kPageWait;
    return -1;
  }
  int hovered = -1, refused = -1;
  HitSlots(&hovered, &refused);
  // previousHovered_ lets Print paint the slot just left once more, without its cursor; a partial
  // redraw would otherwise leave the highlight standing.
  if (hovered != hovered_) {
    if (hovered_ >= 0) slots_[static_cast<size_t>(hovered_)]->ResetCursorAnime();
    if (hovered >= 0) slots_[static_cast<size_t>(hovered)]->ResetCursorAnime();
    previousHovered_ = hovered_;
    hovered_ = hovered;
  }
  if (mouse_ && mouse_->trig[kMouseLeft]) {
    if (hovered_ < 0 && refused >= 0) {
      if (!saveScreen_) TellNewerVersion(refused);
      return RefuseSlot(-1);
    }
    if (hovered_ >= 0) {
      CLoadSaveSlot& s = *slots_[static_cast<size_t>(hovered_)];
      // Only the save screen reaches RefuseSlot here, since HitSlots hovers nothing but used slots
      // when loading. There it means an empty slot, which is saved without an overwrite question.
      return s.hasData ? ChooseSlot(hovered_) : RefuseSlot(hovered_);
    }
  }
  return -1;
}

void CCommonLoadSave::TellNewerVersion(int index) const {
  const CLoadSaveSlot& s = *slots_[static_cast<size_t>(index)];
  // A game that names the error picture marks such slots itself.
  if (!s.hasData || s.CheckVersion() != -1 || dataSetup_->errorPicture) return;
  HostMessageBox("Error", SjisLiteral("このデータは新しいバージョンのゲームでセーブされたため、ロードできません"),
                 kHostBoxOk);
}

void CCommonLoadSave::PrintControls() {
  if (back_) back_->Print();
  if (pages_) pages_->Print();
  if (tabs_) tabs_->Print();
}

int CCommonLoadSave::Print() {
  PrintBackground();
  const bool full = RedrawRequest != 0 || FullUpdate != 0;
  if (full && !backScriptFlag_ && commonPicture_ && commonPicture_->PixelsUsable()) commonPicture_->Put(0, 0, 0);
  if (dialog_ == kNoDialog || mustAllPrint_ || backScriptFlag_ || full) {
    // lastSavedSlot counts from 1. A stored 0 becomes -1 and a missing system file gives -2, and
    // as file numbers start at 0 neither marks a slot.
    const CCommonSystemFile* sys = game_->SystemFile();
    // In 64 bits: the slot saved last comes from the system file as it is.
    const int64_t lastSaved = sys ? int64_t{sys->lastSavedSlot} - 1 : -2;
    for (int i = 0; i < SlotCount(); ++i) {
      const bool active = i == hovered_ || (waiting_ && i == chosen_);
      const bool last = lastSelectFlag_ && FileNumber(i) == lastSaved;
      if (!(full || backScriptFlag_ || active || i == previousHovered_ || last)) continue;
      CLoadSaveSlot& s = *slots_[static_cast<size_t>(i)];
      int cursor = CLoadSaveSlot::kNoCursor;
      if (active && dialog_ == kNoDialog) {
        if (saveScreen_) cursor = s.hasData ? CLoadSaveSlot::kOverwriteCursor : CLoadSaveSlot::kSaveCursor;
        else if (s.hasData) cursor = CLoadSaveSlot::kLoadCursor;
      }
      // 0 means a plain hover; during the click wait it is 1, 2, 3 and so on with waited_.
      // PrintCursor blinks by whether it is even.
      const int confirm = waiting_ && i == chosen_ && dialog_ == kNoDialog ? 1 + waited_ : 0;
      s.PrintSlot(cursor, confirm, FileNumber(i), saveScreen_ ? 1 : 0, last ? 1 : 0);
    }
    previousHovered_ = -1;
  }
  PrintControls();
  if (dialog_ == kWarningDialog) {
    warningPicture_.Put(warningX_, warningY_, 1);
    if (warningButtons_) warningButtons_->Print();
    AddDirtyRect(warningX_, warningY_, warningW_, warningH_);
  }
  if (dialog_ == kCommentDialog) PrintDialogExtra();
  // The page controls can stay visible over an open dialog; they take no
  // input then, so they are shown as at rest.
  if (dialog_ != kNoDialog && warningUpDownBackPrint_) {
    if (back_) back_->state = CCommonButton::kNormal;
    if (pages_)
      for (CCommonButton* b : pages_->buttons) b->state = CCommonButton::kNormal;
    PrintControls();
  }
  if (pageNumber_) pageNumber_->Print(page_ + 1, pageCount_);
  return 0;
}
