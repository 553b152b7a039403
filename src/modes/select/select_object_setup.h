// One object type of the object selection screen: its own settings list
// "selectobjecttype%d", which names how many objects and add buttons the
// type has, the background, the add buttons' offset, and per object and per
// add button the game variables that show it, allow it and map it. The
// list also holds the button keys of the prefixes "object" and "add", from
// which the screen builds its button groups.
#pragma once

#include <memory>
#include <vector>

class CGameCallBack;
class CNameList;

class CSelectObjectSetup {
 public:
  // The per-object tables of the screen hold this many entries.
  static constexpr int kMaxObjects = 1024;

  // Reads "selectobjecttype<type>"; a missing list gives a type without
  // objects (the loader reports it). Variable names are looked up once.
  CSelectObjectSetup(CGameCallBack* game, int type);
  ~CSelectObjectSetup();
  CSelectObjectSetup(const CSelectObjectSetup&) = delete;
  CSelectObjectSetup& operator=(const CSelectObjectSetup&) = delete;

  int ObjectCount() const { return static_cast<int>(appearVar_.size()); }
  int AddCount() const { return static_cast<int>(addVar_.size()); }
  // -1 when the key is absent or names no variable.
  int AppearVar(int object) const { return At(appearVar_, object); }
  int SelectOkVar(int object) const { return At(selectOkVar_, object); }
  int AddVar(int add) const { return At(addVar_, add); }
  int AddOnly() const { return addOnly_; }
  int AddPrintX() const { return addPrintX_; }
  int AddPrintY() const { return addPrintY_; }
  // The background picture name, null when the type names none.
  const char* Background() const { return background_; }
  CNameList* List() const { return list_.get(); }

 private:
  static int At(const std::vector<int>& table, int i) {
    return i >= 0 && i < static_cast<int>(table.size()) ? table[static_cast<size_t>(i)] : -1;
  }

  std::unique_ptr<CNameList> list_;
  std::vector<int> appearVar_, selectOkVar_, addVar_;
  int addOnly_ = 0;
  int addPrintX_ = 0, addPrintY_ = 0;
  const char* background_ = nullptr;  // in the list
};
