/*
 * Takes the two names through one shared edit box, visiting the fields listed in order_. The
 * constructor reads the settings and builds that list, Init starts a new round, and Calcu copies
 * the box's text into the current field on each confirmation, moving on until the last one closes
 * the screen. Cancel steps back, or at the first field closes without acceptance if returnOk_
 * allows it. Close only marks the result and starts the mode change; AfterExitFade hands over
 * names and variables and restarts the script. The edit box comes from the game and may be absent,
 * so its uses are guarded.
 */
#include "modes/input/common_name_input.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/graphics/system_picture_list.h"
#include "base/lists/setting_range.h"
#include "base/text/my_font.h"
#include "base/text/string_image_cache.h"
#include "base/text/text_drawer.h"
#include "core/game_call_back.h"
#include "host/sjis.h"
#include "parts/buttons/common_button.h"
#include "parts/part_code.h"
#include "parts/text/edit_box.h"
#include "parts/window/sys_picture.h"

namespace {

// The "ok" button draws with numbered system picture 0, "cancel" with 1.
constexpr int kOkPicture = 0, kCancelPicture = 1;

}  // namespace

CCommonNameInput::CCommonNameInput(CGameCallBack* game) : CCommonGeneral(game) {
  modeNumber_ = kMode;
  g_currentModeNumber = kMode;
  printer_ = game_->GetTextDrawer();
  box_ = game_->GetEditBox();
  LoadSetup("nameInput", 512);
  ReadEnterExitSetup();
  ReadMustAllPrintFlag();

  GetValueInt(&useDefaultName_, "useDefaultName");
  int notControlIme = 0;
  const int hasNotControl = GetValueInt(&notControlIme, "notControlIME");
  fields_[0].fixedText = game_->GetDefaultFamilyName();
  fields_[1].fixedText = game_->GetDefaultGivenName();
  fields_[1].dontPrint = 1;
  fields_[0].dialogName = "ta_sei_dialog";
  fields_[1].dialogName = "ta_mei_dialog";
  // The family name is read first because its results become the given name's defaults below;
  // reading the mei keys before that copy would lose them.
  ReadField(0, "sei");
  // The given name's position, colour, size and spacing default to the
  // family name's.
  NameField& m = fields_[1];
  const NameField& s = fields_[0];
  m.x = s.x;
  m.y = s.y;
  std::copy(s.color, s.color + 3, m.color);
  m.fontSize = s.fontSize;
  m.spacing = s.spacing;
  ReadField(1, "mei");
  // The given name's maximum has its own key spelling.
  GetValueInt(&m.max, "MeiMax");
  for (NameField& f : fields_) f.max = std::clamp(f.max, 0, kMaxChars);
  int reverse = 0;
  GetValueInt(&reverse, "seimeiReverse");
  // Reduced to 0 or 1 because it indexes fields_, and the other field is found as 1 - reverse.
  reverse = reverse ? 1 : 0;
  GetValueInt(&dialogX_, "dialogPrintX");
  GetValueInt(&dialogY_, "dialogPrintY");
  GetValueInt(&dialogW_, "dialogSizeX");
  GetValueInt(&dialogH_, "dialogSizeY");
  ClampPlaces(&dialogX_, &dialogY_, &dialogW_, &dialogH_);
  GetValueInt(&returnOk_, "returnOk");
  GetValueInt(&nullNameOk_, "nullNameOk");
  GetValueInt(&fields_[0].emptyIsDefault, "nullSeiIsDefault");
  GetValueInt(&fields_[1].emptyIsDefault, "nullMeiIsDefault");

  if (box_) {
    box_->SetSettingList(setupList_);
    if (hasNotControl) box_->SetNotControlIme(notControlIme);
    box_->LoadSetting("", 0);
    box_->LoadSetting("sei", 0);
    box_->LoadSetting("", 1);
    box_->LoadSetting("mei", 1);
    // A name longer than the system file's field would be cut when stored.
    for (int f = 0; f < 2; ++f)
      if (box_->GetField(f).max > 2 * kMaxChars) box_->SetBufferSize(2 * kMaxChars, f);
  }

  orderLength_ = 0;
  // Reversed with both entered gives {1, 0}, given name first; a field that is not entered is
  // skipped. With neither, order_[0] = 0 keeps CurrentField valid and the first accepted
  // confirmation closes the screen.
  if (fields_[reverse].entered) order_[orderLength_++] = reverse;
  if (fields_[1 - reverse].entered) order_[orderLength_++] = 1 - reverse;
  if (orderLength_ == 0) order_[0] = 0;
  if (nullNameOk_) fields_[0].emptyIsDefault = fields_[1].emptyIsDefault = 1;

  const char* var = nullptr;
  // -1 stays when no variable is named, and AfterExitFade then writes nothing.
  if (GetValueString(&var, "statusVarName") && var) statusVar_ = game_->GetVarNumber(var);
  var = nullptr;
  if (GetValueString(&var, "timeVarName") && var) timeVar_ = game_->GetVarNumber(var);

  SjisCopyField(fields_[0].name, game_->GetDefaultFamilyName(), kNameBytes - 1);
  SjisCopyField(fields_[1].name, game_->GetDefaultGivenName(), kNameBytes - 1);

  ok_ = std::make_unique<CCommonButton>(setupList_, "ok", nullptr);
  cancel_ = std::make_unique<CCommonButton>(setupList_, "cancel", nullptr);
  ok_->picture = GetSystemPicture(kOkPicture);
  cancel_->picture = GetSystemPicture(kCancelPicture);
}

