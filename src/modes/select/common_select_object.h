// The object selection screen (mode 41, list "SelectObject"): a story
// script opens it to let the player pick one of a set of objects drawn as
// buttons on a background. The set is an object type, named by a game
// variable (or the script's argument), each with its own list read into a
// CSelectObjectSetup. Game variables decide which objects appear and which
// may be chosen; add buttons placed beside objects offer a second way to
// pick one. Pointing at an object can publish it in a variable and load its
// preview pictures into tagged layers for the back script to show. The
// chosen object + 1 goes to the result variable and the script goes on.
#pragma once

#include <memory>
#include <vector>

#include "core/common_general.h"
#include "modes/select/pointed_preview.h"

class CCommonButtonGroup;
class CPicture;
class CSelectObjectSetup;

class CCommonSelectObject : public CCommonGeneral {
 public:
  static constexpr int kMode = 41;

  explicit CCommonSelectObject(CGameCallBack* game);
  ~CCommonSelectObject() override;

  void CallFromScript(int count, int* args) override;
  int Calcu() override;
  int Print() override;
  int Init() override;
  // The game frame calls ExitClear and then ExitDone once the exit fade
  // has run: the two exit hooks of this screen.
  void ExitDone() override;
  void ExitClear() override;
  void PrintForEnterScreen() override;
  int GetCursorAt(int x, int y) override;
  void MoveMouseTo(int item) override;
  int MoveCursor(int step, int horizontal, int vertical) override;
  void Release();

  // Releases the layer locks taken at entry.
  void BeforeExitHook();
  // After a decision: the result variables, and the script goes on.
  void AfterExitFade();

  // The first selectable object (any shown one with all) under the point
  // whose button holds it, -1 when none.
  int HitObject(int x, int y, bool all) const;

  // What the tests read.
  int Type() const { return builtType_; }
  int ObjectCount() const { return objectCount_; }
  int AddCount() const { return addCount_; }
  bool Selectable(int object) const;
  // The add button (from 1) that stands for the object, 0 when none.
  int AddMapping(int object) const;
  CCommonButtonGroup* Objects() const { return objects_.get(); }
  CCommonButtonGroup* Adds() const { return adds_.get(); }
  const CSelectObjectSetup* Setup(int type) const;
  int Pointed() const { return preview_.Pointed(); }
  int Chosen() const { return chosen_; }
  bool Decided() const { return decided_; }
  int LastAutoPicture() const { return preview_.Last(); }

 private:
  void BuildGroups(const CSelectObjectSetup& setup);
  void ApplyVariables(const CSelectObjectSetup& setup);
  int OpenSub(int target);
  int Choose(int object);
  bool VarOn(int var) const;

  int typeMax_ = 256;
  int typeVar_ = -1, resultVar_ = -1, resultAddVar_ = -1;
  int backLogOk_ = 0;
  int addPrintX_ = 0, addPrintY_ = 0;
  const char* backgroundName_ = "idou_bg";
  CPointedPreview preview_;

  std::vector<std::unique_ptr<CSelectObjectSetup>> types_;
  int builtType_ = -1;
  int objectCount_ = 0, addCount_ = 0;
  std::unique_ptr<CCommonButtonGroup> objects_, adds_;
  std::vector<std::unique_ptr<CPicture>> pictures_;
  std::vector<char> selectable_;
  std::vector<int> addMapping_;

  int chosen_ = -1;
  bool decided_ = false;
  int inputDelay_ = 0;
};
