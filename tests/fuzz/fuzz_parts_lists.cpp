// Buttons, groups, radio and check buttons, page pairs and menu panels read
// from any settings list text, then stepped and drawn for a few frames with
// input taken from the same bytes: no read outside a table, no crash.
#include <cstdint>
#include <cstring>
#include <vector>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/input/input_status.h"
#include "base/input/mouse_status.h"
#include "base/input/my_key_status.h"
#include "base/lists/name_list.h"
#include "fuzz_support.h"
#include "host/host_dialog.h"
#include "parts/buttons/common_button.h"
#include "parts/buttons/common_button_group.h"
#include "parts/buttons/menu_button_panel.h"
#include "parts/buttons/menu_button_setup.h"
#include "parts/buttons/multi_state_button.h"
#include "parts/buttons/page_up_down.h"
#include "writers/picture_fill.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The comma expression runs both set-up calls at the first input only, since a static is
  // initialised once; its value is the final true.
  static const bool ready = (HostSetBoxEcho(false), FuzzScreen(), true);
  (void)ready;
  // Made at the first input and shared by the parts of later inputs too, so nothing here frees it.
  // One mask byte in three is 0 and the others 255, which gives drawing both mask extremes.
  static CPicture* look = [] {
    auto* p = new CPicture;
    p->Init();
    std::vector<uint32_t> px(40 * 12, 0x00C08040);
    std::vector<uint8_t> mask(px.size(), 255);
    for (size_t i = 0; i < mask.size(); i += 3) mask[i] = 0;
    FillPicture(p, 40, 12, px.data(), mask.data());
    return p;
  }();
  CNameList list(128);
  list.AppendText(reinterpret_cast<const char*>(data), static_cast<int64_t>(size), "init\\parts.xtx");
  CMouseStatus mouse;
  CMyKeyStatus keys;
  CInputStatus input(&mouse, &keys);

  CCommonButton button(&list, "button", look);
  button.picture = look;
  // The length drives both arguments: 7 bytes give 2 and "menu", 10 bytes give 0 and a null name.
  CCommonButtonGroup group(&list, static_cast<int>(size % 5), look, size % 2 ? "menu" : nullptr, nullptr);
  for (int i = 0; i < group.Count(); ++i) group.Button(i)->picture = look;
  CCommonRadioButtonGroup radios(&list, "radio", nullptr, static_cast<int>(size % 4));
  radios.SetPicture(look, -1);
  // Runs from -1 to 1 independently of the 0 to 3 passed to the constructor; 8 bytes pair a 0
  // there with a 1 here.
  radios.SetSelect(static_cast<int>(size % 3) - 1);
  CCommonCheckButton check(&list, nullptr, "check", nullptr, nullptr, 1);
  CPageUpDown pages(&list, nullptr);
  pages.buttons[0]->picture = pages.buttons[1]->picture = look;
  CCommonBackButton back(&list, "back", nullptr);
  // Takes the addresses of back and pages, which are declared first and so outlive it.
  CCommonUpdownBack joined(&back, &pages);
  joined.SetPageCount(static_cast<int>(size % 4));
  CMenuButtonSetup menuSetup(&list, static_cast<int>(size % 6));
  CMenuButtonPanel menu(&menuSetup, look);
  // Covers -1 to 2, set before the loop below asks for the mode's buttons, some of which may be
  // null.
  menu.currentMode = static_cast<int>(size % 4) - 1;
  for (int b = 0; b < menu.ButtonCount(); ++b)
    if (CCommonButton* m = menu.ModeButton(b)) m->picture = look;
  menu.Init();

  for (size_t f = 0; f < 12; ++f) {
    // Steps by 7 and wraps, so short inputs still feed 12 frames; an empty input gives 0 and
    // avoids a modulo by zero.
    const uint8_t b = size ? data[(f * 7) % size] : 0;
    // Positions reach slightly below zero as well as inside: b = 100 gives x = 500 % 80 - 8 = 12
    // and y = 300 % 60 - 6 = -6.
    mouse.x = (b * 5) % 80 - 8;
    mouse.y = (b * 3) % 60 - 6;
    mouse.trig[0] = b & 1;
    mouse.trig[1] = (b >> 1) & 1;
    mouse.button[0] = (b >> 2) & 1;
    mouse.wheel = (b >> 3) % 3 - 1;
    keys.Clear();
    keys.SetKey(b, 3);
    CScreenBuffer::ClearDirtyRects();
    button.Calcu(&input);
    button.Print();
    group.Calcu(&input);
    group.Print();
    radios.Calcu(&input);
    radios.Print();
    check.Calcu(&input);
    if (CCommonButton* c = check.Current()) c->Print();
    joined.Calcu(&input);
    pages.Print();
    menu.Calcu(&input);
    // The frame number goes up to 11, so the last frame passes a value above the 10 beside it.
    menu.PrintAnime(static_cast<int>(f), 10, b % 26, b % 17 - 8, b % 13 - 6);
    menu.Print();
  }
  HostTakeBoxes();
  return 0;
}
