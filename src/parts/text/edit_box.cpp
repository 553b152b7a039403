/*
 * Edits and draws one line of Shift-JIS text in which every typed character takes two bytes, so
 * byte lengths are halved wherever places are worked out. OnChar pairs lead with trail bytes,
 * widens single-byte characters and hands the result to AddChar2. AddChar2, SetText and Clear
 * finish with SetImePosition, so the host's composition follows the caret. Print draws the text,
 * then the caret over it, and advances the blink counter once per call. The fields share the
 * buffer, so choosing another one changes limit, place and colours but not the text.
 */
#include "parts/text/edit_box.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "base/graphics/box_painters.h"
#include "base/input/window_fit.h"
#include "base/lists/setting_note.h"
#include "base/lists/list_atoi.h"
#include "base/lists/name_list.h"
#include "base/lists/setting_range.h"
#include "base/text/my_font.h"
#include "base/text/text_codes.h"
#include "base/text/text_drawer.h"
#include "host/host_window.h"

namespace {

// A trail byte of a double-byte character. Anything else after a lead byte
// is not a character and is refused, so a control byte or a "#" can never
// enter the text as the second half of a pair.
bool IsTrailByte(int c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }

// The gap 0xA0-0xDF holds the single-byte half-width kana, which SetText must step over as one
// byte and OnChar widens.
bool IsLeadByte(int c) { return (c >= 0x80 && c <= 0x9F) || c >= 0xE0; }

}  // namespace

// The buffer is kept one byte longer than capacity_, so a text of full capacity still has its
// terminator.
CEditBox::CEditBox(CHostWindow* window, CTextDrawer* printer, CMyFont* font, const WindowFit* view)
    : window_(window), printer_(printer), font_(font), view_(view), buffer_(kInitialCapacity + 1, '\0') {}

// Puts the host's input spot back where it was before the first ImeOn that saved it.
CEditBox::~CEditBox() {
  if (savedSpot_ && !notControlIme_ && window_) window_->SetTextInputSpot(savedX_, savedY_, 0);
}

int CEditBox::Length() const { return static_cast<int>(std::strlen(buffer_.data())); }

// Returns 0 and leaves *value alone when no list is bound or the key is absent; this is what lets
// LoadSetting keep a field's earlier values.
int CEditBox::ReadInt(const char* prefix, const char* key, int* value) const {
  if (!list_) return 0;
  char name[160];
  std::snprintf(name, sizeof name, "%s%s", prefix ? prefix : "", key);
  const int i = list_->SearchName(name);
  if (i < 0) return 0;
  *value = SettingAtoi(list_, i);
  return 1;
}

void CEditBox::LoadSetting(const char* prefix, int field) {
  const int f = field < 0 ? 0 : field >= kFields ? kFields - 1 : field;
  Field& d = fields_[f];
  int v = 0;
  if (ReadInt(prefix, "Max", &v)) {
    // Characters in the list, bytes in the box; a maximum the text store
    // cannot hold whole is held to what it can.
    if (v < 0) v = 0;
    // 127 characters make 254 bytes, less than the initial capacity, so loading a setting never
    // replaces the buffer and its text.
    if (v > 127) v = 127;
    SetBufferSize(v * 2, f);
  }
  ReadInt(prefix, "ColorR", &d.color[0]);
  ReadInt(prefix, "ColorG", &d.color[1]);
  ReadInt(prefix, "ColorB", &d.color[2]);
  ReadInt(prefix, "AlignMode", &d.alignMode);
  ReadInt(prefix, "CursorMode", &d.cursorMode);
  ReadInt(prefix, "CursorColorR", &d.cursorColor[0]);
  ReadInt(prefix, "CursorColorG", &d.cursorColor[1]);
  ReadInt(prefix, "CursorColorB", &d.cursorColor[2]);
  ReadInt(prefix, "CursorColorA", &d.cursorColor[3]);
  ReadInt(prefix, "CursorSizeX", &d.cursorSizeX);
  ReadInt(prefix, "CursorSizeY", &d.cursorSizeY);
  ReadInt(prefix, "CursorPrintX", &d.cursorPrintX);
  ReadInt(prefix, "CursorPrintY", &d.cursorPrintY);
  ReadInt(prefix, "CursorOnTime", &d.onTime);
  ReadInt(prefix, "CursorOffTime", &d.offTime);
  // Worked out again even when neither key is present, because Print relies on it matching the two
  // times. The sum is taken in 64 bits so that large settings cannot overflow.
  d.period = static_cast<int>(std::clamp<int64_t>(int64_t{d.onTime} + d.offTime, INT32_MIN, INT32_MAX));
  ReadInt(prefix, "FontSize", &d.fontSize);
  ReadInt(prefix, "SukimaSize", &d.gap);
  ClampPlaces(&d.cursorSizeX, &d.cursorSizeY, &d.cursorPrintX, &d.cursorPrintY, &d.fontSize, &d.gap);
  current_ = f;
}

