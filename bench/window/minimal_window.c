/* The reference for the first picture: the least an SDL2 program does to
   show an 800 x 600 picture in a window, the same way as the game's window
   shows its frames (a renderer, a streaming texture of 32-bit pixels, one
   copy and one present), then it waits for the end. The renderer is the one
   the game takes on a machine without a graphics device (the software
   renderer drawing straight into the window's picture); SDL_RENDER_DRIVER
   picks another. The picture is one colour, RRGGBB in hexadecimal
   (default FFFFFF).
     minimal_window [RRGGBB] */
#include <SDL.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

enum { kWidth = 800, kHeight = 600 };

int main(int argc, char** argv) {
  const uint32_t colour = argc > 1 ? (uint32_t)strtoul(argv[1], NULL, 16) : 0xFFFFFF;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    fprintf(stderr, "minimal_window: %s\n", SDL_GetError());
    return 1;
  }
  const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const int software = !chosen || !*chosen;
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth,
                                        kHeight, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : 0) : NULL;
  SDL_Texture* texture =
      renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight)
               : NULL;
  uint32_t* pixels = malloc((size_t)kWidth * kHeight * 4);
  if (!texture || !pixels) {
    fprintf(stderr, "minimal_window: %s\n", SDL_GetError());
    return 1;
  }
  for (int i = 0; i < kWidth * kHeight; ++i) pixels[i] = colour;
  SDL_UpdateTexture(texture, NULL, pixels, kWidth * 4);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, NULL, NULL);
  SDL_RenderPresent(renderer);
  SDL_Event e;
  while (SDL_WaitEvent(&e))
    if (e.type == SDL_QUIT) break;
  free(pixels);
  SDL_Quit();
  return 0;
}
