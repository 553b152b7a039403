// The headless window and its display. Tests reach them through
// HostCreateWindow with the headless backend installed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/headless/headless_backend.h"
#include "host/host_display.h"
#include "host/host_window.h"

class CHeadlessWindow;

class CHeadlessDisplay : public CHostDisplay {
 public:
  CHeadlessDisplay(const CHeadlessWindow* window, const HostPixelFormat& format, const HostRect& desktop);

  HostPixelFormat DesktopFormat() const override { return format_; }
  HostRect DesktopRect() const override { return desktop_; }
  void SetFillColor(int r, int g, int b) override;
  bool Present(const HostFrame& frame, const HostRect& src, const HostRect& dst, bool waitVBlank) override;
  bool PresentChanged(const HostFrame& frame, const HostRect& src, const HostRect& dst, const HostRect* changed,
                      int count, bool waitVBlank) override;
  bool TakeContentsLost() override;
  bool ReadFrame(std::vector<uint32_t>* pixels, int* width, int* height) override;

  // Forgets the picture as a lost display would.
  void SimulateLost();
  int PresentCount() const { return presents_; }
  // The client pixels the presents have written or will write: every pixel
  // of the client area for a whole present, the changed pixels otherwise.
  int64_t PixelsTaken() const { return pixels_taken_; }
  uint32_t FillColor() const { return fill_; }

 private:
  const CHeadlessWindow* window_;
  HostPixelFormat format_;
  HostRect desktop_;
  uint32_t fill_ = 0;
  bool lost_ = false;
  int presents_ = 0;
  int64_t pixels_taken_ = 0;
  // The placement of the last present, and whether a picture was shown
  // with it.
  HostRect shown_src_{}, shown_dst_{};
  uint32_t shown_fill_ = 0;
  bool shown_ = false;
  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> picture_;
  // A present of a frame its owner keeps unchanged: composed into picture_
  // only when the picture is read, so that frames nobody looks at cost no
  // copy. The rectangles and the fill are those of its present.
  struct Kept {
    HostFrame frame;
    HostRect src, dst;
    uint32_t fill = 0;
  };
  void Compose();
  void LetGo();
  Kept kept_;
  bool has_kept_ = false;
};

class CHeadlessWindow : public CHostWindow {
 public:
  explicit CHeadlessWindow(const HostHeadlessOptions& options);

  bool Create(const char* titleSjis, int x, int y, int width, int height) override;
  void SetTitle(const char* titleSjis) override;
  void SetIcon(const uint32_t* argb, int width, int height) override;
  void Show(bool show) override;
  void Focus() override {}
  void Move(int x, int y) override;
  void GetPosition(int* x, int* y) const override;
  void Resize(int width, int height) override;
  void GetClientSize(int* width, int* height) const override;
  void SetFullScreen(bool on) override;
  bool IsFullScreen() const override { return full_screen_; }
  bool IsActive() const override { return active_; }
  void SetCursorVisible(bool visible) override { cursor_visible_ = visible; }
  void WarpCursor(int x, int y) override { queue_.MouseMove(x, y); }
  CHostDisplay* Display() override { return display_.get(); }
  void Destroy() override;
  void FrameDone() override;
  bool InputInRealTime() const override { return options_.realTimeInput; }

  // What a test may look at.
  const std::string& TitleUtf8() const { return title_utf8_; }
  bool Visible() const { return visible_; }
  bool CursorVisible() const { return cursor_visible_; }
  int IconWidth() const { return icon_w_; }
  int IconHeight() const { return icon_h_; }
  int FramesRun() const { return frames_; }
  bool Destroyed() const { return destroyed_; }
  CHeadlessDisplay* HeadlessDisplay() { return display_.get(); }

 protected:
  void Pump() override;

 private:
  HostHeadlessOptions options_;
  std::unique_ptr<CHeadlessDisplay> display_;
  size_t next_event_ = 0;
  int frames_ = 0;
  bool quit_posted_ = false;
  std::string title_utf8_;
  int x_ = 0, y_ = 0, w_ = 0, h_ = 0;
  bool visible_ = false;
  bool shown_once_ = false;
  bool full_screen_ = false;
  bool active_ = true;
  bool cursor_visible_ = true;
  bool destroyed_ = false;
  int icon_w_ = 0, icon_h_ = 0;
};
