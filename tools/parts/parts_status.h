// The status graphs and the party plates as the status and party screens
// show them, for zav-parts. A list with "setNumber", "set1GraphType",
// "set1_1SizeX" or "effectTime" is a status screen's list: its graphs ("set1", "set2", ...) grow in over
// "effectTime" frames. A list with "statusNumber", "partyNumber" or
// "printNumber" is a party screen's list: its plates. The tool's own keys
// give the values the screens would read from game variables:
//
//   "partsValue%d_%d"    graph k's item i (both from 1), or member m's
//                        status s; without it an item shows three quarters
//                        of its maximum, a status 10 x its number
//   "partsEtc%d"         extra number e (default 0)
//   "partsMember%d"      the member plate p shows (default p)
#pragma once

#include <memory>
#include <vector>

class CMyFont;
class CNameList;
class CPartyStatusPrint;
class CStatusGraph;
class CSystemPictureList;
class CTextDrawer;

class PartsStatus {
 public:
  explicit PartsStatus(CNameList* list);
  ~PartsStatus();

  // One frame over the background already drawn.
  void Step();
  bool IsParty() const { return party_ != nullptr; }

 private:
  int effectTime_ = 0;
  int frame_ = 0;
  std::unique_ptr<CSystemPictureList> pictures_;
  std::vector<std::unique_ptr<CStatusGraph>> graphs_;
  std::unique_ptr<CMyFont> font_;
  std::unique_ptr<CTextDrawer> printer_;
  std::unique_ptr<CPartyStatusPrint> party_;
};

// 1 when the list describes status graphs or party plates.
bool IsStatusList(const CNameList* list);