void CEditBox::SetBufferSize(int maxBytes, int field) {
  if (maxBytes < 0) maxBytes = 0;
  if (field == -1) {
    for (Field& d : fields_) d.max = maxBytes;
  } else {
    fields_[field < 0 ? 0 : field >= kFields ? kFields - 1 : field].max = maxBytes;
  }
  // The capacity only grows. The assign also zeroes the buffer, so the old text is gone after it.
  if (maxBytes > capacity_) {
    buffer_.assign(static_cast<size_t>(maxBytes) + 1, '\0');
    capacity_ = maxBytes;
  }
}

void CEditBox::Clear() {
  buffer_[0] = '\0';
  finished_ = 0;
  changed_ = 0;
  pending_ = 0;
  SetImePosition();
}

void CEditBox::SetText(const char* text) {
  buffer_[0] = '\0';
  if (text) {
    // Both limits count: a field's max may be below the capacity shared by all fields.
    int limit = Cur().max < capacity_ ? Cur().max : capacity_;
    const int len = static_cast<int>(strnlen(text, static_cast<size_t>(limit) + 1));
    int keep = 0;
    while (keep < len && keep < limit) {
      const int step = IsLeadByte(static_cast<unsigned char>(text[keep])) ? 2 : 1;
      // Stops before a character that would be cut in half: with a limit of 5 and three
      // double-byte characters, keep goes 2, 4 and stays at 4.
      if (keep + step > limit) break;
      keep += step;
    }
    std::memcpy(buffer_.data(), text, static_cast<size_t>(keep));
    buffer_[static_cast<size_t>(keep)] = '\0';
  }
  SetImePosition();
}

void CEditBox::OnChar(int code) {
  if (!enabled_) return;
  code &= 0xFF;
  // Set for every code that arrives while enabled, even one that leaves the text as it was.
  changed_ = 1;
  if (code == 13) {
    finished_ = 1;
    return;
  }
  if (code == 8 || code == 127) {
    int len = Length();
    if (len > 0) {
      len = len >= 2 ? len - 2 : 0;
      buffer_[static_cast<size_t>(len)] = '\0';
      SetImePosition();
    }
    return;
  }
  if (code < 32) return;
  // The waiting lead byte is used up here whether or not this byte completes it; a byte that does
  // not fit is dropped along with it.
  if (pending_) {
    pending_ = 0;
    if (IsTrailByte(code)) AddChar2(pendingByte_, code);
    return;
  }
  // Single-byte characters are stored in their full-width form, high byte first, which keeps the
  // text at two bytes per character.
  if ((code >= 0x20 && code <= 0x7E) || (code >= 0xA0 && code <= 0xDF)) {
    const uint16_t wide = FullWidthOf(static_cast<uint8_t>(code));
    AddChar2(wide >> 8, wide & 0xFF);
    return;
  }
  if (IsLeadByte(code)) {
    pending_ = 1;
    pendingByte_ = code;
  }
}

int CEditBox::AddChar2(int first, int second) {
  changed_ = 1;
  const int len = Length();
  if (len + 2 > capacity_ || len + 2 > Cur().max) return 0;
  buffer_[static_cast<size_t>(len)] = static_cast<char>(first);
  buffer_[static_cast<size_t>(len) + 1] = static_cast<char>(second);
  buffer_[static_cast<size_t>(len) + 2] = '\0';
  SetImePosition();
  return 1;
}