CCommonNameInput::~CCommonNameInput() { Release(); }

void CCommonNameInput::Release() {
  ok_.reset();
  cancel_.reset();
  CCommonGeneral::Release();
}

// Keys are the prefix plus a suffix, such as seiFontSize. An absent key leaves the value already
// in the field, which is what lets the constructor preset defaults.
void CCommonNameInput::ReadField(int f, const char* prefix) {
  NameField& d = fields_[f];
  char key[64];
  auto readInt = [&](const char* name, int* out) {
    std::snprintf(key, sizeof key, "%s%s", prefix, name);
    GetValueInt(out, key);
  };
  auto readText = [&](const char* name, const char** out) {
    std::snprintf(key, sizeof key, "%s%s", prefix, name);
    const char* v = nullptr;
    if (GetValueString(&v, key) && v) *out = v;
  };
  readInt("Flag", &d.entered);
  if (f == 0) readInt("Max", &d.max);
  readInt("FixFlag", &d.fixed);
  readText("FixData", &d.fixedText);
  readInt("DontPrint", &d.dontPrint);
  readInt("PrintX", &d.x);
  readInt("PrintY", &d.y);
  readInt("AlignMode", &d.alignMode);
  readInt("FixColorR", &d.color[0]);
  readInt("FixColorG", &d.color[1]);
  readInt("FixColorB", &d.color[2]);
  readText("DialogFileName", &d.dialogName);
  readInt("FontSize", &d.fontSize);
  d.fontSize = std::clamp(d.fontSize, 1, CMyFont::kMaxSize);
  readInt("FontSukima", &d.spacing);
  ClampPlaces(&d.x, &d.y, &d.spacing);
}

// Moves the shared box to field f, whose position is relative to the dialog, and fills it with the
// stored name, so stepping back shows what was confirmed there.
void CCommonNameInput::SelectField(int f) {
  if (!box_) return;
  box_->SetCurrentField(f);
  CEditBox::Field& e = box_->GetField(box_->CurrentField());
  e.x = fields_[f].x + dialogX_;
  e.y = fields_[f].y + dialogY_;
  box_->Clear();
  box_->SetText(fields_[f].name);
}

void CCommonNameInput::LoadInitialNames() {
  if (useDefaultName_) {
    SjisCopyField(fields_[0].name, game_->GetDefaultFamilyName(), kNameBytes - 1);
    SjisCopyField(fields_[1].name, game_->GetDefaultGivenName(), kNameBytes - 1);
  } else {
    SjisCopyField(fields_[0].name, game_->GetFamilyName(), kNameBytes - 1);
    SjisCopyField(fields_[1].name, game_->GetGivenName(), kNameBytes - 1);
  }
  // Fixed text replaces either source, but only for a field the player does not enter.
  for (NameField& f : fields_)
    if (!f.entered && f.fixed) SjisCopyField(f.name, f.fixedText, kNameBytes - 1);
}

void CCommonNameInput::LoadDialogPicture() {
  if (commonPicture2_) LoadSysPicture(commonPicture2_, fields_[CurrentField()].dialogName);
}

int CCommonNameInput::Init() {
  // The dialog stands over the screen the script left; a back script draws
  // its own background instead.
  if (!backScriptFlag_ && commonPicture_) commonPicture_->GetScreen();
  position_ = 0;
  frames_ = 0;
  SelectField(CurrentField());
  LoadInitialNames();
  LoadDialogPicture();
  if (box_) {
    box_->ImeOn();
    box_->Clear();
    box_->SetImePosition();
  }
  for (CCommonButton* b : {ok_.get(), cancel_.get()}) {
    if (b->fileName) LoadSysPicture(b->picture, b->fileName);
    b->enabled = 1;
  }
  okEnabled_ = cancelEnabled_ = 1;
  // SelectField ran before the names were loaded and the box was cleared since, so the current
  // name is put in again; UpdateButtons needs it to judge the ok button.
  if (box_) box_->SetText(fields_[CurrentField()].name);
  UpdateButtons();
  ok_->Init();
  cancel_->Init();
  accepted_ = 0;
  done_ = 0;
  closing_ = 0;
  return -1;
}

