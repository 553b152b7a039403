// What the items screen and the shop share: plates on a grid of pages,
// filtered by a row of type buttons, a cursor on the pointed plate, an open
// item shown in a frame with its plate and description, and the back button
// joined with the page buttons. The screens build their own entry lists and
// decide what a click does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "modes/play/play_screen.h"

class CCommonRadioButtonGroup;
class CPicture;
class CTextDrawer;

class CItemGridScreen : public CPlayScreen {
 public:
  // One plate of the current type.
  struct Entry {
    int item = 0;       // index in the item file
    int state = 0;      // items: the item's state
    int appear = 0;     // shop: the appear variable's value
    int count = 0;      // shop: the count variable's value
    bool selectable = true;
  };

  struct Layout {
    int columns = 4, rows = 3;
    int x = 100, y = 100;
    int sizeX = 80, sizeY = 60;
    int nextX = 80, nextY = 60;
    int lowCursor = 0;
    int namePrint = 0, nameSize = 24, nameX = 0, nameY = 0;
    int nameColor[3] = {255, 255, 255};
    int plateX = 100, plateY = 150;
    int plateItemPrint = 1, plateItemX = 50, plateItemY = 50;
    int descX = 300, descY = 30, descNextX = 0, descNextY = 30, descSize = 24;
    int descColor[3] = {255, 255, 255};
    int useCursorPic = 0;
    int cursorColor[4] = {255, 255, 255, 50};
  };

  struct Names {
    const char* list;          // "PrintItem"
    const char* typePrefix;    // "haveitemType"
    int typePictureBase;       // first indexed system picture of the types
    const char* noItem;        // default of "filenameNoItem"
    const char* frame;         // default of "filenamePlate"
    const char* cursor;        // default of "filenameCursor"
  };

  CItemGridScreen(CGameCallBack* game, int mode, const Names& names);
  ~CItemGridScreen() override;

  const Layout& GridLayout() const { return layout_; }
  int SlotsPerPage() const { return layout_.columns * layout_.rows; }
  int TypeCount() const { return static_cast<int>(types_.size()); }
  bool TypeHolds(int type, int kind) const;
  const std::vector<Entry>& Entries() const { return entries_; }
  int CurrentType() const { return type_; }
  int Page() const { return page_; }
  int PageCount() const { return pageCount_; }
  int Pointed() const { return pointed_; }
  int OpenEntry() const { return open_; }
  // The entry of slot i of the page, or null.
  const Entry* SlotEntry(int slot) const;
  int SlotX(int slot) const;
  int SlotY(int slot) const;
  CCommonRadioButtonGroup* TypeButtons() const { return typeButtons_.get(); }

 protected:
  // Reads the grid, type and cursor keys and builds the type, page and
  // joined buttons; the mode's common keys follow.
  void ReadGrid();
  // After the entry list: the page count and page 0.
  void SetPages();
  // The type buttons' pictures, the plates, the page and back buttons.
  void ReloadPictures();
  virtual std::string PlateName(const Entry& e) const = 0;
  void LoadPlates();
  // The back and page buttons: -1 nothing, 0 back, k > 0 page k - 1 (made
  // the current page).
  int StepBackAndPage();
  // The type buttons: a decided type below the count, else -1.
  int StepTypes();
  void SelectType(int type);
  // The slot under the pointer among the page's entries, or -1.
  int HitSlot() const;
  bool Clicked() const;
  void PrintCursor(int slot);
  // Plates with transparency, and the names when "itemNamePrintFlag" is on.
  void PrintPlates(const std::vector<const char*>& names);
  // The open item: frame, plate, description lines.
  void PrintOpen(const std::vector<std::string>* lines);
  void PrintText(const char* text, int x, int y, int size, const int* color);
  void PrintTypeButtons();
  void PrintPageButtons();
  void LoadFramePicture();
  void ReleaseGrid();

  Layout layout_;
  Names names_;
  CTextDrawer* printer_ = nullptr;
  std::vector<std::vector<int>> types_;
  std::vector<Entry> entries_;
  int type_ = 0, page_ = 0, pageCount_ = 1;
  int pointed_ = -1, open_ = -1;
  const char* noItemName_ = nullptr;
  const char* frameName_ = nullptr;
  const char* cursorName_ = nullptr;

 private:
  std::unique_ptr<CCommonRadioButtonGroup> typeButtons_;
  std::unique_ptr<CPicture> cursorPicture_;
  std::vector<std::unique_ptr<CPicture>> plates_;
};
