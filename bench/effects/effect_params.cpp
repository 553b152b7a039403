#include "effect_params.h"

int BenchAnimationFirst(int w) { return w == 800 ? 0 : 10; }
int BenchMovie(int w) { return w == 800 ? 0 : 1; }

std::vector<int32_t> BenchEffectParams(int number, int layer, int w, int h) {
  switch (number) {
    case 59: return {20, 1, layer};           // the comb, into the layer's own picture
    case 60: return {20, layer, layer};       // the picture as its own mask
    case 101: return {20, layer, layer};      // and as its own map
    case 84: return {20, 160, layer};
    case 76: return {20, 0};                  // the stroke downwards
    case 19: return {20, 1, 1, 0, layer};     // one picture: the layer's own, faded in
    case 69: return {20, -1};                 // the ripples over the layer's own picture
    case 121: return {20, layer};             // limited by its own silhouette
    case 123: return {20, layer};             // revealed in its own order
    case 78: return {20, layer};              // the light falls on its own picture
    // Fireflies over the whole screen, slow enough to stay on it.
    case 71: return {20, 600, 0, 0, 800, 600, 1, 1, 255, 255, 255, 1};
    // Sixteen 128 x 128 sprites of four kinds, visible all but a frame.
    case 27:
    case 108: return {20, 128, 128, 16, 0, 4, 1, 1, 30, 0, 10};
    // Forty 128 x 96 fish of two kinds over the whole screen.
    case 111: return {20, 40, 128, 96, 0, 0, w, h, 2, 1, 1, 1, 3, 100};
    // One cell of the screen's size, masked.
    case 63: return {20, w, h, 1, 0, 0, 0, 0, 1, 1};
    // Put on every frame of its run.
    case 75: return {20, 0, 20};
    // A movie of the screen's size, one picture decoded again every frame.
    case 79: return {20, BenchMovie(w), 20};
    // Two half-screen cells, masked, a blink after every frame of wait.
    case 98: return {20, w / 2, h, 2, -1, 0, 2, 1, 1, 0};
    // Four screen-sized pictures, five frames each.
    case 137: return {20, 4, BenchAnimationFirst(w), 1, 5};
    default: return {};
  }
}