void CCommonNameInput::UpdateButtons() {
  const int okOn = (box_ && box_->Text()[0]) || nullNameOk_ ? 1 : 0;
  const int cancelOn = position_ > 0 || returnOk_ ? 1 : 0;
  ok_->enabled = okOn;
  cancel_->enabled = cancelOn;
  // Calcu comes through here frame after frame, so a button is initialised again only when its
  // state flips.
  if (okOn != okEnabled_) ok_->Init();
  if (cancelOn != cancelEnabled_) cancel_->Init();
  okEnabled_ = okOn;
  cancelEnabled_ = cancelOn;
}

bool CCommonNameInput::Decided(CCommonButton* button) {
  const int code = button->Calcu(input_);
  return DecodeButtonResult(code) >= 0;
}

void CCommonNameInput::Close() {
  done_ = 1;
  closing_ = 1;
  if (box_) box_->ImeOff();
  ChangeMode(-1);
}

int CCommonNameInput::Calcu() {
  if (done_) return -1;
  frames_ = std::min(frames_ + 1, 9999);
  // The button is evaluated first so that it is still processed under autoDebugMode, which
  // confirms each field by itself.
  const bool okDecided = Decided(ok_.get()) || game_->Setup().autoDebugMode;
  if (okDecided) {
    ok_->Init();
    NameField& f = fields_[CurrentField()];
    const char* text = box_ ? box_->Text() : "";
    // An empty box is refused unless nullNameOk_ is set. In that case the constructor has also set
    // emptyIsDefault, and the name becomes the default or the initial one.
    if (!text[0]) {
      if (!nullNameOk_) {
        UpdateButtons();
        return -1;
      }
      if (f.emptyIsDefault)
        text = useDefaultName_ ? game_->GetDefaultName(CurrentField()) : game_->GetInitName(CurrentField());
    }
    // The text has to be copied out before the box is cleared for the next field.
    SjisCopyField(f.name, text, kNameBytes - 1);
    // With two fields, position 0 gives 1 < 2 and moves on; position 1 gives 2 < 2, which is
    // false, and accepts.
    if (position_ + 1 < orderLength_) {
      ++position_;
      if (box_) box_->Clear();
      SelectField(CurrentField());
      LoadDialogPicture();
      UpdateButtons();
      return -1;
    }
    accepted_ = 1;
    Close();
    return -1;
  }
  if (Decided(cancel_.get())) {
    cancel_->Init();
    if (position_ == 0) {
      if (returnOk_) Close();
      if (!returnOk_) UpdateButtons();
      return -1;
    }
    // Text typed in the field being left is not copied, so returning to it shows its last stored
    // name.
    --position_;
    if (box_) box_->Clear();
    SelectField(CurrentField());
    LoadDialogPicture();
  }
  UpdateButtons();
  return -1;
}

void CCommonNameInput::AfterExitFade() {
  // Clearing closing_ makes this run once per close. A cancelled entry skips the names but still
  // writes 0 to the status variable and the frame count to the time variable; the script flag
  // comes last so that the script finds them set.
  if (!closing_) return;
  closing_ = 0;
  if (accepted_) game_->SetPlayerName(fields_[0].name, fields_[1].name);
  if (statusVar_ != -1) game_->SetVar(statusVar_, accepted_ ? 1 : 0);
  if (timeVar_ != -1) game_->SetVar(timeVar_, frames_);
  if (CMyFont* font = game_->GetFont())
    if (font->Cache()) font->Cache()->Clear();
  game_->SetScriptRunFlag(1);
}

void CCommonNameInput::ExitDone() { AfterExitFade(); }

int CCommonNameInput::Print() {
  // The box's text and caret change every frame over a dialog of their own.
  SetFullRedraw();
  PrintBackground();
  if (commonPicture2_) commonPicture2_->Blt(dialogX_, dialogY_, 0, 0, dialogW_, dialogH_, 1);
  CMyFont* font = game_->GetFont();
  for (int f = 0; f < 2; ++f) {
    const NameField& d = fields_[f];
    // The current field is left to the edit box, which draws it below.
    if (f == CurrentField() || d.dontPrint || !printer_ || !box_) continue;
    int x = 0, y = 0;
    // Field limits count characters while the box works in bytes: 4 characters make 8.
    box_->GetPrintPosition(d.x + dialogX_, d.y + dialogY_, d.name, d.max * 2, d.alignMode, &x, &y);
    if (font) font->SetFontSize(d.fontSize);
    printer_->Print(0, 9999, x, y, d.name, d.fontSize, d.color[0], d.color[1], d.color[2], d.spacing, -1, -1, -1,
                    -1);
  }
  if (box_ && !done_) box_->Print();
  ok_->Print();
  cancel_->Print();
  return 0;
}
