// The name entry screen: a dialog over the current screen in which the
// player types the protagonist's family and given names, one after the
// other, through the game's edit box. Confirming the last name hands both to
// the game object, which keeps them in the system file and in the name tags
// of messages; a status variable tells the script whether names were
// accepted and a time variable how many frames it took. The script that
// opened the screen goes on once it has faded out.
#pragma once

#include <memory>

#include "core/common_general.h"

class CCommonButton;
class CEditBox;
class CTextDrawer;

class CCommonNameInput : public CCommonGeneral {
 public:
  static constexpr int kMode = 29;
  static constexpr int kNameBytes = 256;
  // The system file keeps a name in 16 bytes with its NUL: 7 characters.
  static constexpr int kMaxChars = 7;

  struct NameField {
    int entered = 1;
    int max = 4;  // characters
    int fixed = 0;
    const char* fixedText = "";
    int dontPrint = 0;
    int x = 0, y = 0;
    int alignMode = 0;
    int color[3] = {255, 255, 255};
    const char* dialogName = "";
    int fontSize = 24;
    int spacing = 1;
    int emptyIsDefault = 0;
    char name[kNameBytes] = {};
  };

  explicit CCommonNameInput(CGameCallBack* game);
  ~CCommonNameInput() override;

  int Calcu() override;
  int Print() override;
  int Init() override;
  void ExitDone() override;
  void Release();
  // After the exit fade: the names, the variables, the script goes on.
  void AfterExitFade();

  int OrderLength() const { return orderLength_; }
  int Order(int i) const { return order_[i]; }
  int Position() const { return position_; }
  int CurrentField() const { return order_[position_]; }
  int FrameCount() const { return frames_; }
  int IsAccepted() const { return accepted_; }
  int IsDone() const { return done_; }
  const NameField& Field(int f) const { return fields_[f]; }
  CCommonButton* OkButton() const { return ok_.get(); }
  CCommonButton* CancelButton() const { return cancel_.get(); }

 private:
  void ReadField(int f, const char* prefix);
  void SelectField(int f);
  void LoadInitialNames();
  void LoadDialogPicture();
  void UpdateButtons();
  void Close();
  bool Decided(CCommonButton* button);

  CTextDrawer* printer_ = nullptr;
  CEditBox* box_ = nullptr;
  NameField fields_[2];
  int order_[2] = {0, 1};
  int orderLength_ = 0;
  int position_ = 0;
  int dialogX_ = 300, dialogY_ = 250;
  int dialogW_ = 200, dialogH_ = 100;
  int useDefaultName_ = 0;
  int returnOk_ = 1;
  int nullNameOk_ = 0;
  int statusVar_ = -1;
  int timeVar_ = -1;
  int frames_ = 0;
  int accepted_ = 0;
  int done_ = 0;
  int closing_ = 0;
  int okEnabled_ = 1;
  int cancelEnabled_ = 1;
  std::unique_ptr<CCommonButton> ok_;
  std::unique_ptr<CCommonButton> cancel_;
};
