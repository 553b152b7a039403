// SDL keys as the virtual-key numbers that game data store.
#include <gtest/gtest.h>

#include "host/host_messages.h"
#include "host/sdl/sdl_keys.h"

namespace {

// Checks how an SDL key, given as its position on the keyboard and the layout's symbol for it,
// becomes a Windows virtual-key number. Key builds the event's key record from the two, and the
// table pairs each with the number expected from HostSdlKeyToVk.
SDL_Keysym Key(SDL_Scancode s, SDL_Keycode k) {
  SDL_Keysym key{};
  key.scancode = s;
  key.sym = k;
  return key;
}

TEST(SdlKeys, VirtualKeyNumbers) {
  // The left and right Shift keys share one number, and keypad Enter equals the main Return.
  // Keypad digits keep numbers of their own, though: KP_8 is 0x68, not '8'. A key with no entry,
  // such as Mute, gives 0.
  const struct {
    SDL_Scancode s;
    SDL_Keycode k;
    int vk;
  } cases[] = {
      {SDL_SCANCODE_A, SDLK_a, 'A'},
      {SDL_SCANCODE_Q, SDLK_a, 'A'},  // the layout's letter, not the position
      {SDL_SCANCODE_Z, 0x430, 'Z'},   // a letter outside ASCII: the position
      {SDL_SCANCODE_0, SDLK_0, '0'},
      {SDL_SCANCODE_9, SDLK_9, '9'},
      {SDL_SCANCODE_RETURN, SDLK_RETURN, VK_RETURN},
      {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, VK_RETURN},
      {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, VK_ESCAPE},
      {SDL_SCANCODE_SPACE, SDLK_SPACE, VK_SPACE},
      {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, VK_SHIFT},
      {SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, VK_SHIFT},
      {SDL_SCANCODE_RCTRL, SDLK_RCTRL, VK_CONTROL},
      {SDL_SCANCODE_LALT, SDLK_LALT, VK_MENU},
      {SDL_SCANCODE_F1, SDLK_F1, 0x70},
      {SDL_SCANCODE_F4, SDLK_F4, 0x73},
      {SDL_SCANCODE_F9, SDLK_F9, 0x78},
      {SDL_SCANCODE_F12, SDLK_F12, 0x7B},
      {SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, 0x21},
      {SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, 0x22},
      {SDL_SCANCODE_INSERT, SDLK_INSERT, 0x2D},
      {SDL_SCANCODE_DELETE, SDLK_DELETE, 0x2E},
      {SDL_SCANCODE_LEFT, SDLK_LEFT, 0x25},
      {SDL_SCANCODE_UP, SDLK_UP, 0x26},
      {SDL_SCANCODE_RIGHT, SDLK_RIGHT, 0x27},
      {SDL_SCANCODE_DOWN, SDLK_DOWN, 0x28},
      {SDL_SCANCODE_KP_0, SDLK_KP_0, 0x60},
      {SDL_SCANCODE_KP_2, SDLK_KP_2, 0x62},
      {SDL_SCANCODE_KP_8, SDLK_KP_8, 0x68},
      {SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY, 0x6A},
      {SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, 0x6B},
      {SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS, 0x6D},
      {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, VK_BACK},
      {SDL_SCANCODE_MUTE, SDLK_MUTE, 0},
  };
  // The scancode's name in the message tells which row failed.
  for (const auto& c : cases) EXPECT_EQ(HostSdlKeyToVk(Key(c.s, c.k)), c.vk) << SDL_GetScancodeName(c.s);
}

}  // namespace
