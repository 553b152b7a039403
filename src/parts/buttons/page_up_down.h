// The page pair of a list screen: "up" (previous page) and "down" (next
// page), with the current page and the page count, and the joining object
// that puts the pair beside the screen's back button so that the screen asks
// one object a frame. The pair's decided codes carry the new page; the
// joined codes carry 0 for the back button and the new page plus 1 for a
// page move.
#pragma once

#include <cstdint>

class CButtonSetup;
class CCommonButton;
class CInputStatus;
class CNameList;
class CPicture;

class CPageUpDown {
 public:
  CPageUpDown(CNameList* list, CPicture* background);
  CPageUpDown(const CPageUpDown&) = delete;
  CPageUpDown& operator=(const CPageUpDown&) = delete;
  ~CPageUpDown();

  void Init();
  void SetPage(int page);
  int CalcuIfEnabled(const CInputStatus* input);
  int Calcu(const CInputStatus* input);
  // Button 0 one page back, button 1 one page on; drops the hold.
  void MovePage(int button);
  void Print();
  void Release();
  void ComputeShown();

  CButtonSetup* setups[2] = {};
  CCommonButton* buttons[2] = {};  // 0 up, 1 down
  int held = 0;
  int heldIndex = -1;
  int page = 0;
  int pageCount = 2;
  int buttonCount = 2;
  int enabled = 1;
  int shown[2] = {};

 private:
  int ClampPage(int64_t p) const;
};

class CCommonUpdownBack {
 public:
  CCommonUpdownBack(CCommonButton* back, CPageUpDown* pages) : back_(back), pages_(pages) {}
  CCommonUpdownBack(const CCommonUpdownBack&) = delete;
  CCommonUpdownBack& operator=(const CCommonUpdownBack&) = delete;

  /* 0 */ virtual ~CCommonUpdownBack() = default;
  /* 1 */ virtual void Nothing() {}
  /* 2 */ virtual void SetPageCount(int n);
  /* 3 */ virtual int GetPageCount();
  /* 4 */ virtual void SetPage(int page);
  /* 5 */ virtual int GetPage();

  void Init();
  int Calcu(const CInputStatus* input);
  void ResetAnime();
  int HeldPart() const { return heldPart_; }

 private:
  int PageAnswer(int p);

  CCommonButton* back_;  // borrowed
  CPageUpDown* pages_;   // borrowed
  int heldPart_ = -1;    // -1 none, 0 back, 1 up, 2 down
};
