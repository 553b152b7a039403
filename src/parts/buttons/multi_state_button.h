// One control with two looks, each a full button read under the control's
// name followed by 1 and by 2, of which the current state's is shown and
// polled. Its decided code carries the state index. Check buttons (an on/off
// switch) and radio buttons are this control.
#pragma once

class CButtonSetup;
class CCommonButton;
class CInputStatus;
class CNameList;
class CPicture;

class CCommonMultiStateButton {
 public:
  static constexpr int kStateCount = 2;

  // name defaults to "button"; position (two ints) is the default place of
  // the first look; base and pic_src_flag go to the first look's setup.
  CCommonMultiStateButton(CNameList* list, CPicture* background, const char* name, const int* position,
                          const CButtonSetup* base, int pic_src_flag);
  CCommonMultiStateButton(const CCommonMultiStateButton&) = delete;
  CCommonMultiStateButton& operator=(const CCommonMultiStateButton&) = delete;

  /* 0 */ virtual ~CCommonMultiStateButton();
  /* 1 */ virtual void Release();

  void SetState(int s);
  void Init();
  int Calcu(const CInputStatus* input);
  void SetEnable(int flag);
  void SetPosition(int x, int y);
  // The current state's button (the one drawn), or null.
  CCommonButton* Current() const;
  bool CurrentShown() const;

  CCommonButton** buttons = nullptr;  // owned, kStateCount
  CButtonSetup** setups = nullptr;    // owned
  CNameList* list = nullptr;          // borrowed
  int stateCount = kStateCount;
  int state = 0;
  int shown[kStateCount] = {1, 0};
  int stateEnabled[kStateCount] = {1, 1};
  int visible = 1;
  int enabled = 1;
};

class CCommonCheckButton : public CCommonMultiStateButton {
 public:
  using CCommonMultiStateButton::CCommonMultiStateButton;
  /* 1 */ void Release() override {}
};

class CCommonRadioButton : public CCommonMultiStateButton {
 public:
  using CCommonMultiStateButton::CCommonMultiStateButton;
  /* 1 */ void Release() override {}
};

// n two-state buttons of which exactly one is selected. A decision changes
// only the selected index; the owner calls SetSelect with it, which also
// drops the hold. The selected radio is never polled.
class CCommonRadioButtonGroup {
 public:
  CCommonRadioButtonGroup(CNameList* list, const char* name, CPicture* background, int count);
  CCommonRadioButtonGroup(const CCommonRadioButtonGroup&) = delete;
  CCommonRadioButtonGroup& operator=(const CCommonRadioButtonGroup&) = delete;

  /* 0 */ virtual ~CCommonRadioButtonGroup();
  /* 1 */ virtual void Release();

  void SetSelect(int index);
  int Calcu(const CInputStatus* input);
  void Print();
  // Both looks of radio index, or of every radio for -1.
  void SetPicture(CPicture* picture, int index);
  void ResetAnime();
  CCommonRadioButton* Radio(int index) const;

  CNameList* list = nullptr;
  int count = 0;
  int selected = 0;
  int held = -1;
  CCommonRadioButton** radios = nullptr;  // owned
};
