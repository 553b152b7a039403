// A row of buttons read from one settings list under numbered names that
// answers as one control: the first member pressed holds the group until
// its decision is taken, and the group repeats the decision every frame
// until the owner calls Init. Decided and pressed codes carry the member's
// index (PartCode::WithIndex); entered, left, busy and sound-only codes
// pass through without one.
#pragma once

#include <memory>

class CButtonSetup;
class CCommonButton;
class CInputStatus;
class CNameList;
class CPicture;

class CCommonButtonGroup {
 public:
  // Member i is named names[i], else "%s%d" with prefix and i + 1, else
  // "button%d". Each member's setup starts from the previous member's (one
  // member width right and one height down unless its keys place it).
  CCommonButtonGroup(CNameList* list, int count, CPicture* background, const char* prefix,
                     const char* const* names);
  CCommonButtonGroup(const CCommonButtonGroup&) = delete;
  CCommonButtonGroup& operator=(const CCommonButtonGroup&) = delete;

  /* 0 */ virtual ~CCommonButtonGroup();
  /* 1 */ virtual void Release();
  /* 2 */ virtual void Init();
  /* 3 */ virtual int CalcuIfEnabled(const CInputStatus* input);
  /* 4 */ virtual int Calcu(const CInputStatus* input);
  /* 5 */ virtual void Print();

  void SetButtonPosition(int index, int x, int y);
  CCommonButton* Button(int index) const;
  int Count() const { return count_; }
  int HeldIndex() const { return held_ ? heldIndex_ : -1; }

  CButtonSetup** setups = nullptr;  // owned
  CCommonButton** buttons = nullptr;  // owned
  int enabled = 1;

 private:
  int held_ = 0;
  int heldIndex_ = -1;
  int count_ = 0;
};

// A dialog's ok and cancel pair: the group of the buttons names[0] and
// names[1], each placed from the dialog's corner (x, y); with cancel the
// second one is the cancel button.
std::unique_ptr<CCommonButtonGroup> MakeDialogButtons(CNameList* list, CPicture* background,
                                                      const char* const* names, int x, int y, bool cancel);

// Draws every visible member of buttons[0..count) that has a picture, as
// CCommonButton::Print does; shared by the groups and panels.
void PrintButtons(CCommonButton* const* buttons, int count);
