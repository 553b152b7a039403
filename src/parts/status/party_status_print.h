// The party display: a row of plates, each showing one party member's
// picture and a fixed set of statuses (numbers in a digit font, or
// replacement strings as text), and a few extra numbers outside the plates.
// The party screen resolves the variable names once and writes the values
// and the plates' members at every entry; this part keeps the layout, the
// fonts and those numbers, and draws them.
#pragma once

#include <memory>
#include <vector>

#include "parts/window/number_font.h"

class CMyFont;
class CNameList;
class CPicture;
class CSystemPictureList;
class CTextDrawer;

class CPartyStatusPrint {
 public:
  enum { kNumber = 1, kUserString = 2, kSystemString = 3 };

  struct Status {
    int type = kNumber;
    int x = 0, y = 0;
    std::unique_ptr<CNumberFont> font;  // numbers only
    int fontColor[3] = {255, 255, 255};
    int fontSize = 24;
  };
  struct Member {
    CPicture* picture = nullptr;  // borrowed from the picture list
    std::vector<int> vars;        // statuses 0..S; -1: none
    std::vector<int> values;      // statuses 0..S
  };
  struct Plate {
    int x = 0, y = 0;
    int member = 1;  // 1..N shows that member
    int var = -1;
  };
  struct Extra {
    int x = 0, y = 0;
    std::unique_ptr<CNumberFont> font;
    int var = -1;
    int value = 0;
  };

  // pictures: where "sys\%s" pictures come from (borrowed; null loads none).
  CPartyStatusPrint(CNameList* list, CTextDrawer* printer, CSystemPictureList* pictures);
  ~CPartyStatusPrint();
  CPartyStatusPrint(const CPartyStatusPrint&) = delete;
  CPartyStatusPrint& operator=(const CPartyStatusPrint&) = delete;

  // The variable names of "party%d_%dVar", "etc%dVar" and "print%dVar", or
  // null for an index outside the table (and for an absent party key).
  const char* LoadPartyVars(int member, int status) const;
  const char* LoadEtcVars(int index) const;
  const char* LoadPrintVars(int index) const;

  // Draws every plate, status and extra number; the percentage does not
  // change the drawing.
  void Print(int percent);

  int PlateCount() const { return static_cast<int>(plates.size()); }
  int MemberCount() const { return static_cast<int>(members.size()); }
  int StatusCount() const { return static_cast<int>(statuses.size()) - 1; }
  int ExtraCount() const { return static_cast<int>(extras.size()); }

  std::vector<Plate> plates;
  std::vector<Member> members;    // member m at m - 1
  std::vector<Status> statuses;   // 0..S; status 0 places the member picture
  std::vector<Extra> extras;
  CPicture* platePicture = nullptr;  // borrowed
  // The renderer whose size is set before each text; null leaves it as it is.
  CMyFont* font = nullptr;

 private:
  const char* VarName(const char* key, int index, int count, const char* absent) const;
  void PrintText(const char* text, int x, int y, const Status& s) const;

  CNameList* list_;
  CTextDrawer* printer_;
};