// Places the text inside a box as wide as maxBytes allows. With font size 24 and gap 1 a step is
// 25, so 8 bytes give a width of 100; a 4-byte text is 50 wide and moves right by 25 when centred
// (1) or by 50 when right-aligned (2). Other modes start at fieldX.
void CEditBox::GetPrintPosition(int fieldX, int fieldY, const char* text, int maxBytes, int alignMode, int* x,
                                int* y) const {
  const int step = Cur().fontSize + Cur().gap;
  const int len = text ? static_cast<int>(std::strlen(text)) : 0;
  const int64_t w = int64_t{maxBytes / 2} * step;
  const int64_t t = int64_t{len / 2} * step;
  int64_t px = fieldX;
  if (alignMode == 1) px += w / 2 - t / 2;
  if (alignMode == 2) px += w - t;
  *x = static_cast<int>(px);
  *y = fieldY;
}

void CEditBox::GetCursorPosition(int* x, int* y) const {
  const Field& d = Cur();
  GetPrintPosition(d.x, d.y, Text(), d.max, d.alignMode, x, y);
  *x += Length() / 2 * (d.fontSize + d.gap) + d.cursorPrintX;
  *y += d.cursorPrintY;
}

// Repeats the step Print is about to take without storing it, so the two calculations must stay
// alike. A period below 1 counts as 1 to keep the modulo from dividing by zero.
bool CEditBox::CaretShownNext() const {
  const Field& d = Cur();
  const int period = d.period < 1 ? 1 : d.period;
  return d.cursorMode == 1 && (blink_ + 1) % period < d.onTime;
}

void CEditBox::Print() {
  const Field& d = Cur();
  if (buffer_[0] && printer_) {
    int x = 0, y = 0;
    GetPrintPosition(d.x, d.y, Text(), d.max, d.alignMode, &x, &y);
    if (font_) font_->SetFontSize(d.fontSize);
    printer_->PrintColor(x, y, Text(), d.fontSize, d.color[0], d.color[1], d.color[2], d.gap, -1, -1);
  }
  const int period = d.period < 1 ? 1 : d.period;
  // Advanced before the test and also when no caret is drawn. With times 15 and 15 the caret shows
  // for counts 0 to 14 and is hidden for 15 to 29.
  blink_ = (blink_ + 1) % period;
  if (d.cursorMode == 1 && blink_ < d.onTime && printer_) {
    int x = 0, y = 0;
    GetCursorPosition(&x, &y);
    CBoxFill().Paint(x, y, d.cursorSizeX, d.cursorSizeY, d.cursorColor[0], d.cursorColor[1], d.cursorColor[2]);
  }
}

void CEditBox::SetImePosition() {
  if (notControlIme_ || !window_) return;
  int x = 0, y = 0;
  GetCursorPosition(&x, &y);
  int h = Cur().cursorSizeY;
  // Maps the caret from game to window coordinates: x 100 in a game 640 wide, fitted to 960 with
  // offset 10, becomes 160. The height is scaled but takes no offset. Without a usable view the
  // game coordinates go out unchanged.
  if (view_ && view_->gameWidth > 0 && view_->gameHeight > 0 && view_->fitWidth > 0 && view_->fitHeight > 0) {
    x = static_cast<int>(int64_t{view_->fitWidth} * x / view_->gameWidth + view_->fitOffsetX);
    y = static_cast<int>(int64_t{view_->fitHeight} * y / view_->gameHeight + view_->fitOffsetY);
    h = static_cast<int>(int64_t{view_->fitHeight} * h / view_->gameHeight);
  }
  window_->SetTextInputSpot(x, y, h);
}

void CEditBox::ImeOn() {
  // Set before the early return, so characters are accepted even when the box may not drive the
  // input method.
  enabled_ = 1;
  if (notControlIme_ || !window_) return;
  // Saved once only; a later call would otherwise record the box's own caret as the spot to
  // restore.
  if (!savedSpot_) {
    window_->GetTextInputSpot(&savedX_, &savedY_);
    savedSpot_ = 1;
  }
  if (autoOpen_ && !window_->IsTextInputOn()) window_->StartTextInput();
}

void CEditBox::ImeOff() {
  if (notControlIme_ || !window_) return;
  if (autoClose_ && window_->IsTextInputOn()) window_->StopTextInput();
}
