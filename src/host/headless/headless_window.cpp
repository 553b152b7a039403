/*
 * Keeps a window and its screen in memory. Pump feeds the scripted input for the coming frame into
 * the message queue, presents record or compose a picture, and FrameDone counts the frame, writes
 * the requested shots and posts the quit at the frame limit. A present with a kept frame is
 * composed only when something needs the pixels, so code that touches picture_ has to call Compose
 * or LetGo first.
 */
#include "host/headless/headless_window.h"

#include <algorithm>
#include <cstdio>

#include "host/host_text.h"

CHeadlessDisplay::CHeadlessDisplay(const CHeadlessWindow* window, const HostPixelFormat& format,
                                   const HostRect& desktop)
    : window_(window), format_(format), desktop_(desktop) {}

void CHeadlessDisplay::SetFillColor(int r, int g, int b) {
  // Packs the colour as 0x00RRGGBB, with each part cut to its low 8 bits.
  fill_ = (static_cast<uint32_t>(r & 255) << 16) | (static_cast<uint32_t>(g & 255) << 8) | static_cast<uint32_t>(b & 255);
}

bool CHeadlessDisplay::Present(const HostFrame& frame, const HostRect& src, const HostRect& dst, bool) {
  // The client size is taken at the present, so a later Resize does not alter this picture, even
  // if it is composed afterwards.
  window_->GetClientSize(&width_, &height_);
  shown_src_ = src, shown_dst_ = dst, shown_fill_ = fill_, shown_ = true;
  pixels_taken_ += static_cast<int64_t>(width_ > 0 ? width_ : 0) * (height_ > 0 ? height_ : 0);
  if (frame.keep) {
    kept_.frame = frame;
    kept_.src = src;
    kept_.dst = dst;
    kept_.fill = fill_;
    has_kept_ = true;
  } else {
    // An older kept frame has to go, or the next Compose would draw it over this newer picture.
    LetGo();
    HostComposeFrame(frame, src, dst, fill_, width_, height_, &picture_);
  }
  ++presents_;
  return true;
}

bool CHeadlessDisplay::PresentChanged(const HostFrame& frame, const HostRect& src, const HostRect& dst,
                                      const HostRect* changed, int count, bool waitVBlank) {
  int w = 0, h = 0;
  window_->GetClientSize(&w, &h);
  const auto same = [](const HostRect& a, const HostRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
  };
  // Only a picture shown one to one is patched; a scaled one is composed
  // again whole.
  const bool patch = shown_ && same(src, shown_src_) && same(dst, shown_dst_) && fill_ == shown_fill_ && w == width_ &&
                     h == height_ && src.w == dst.w && src.h == dst.h && frame.pixels;
  if (!patch) return Present(frame, src, dst, waitVBlank);
  // A kept present that is still waiting must be in picture_ before the changes are drawn on top
  // of it.
  Compose();
  if (picture_.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) return Present(frame, src, dst, waitVBlank);
  // The picture no longer needs the frame: its owner may write it again.
  LetGo();
  // The offset from frame to client coordinates: src.x 10 and dst.x 50 give dx 40, so frame column
  // 12 lands in client column 52. In a client 100 wide, w - dx stops x at 59, which is column 99.
  const int dx = dst.x - src.x, dy = dst.y - src.y;
  for (int i = 0; i < count; ++i) {
    const HostRect& r = changed[i];
    // Inside the frame, the src rectangle, the dst rectangle and the client.
    const int x0 = std::max({r.x, src.x, 0, dst.x - dx, -dx}), y0 = std::max({r.y, src.y, 0, dst.y - dy, -dy});
    const int x1 = std::min({r.x + r.w, src.x + src.w, frame.width, dst.x + dst.w - dx, w - dx});
    const int y1 = std::min({r.y + r.h, src.y + src.h, frame.height, dst.y + dst.h - dy, h - dy});
    for (int y = y0; y < y1; ++y) {
      uint32_t* row = picture_.data() + static_cast<size_t>(y + dy) * w;
      for (int x = x0; x < x1; ++x) row[x + dx] = HostFramePixel(frame, x, y);
    }
    // Both sides are tested because two negative sides would multiply to a positive area.
    // Rectangles that overlap count their shared pixels more than once.
    if (x1 > x0 && y1 > y0) pixels_taken_ += static_cast<int64_t>(x1 - x0) * (y1 - y0);
  }
  ++presents_;
  return true;
}

void CHeadlessDisplay::Compose() {
  if (!has_kept_) return;
  // Uses the size stored by the present, not the window's current one.
  HostComposeFrame(kept_.frame, kept_.src, kept_.dst, kept_.fill, width_, height_, &picture_);
  LetGo();
}

// Its owner may write the frame in place again.
void CHeadlessDisplay::LetGo() {
  has_kept_ = false;
  kept_.frame = HostFrame();
}

bool CHeadlessDisplay::TakeContentsLost() {
  const bool lost = lost_;
  lost_ = false;
  return lost;
}

void CHeadlessDisplay::SimulateLost() {
  lost_ = true;
  // Composing first gives picture_ its size and drops the kept frame, which would otherwise bring
  // the picture back at the next read.
  Compose();
  picture_.assign(picture_.size(), 0);
}

