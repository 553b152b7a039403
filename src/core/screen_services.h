// What the game object asks of particular screens, beyond the operations
// every screen has (CCommonGeneral). The core never includes a screen: it
// finds the screen by its mode number in the mode table and asks it through
// one of these small interfaces, which the screen's class implements next
// to its base class.
#pragma once

class CCommonButtonGroup;

// The picture gallery's thumbnail grid (mode 17).
class CThumbnailRanges {
 public:
  // The cell of the row that holds entry; 0 when none does.
  virtual int FindRangeIndex(int row, int entry) const = 0;

 protected:
  ~CThumbnailRanges() = default;
};

// The movie screen (mode 27).
class CMovieCodecCheck {
 public:
  // The codec level of the game's check file (0 without a player).
  virtual int CheckCodecFile() = 0;

 protected:
  ~CMovieCodecCheck() = default;
};

// The load screen (mode 5), which performs the quick load.
class CQuickLoader {
 public:
  // 1 when the quick slot was loaded, 0 when nothing changed.
  virtual int QuickLoad() = 0;
  virtual int CanQuickLoad() = 0;

 protected:
  ~CQuickLoader() = default;
};

// The save screen (mode 6), which performs the quick save.
class CQuickSaver {
 public:
  // 1 when the quick slot was written, 0 when the write failed.
  virtual int QuickSave() = 0;

 protected:
  ~CQuickSaver() = default;
};

// The mini-game screen (mode 40): its areas over other screens.
class CMiniGameAreas {
 public:
  // Makes the areas of `mode` live (-1: none).
  virtual void SetAreaButtonMode(int mode) = 0;
  // 1 when the player chose one of the areas of `mode` in this frame (its
  // index in *chosen); *hover is raised while the pointer is over one.
  virtual int CheckArea(int mode, int* chosen, int* hover) = 0;
  virtual void PrintAreaButtons() = 0;
  // The area buttons PrintAreaButtons draws now (a screen that draws only
  // what changed counts their looks as its own), or null when none are live.
  virtual const CCommonButtonGroup* LiveAreaButtons() const = 0;

 protected:
  ~CMiniGameAreas() = default;
};

// The configuration screen (mode 12).
class CScreenModeButtons {
 public:
  // The "screen" group follows the window or full-screen setting.
  virtual void UpdateScreenModeButtons() = 0;

 protected:
  ~CScreenModeButtons() = default;
};
