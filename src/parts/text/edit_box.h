// The game's one text-entry box: a single line of Shift-JIS text that grows
// by whole double-byte characters from the window's character messages,
// drawn with the game's font and a blinking caret. It never reads the
// keyboard: the game object hands it every character, and the screens that
// take text (the name entry, the save comment) borrow it, bind their
// settings list, pick a field and read the text back. Three fields share
// one buffer; only the current field is edited and drawn.
//
// The input method is the host window's text input: started by ImeOn,
// stopped by ImeOff, its composition shown at the caret mapped through the
// window view.
#pragma once

#include <vector>

class CHostWindow;
class CMyFont;
class CNameList;
class CTextDrawer;
struct WindowFit;

class CEditBox {
 public:
  static constexpr int kFields = 3;
  static constexpr int kInitialCapacity = 256;

  struct Field {
    int x = 0, y = 0;
    int fontSize = 24;
    int gap = 1;
    int max = 8;  // bytes
    int cursorMode = 1;
    int cursorColor[4] = {255, 255, 255, 255};
    int color[3] = {255, 255, 255};
    int onTime = 15, offTime = 15, period = 30;
    int cursorPrintX = 0, cursorPrintY = 0;
    int cursorSizeX = 3, cursorSizeY = 24;
    int alignMode = 0;
  };

  // Everything borrowed may be null (tests): no drawing, no input method.
  CEditBox(CHostWindow* window, CTextDrawer* printer, CMyFont* font, const WindowFit* view);
  ~CEditBox();
  CEditBox(const CEditBox&) = delete;
  CEditBox& operator=(const CEditBox&) = delete;

  // Reads the "%s..." keys of the bound list, each only when present, then
  // makes field (held to 0..2) current.
  void LoadSetting(const char* prefix, int field);
  // The maximum of one field in bytes (every field for -1); a maximum above
  // the capacity replaces the text by an empty buffer that holds it.
  void SetBufferSize(int maxBytes, int field);
  void Clear();
  // The text cut to the current field's maximum on a character boundary.
  void SetText(const char* text);
  // The low byte of one character message.
  void OnChar(int code);
  // 1 when appended, 0 when the field is full.
  int AddChar2(int first, int second);
  void Print();
  void ImeOn();
  void ImeOff();
  void SetImePosition();
  void GetPrintPosition(int fieldX, int fieldY, const char* text, int maxBytes, int alignMode, int* x,
                        int* y) const;
  void GetCursorPosition(int* x, int* y) const;

  // The screen that borrows the box binds its list (borrowed) and says
  // whether the box may drive the input method.
  void SetSettingList(CNameList* list) { list_ = list; }
  void SetNotControlIme(int on) { notControlIme_ = on; }
  void SetAutoFlags(int open, int close) {
    autoOpen_ = open;
    autoClose_ = close;
  }
  void SetCurrentField(int field) { current_ = field < 0 ? 0 : field >= kFields ? kFields - 1 : field; }
  int CurrentField() const { return current_; }
  Field& GetField(int f) { return fields_[f < 0 ? 0 : f >= kFields ? kFields - 1 : f]; }
  const Field& GetField(int f) const { return fields_[f < 0 ? 0 : f >= kFields ? kFields - 1 : f]; }

  const char* Text() const { return buffer_.data(); }
  int Length() const;
  int Capacity() const { return capacity_; }
  int IsFinished() const { return finished_; }
  int IsChanged() const { return changed_; }
  int IsEnabled() const { return enabled_; }
  int HasPendingLead() const { return pending_; }
  int BlinkCount() const { return blink_; }
  // Whether the caret is drawn by the next Print.
  bool CaretShownNext() const;

 private:
  const Field& Cur() const { return fields_[current_]; }
  int ReadInt(const char* prefix, const char* key, int* value) const;

  CHostWindow* window_;
  CTextDrawer* printer_;
  CMyFont* font_;
  const WindowFit* view_;
  CNameList* list_ = nullptr;
  Field fields_[kFields];
  std::vector<char> buffer_;
  int capacity_ = kInitialCapacity;
  int current_ = 0;
  int blink_ = 0;
  int pending_ = 0;
  int pendingByte_ = 0;
  int enabled_ = 0;
  int finished_ = 0;
  int changed_ = 0;
  int autoOpen_ = 1;
  int autoClose_ = 1;
  int notControlIme_ = 0;
  int savedSpot_ = 0;
  int savedX_ = 0, savedY_ = 0;
};
