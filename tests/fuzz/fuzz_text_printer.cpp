// Message text from scripts through the printer: every code, cut off
// anywhere, in both text modes, with ruby on. Nothing may read past the
// text's end or outside the line, the groups or the pictures.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/graphics/screen_buffer.h"
#include "base/text/font_config.h"
#include "base/text/my_font.h"
#include "base/text/text_drawer.h"
#include "base/text/text_names.h"
#include "host/host_dialog.h"

namespace {

class Names : public CTextNameSource {
 public:
  const char* FamilyNameTag() const override { return "\x8E\x52\x93\x63"; }
  const char* GivenNameTag() const override { return "abc"; }
  int OkikaeCount() const override { return 100; }
  const char* GetOkikae(int n) const override { return n % 3 ? "\x82\xA0x" : ""; }
  int SystemOkikaeCount() const override { return 100; }
  const char* GetSystemOkikae(int n) const override { return n % 2 ? "#\x96\xBC" : nullptr; }
};

struct World {
  std::unique_ptr<CScreenBuffer> screen;
  std::unique_ptr<CMyFont> font[2];
  std::unique_ptr<CTextDrawer> drawer[2];
  Names names;
  World() {
    HostSetBoxEcho(false);
    HostSetProblemEcho(false);
    screen = std::make_unique<CScreenBuffer>();
    screen->Create(320, 200, 0);
    for (int m = 0; m < 2; ++m) {
      g_MyFontConfig = MyFontConfig{};
      g_MyFontConfig.textMode = m + 1;
      g_MyFontConfig.rubyOn = 1;
      SetFukuroMojiType(2);
      font[m] = std::make_unique<CMyFont>();
      drawer[m] = std::make_unique<CTextDrawer>(font[m].get());
      drawer[m]->SetNameSource(&names);
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World* world = new World();
  if (size < 2) return 0;
  const int mode = data[0] & 1;
  const int size24 = 8 + data[1] % 40;
  // The text in a block of its own size, so that a read past it is seen.
  std::unique_ptr<char[]> text(new char[size - 1]);
  std::memcpy(text.get(), data + 2, size - 2);
  text[size - 2] = 0;
  g_MyFontConfig.textMode = mode + 1;
  g_MyFontConfig.rubyOn = 1;
  CMyFont& font = *world->font[mode];
  CTextDrawer& drawer = *world->drawer[mode];
  font.SetFontSize(size24);
  drawer.Print(0, 1000, 4, 30, text.get(), size24, 255, 255, 255, data[1] & 8 ? -3 : 1, -1, 0, -1, 0);
  drawer.PrintReveal(1, 3, 4, 30, text.get(), size24, 255, 0, 0, 0, -1, -1, data[1] >> 3, 500);
  drawer.PrintEx(10, 300, 4, 100, text.get(), size24, 0, 255, 0, 0);
  drawer.GetPrintLength(text.get());
  return 0;
}