bool CHeadlessDisplay::ReadFrame(std::vector<uint32_t>* pixels, int* width, int* height) {
  Compose();
  // With nothing composed yet, the reader gets an all-zero picture of the current client size. The
  // result is false when that area is empty.
  if (picture_.empty()) {
    window_->GetClientSize(&width_, &height_);
    picture_.assign(static_cast<size_t>(width_ > 0 ? width_ : 0) * (height_ > 0 ? height_ : 0), 0);
  }
  *pixels = picture_;
  *width = width_;
  *height = height_;
  return width_ > 0 && height_ > 0;
}

CHeadlessWindow::CHeadlessWindow(const HostHeadlessOptions& options) : options_(options) {}

bool CHeadlessWindow::Create(const char* titleSjis, int x, int y, int width, int height) {
  SetTitle(titleSjis);
  x_ = x, y_ = y, w_ = width, h_ = height;
  queue_.SetClientOrigin(x, y);
  display_ = std::make_unique<CHeadlessDisplay>(this, options_.desktopFormat, options_.desktop);
  return true;
}

void CHeadlessWindow::SetTitle(const char* titleSjis) { title_utf8_ = HostSjisToUtf8(titleSjis ? titleSjis : ""); }

void CHeadlessWindow::SetIcon(const uint32_t* argb, int width, int height) {
  // Only the size is remembered; a null image counts as no icon and gives 0 by 0.
  icon_w_ = argb ? width : 0;
  icon_h_ = argb ? height : 0;
}

void CHeadlessWindow::Show(bool show) {
  visible_ = show;
  // Activation and the first paint are posted once; hiding and showing again posts neither.
  if (show && !shown_once_) {
    shown_once_ = true;
    PostMessage(WM_ACTIVATEAPP, 1, 0);
    PostMessage(WM_PAINT);
  }
}

void CHeadlessWindow::Move(int x, int y) {
  x_ = x, y_ = y;
  // In full screen the new position is only stored, and it takes effect when full screen ends.
  if (!full_screen_) {
    queue_.SetClientOrigin(x, y);
    PostMessage(WM_MOVE, 0, HostMakeLParam(x, y));
  }
}

void CHeadlessWindow::GetPosition(int* x, int* y) const {
  *x = full_screen_ ? options_.desktop.x : x_;
  *y = full_screen_ ? options_.desktop.y : y_;
}

void CHeadlessWindow::Resize(int width, int height) { w_ = width, h_ = height; }

void CHeadlessWindow::GetClientSize(int* width, int* height) const {
  *width = w_;
  *height = h_;
}

void CHeadlessWindow::SetFullScreen(bool on) {
  if (on == full_screen_) return;
  // Set before GetPosition, which picks the desktop's corner or the stored position by this flag.
  full_screen_ = on;
  int x, y;
  GetPosition(&x, &y);
  queue_.SetClientOrigin(x, y);
  PostMessage(WM_MOVE, 0, HostMakeLParam(x, y));
  PostMessage(WM_PAINT);
}

void CHeadlessWindow::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  visible_ = false;
  PostMessage(WM_DESTROY);
}

void CHeadlessWindow::Pump() {
  const std::vector<HostInputEvent>& in = options_.input;
  // frames_ counts finished frames, so frames_ + 1 is the one about to run: events for frame 1 go
  // out while frames_ is 0. The list must be in frame order, since an event for a later frame
  // holds back those behind it.
  while (next_event_ < in.size() && in[next_event_].frame <= frames_ + 1) {
    const HostInputEvent& e = in[next_event_++];
    switch (e.kind) {
      case HostInputEvent::kMove:
        queue_.MouseMove(e.a, e.b);
        break;
      case HostInputEvent::kButtonDown:
      case HostInputEvent::kButtonUp:
        queue_.MouseButton(static_cast<CHostMessageQueue::EButton>(e.a), e.kind == HostInputEvent::kButtonDown);
        break;
      case HostInputEvent::kWheel:
        queue_.MouseWheel(e.a);
        break;
      case HostInputEvent::kKeyDown:
      case HostInputEvent::kKeyUp:
        queue_.Key(e.a, e.kind == HostInputEvent::kKeyDown);
        break;
      case HostInputEvent::kText:
        queue_.Text(e.text);
        break;
      case HostInputEvent::kClose:
        PostMessage(WM_CLOSE);
        break;
      case HostInputEvent::kActivate:
        active_ = e.a != 0;
        PostMessage(WM_ACTIVATEAPP, e.a ? 1 : 0, 0);
        break;
    }
  }
}

void CHeadlessWindow::FrameDone() {
  // Counted first, so a shot for frame 1 matches right after the first frame.
  ++frames_;
  for (const HostHeadlessShot& shot : options_.shots) {
    if (shot.frame != frames_) continue;
    if (!display_ || !display_->WritePng(shot.path))
      std::fprintf(stderr, "zav: cannot write the picture of frame %d to %s\n", frames_, shot.path.c_str());
  }
  // With a limit of 3, the quit is posted as the third frame ends, and only once.
  if (options_.frameLimit > 0 && frames_ >= options_.frameLimit && !quit_posted_) {
    quit_posted_ = true;
    PostQuitMessage(kHostHeadlessFrameLimitStatus);
  }
}
