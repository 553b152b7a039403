/*
 * Draws the playing cards and the tiles pixel by pixel on two sheets and saves each as a PNG in
 * dir. Plate lays the ground of a cell, then Suit, Text and direct calls of Put go over it; Put
 * blends over what is there, so the order of the calls is the order of the layers. A cell's place
 * is its column and row times the cell size. Put cuts only at the edges of the whole sheet, so a
 * drawing too large for its cell would run into the next one.
 */
#include "card_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "art_sheet.h"
#include "art_text.h"
#include "writers/png_io.h"

namespace {

using namespace demoart;

// A rounded plate filling cell (x0, y0) of w x h, with a rim.
void Plate(Sheet& s, int x0, int y0, int w, int h, Rgb face, Rgb rim, double radius) {
  // The inset of 1.5 keeps neighbouring plates apart: along a straight side the outermost pixels
  // lie 1 outside the edge and stay clear, and the next ones are half covered.
  PaintPlate(s, x0, y0, w, h,
             {.top = face, .bottom = Lerp(face, {0, 0, 0}, 0.12), .rim = rim, .inset = 1.5, .radius = radius,
              .rimWidth = 2});
}

// The suit sign at (cx, cy), radius r: 0 spade, 1 heart, 2 diamond, 3 club.
void Suit(Sheet& s, int suit, double cx, double cy, double r) {
  const Rgb ink = suit == 1 || suit == 2 ? Rgb{200, 30, 40} : Rgb{25, 25, 35};
  for (int y = int(cy - r - 2); y <= int(cy + r + 2); ++y)
    for (int x = int(cx - r - 2); x <= int(cx + r + 2); ++x) {
      // u and v are measured in radii from the centre, v growing downwards, so the shapes below
      // are the same at any size.
      const double u = (x + 0.5 - cx) / r, v = (y + 0.5 - cy) / r;
      bool in = false;
      if (suit == 2) {
        in = std::fabs(u) * 1.3 + std::fabs(v) <= 1;
      } else if (suit == 3) {
        auto disc = [&](double a, double b) { return (u - a) * (u - a) + (v - b) * (v - b) <= 0.2; };
        in = disc(0, -0.45) || disc(-0.45, 0.1) || disc(0.45, 0.1) || (std::fabs(u) < 0.12 && v > 0 && v < 1);
      } else {
        // A heart, upside down for the spade.
        const double w = suit == 0 ? -v : v;
        // Two discs make the lobes, and a wedge narrows to the point at w = 0.95. Only this part
        // uses the flipped w; the spade's stem is tested in v and so still points down.
        auto disc = [&](double a, double b) { return (u - a) * (u - a) + (w - b) * (w - b) <= 0.22; };
        in = disc(-0.42, -0.35) || disc(0.42, -0.35) || (w >= -0.3 && w <= 0.95 && std::fabs(u) <= (0.95 - w) * 0.95);
        if (suit == 0) in = in || (std::fabs(u) < 0.12 && v > 0.2 && v < 1);
      }
      if (in) s.Put(x, y, ink, 1);
    }
}

bool CardSheet(const std::string& dir) {
  const int cw = 64, ch = 96;
  Sheet s(13 * cw, 5 * ch);
  const char* ranks[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  for (int n = 0; n < 52; ++n) {
    // The row is the suit and the column the rank: card 23 is suit 1, rank 10, the jack of hearts,
    // at (640, 96).
    const int x0 = n % 13 * cw, y0 = n / 13 * ch, suit = n / 13, rank = n % 13;
    const bool face = rank >= 10;
    Plate(s, x0, y0, cw, ch, face ? Rgb{250, 236, 200} : Rgb{252, 252, 246}, {120, 110, 100}, 7);
    const Rgb ink = suit == 1 || suit == 2 ? Rgb{200, 30, 40} : Rgb{25, 25, 35};
    Text(s, ranks[rank], 18, x0 + 14, y0 + 14, ink);
    Suit(s, suit, x0 + 14, y0 + 32, 6);
    // Jack, queen and king get a smaller sign, which leaves room for the large letter above it.
    Suit(s, suit, x0 + cw / 2.0, y0 + ch / 2.0 + 8, face ? 12 : 16);
    if (face) Text(s, ranks[rank], 26, x0 + cw / 2.0 + 4, y0 + ch / 2.0 - 16, ink);
  }
  // Row 4: the two jokers, the back, the empty place, the hover, selection
  // and exhausted-stock marks.
  const int y0 = 4 * ch;
  for (int j = 0; j < 2; ++j) {
    Plate(s, j * cw, y0, cw, ch, {252, 252, 246}, {120, 110, 100}, 7);
    Text(s, "JK", 22, j * cw + cw / 2.0, y0 + 30, j ? Rgb{200, 30, 40} : Rgb{40, 40, 140});
    Suit(s, j ? 1 : 0, j * cw + cw / 2.0, y0 + 64, 12);
  }
  Plate(s, 2 * cw, y0, cw, ch, {40, 70, 150}, {240, 240, 250}, 7);
  // A lattice of two sets of diagonals. The 96 keeps x - y from going negative, where % would give
  // negative remainders; as a multiple of 8 it does not shift the pattern.
  for (int y = 8; y < ch - 8; ++y)
    for (int x = 8; x < cw - 8; ++x)
      if ((x + y) % 8 < 2 || (x - y + 96) % 8 < 2) s.Put(2 * cw + x, y0 + y, {120, 150, 220}, 1);
  // Three frames on clear cells, with their middles left open. They share an outer edge and differ
  // in how far they reach inwards: 3, 4 and 5 pixels.
  for (int y = 0; y < ch; ++y)
    for (int x = 0; x < cw; ++x) {
      const double d = RoundRect(x + 0.5 - cw / 2.0, y + 0.5 - ch / 2.0, cw / 2.0 - 2, ch / 2.0 - 2, 7);
      if (d > -3 && d < 0.5) s.Put(3 * cw + x, y0 + y, {250, 250, 230}, 0.7);          // empty place
      if (d > -4 && d < 0.5) s.Put(4 * cw + x, y0 + y, {255, 210, 60}, 0.95);          // hover
      if (d > -5 && d < 0.5) s.Put(5 * cw + x, y0 + y, {60, 220, 120}, 0.95);          // selection
    }
  for (int y = 0; y < ch; ++y)
    for (int x = 0; x < cw; ++x) {
      const double u = x - cw / 2.0, v = y - ch / 2.0;
      // Taking absolute values folds both strokes of the cross into one test. With |u| under 22
      // the strokes end about 33 pixels above and below the centre.
      if (std::fabs(std::fabs(u) - std::fabs(v) * 0.66) < 3 && std::fabs(u) < 22) s.Put(6 * cw + x, y0 + y, {220, 40, 40}, 0.9);
    }
  return s.Save(dir, "ta_trump");
}

bool TileSheet(const std::string& dir) {
  const int tw = 32, th = 40;
  Sheet s(9 * tw, 7 * th);
  const Rgb suits[3] = {{30, 110, 50}, {30, 60, 170}, {180, 30, 40}};
  const char* numbers[9] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
  auto tile = [&](int column, int row) { Plate(s, column * tw, row * th, tw, th, {250, 246, 230}, {150, 130, 90}, 4); };
  for (int suit = 0; suit < 3; ++suit)
    for (int d = 0; d < 9; ++d) {
      tile(d, suit);
      Text(s, numbers[d], 20, d * tw + tw / 2.0, suit * th + 15, suits[suit]);
      // Three small squares under the number, of which only the one at the suit's own place is
      // solid, so the suit can be told without its colour.
      for (int k = 0; k < 3; ++k)
        for (int y = 0; y < 4; ++y)
          for (int x = 0; x < 4; ++x) s.Put(d * tw + 8 + k * 7 + x, suit * th + 30 + y, suits[suit], suit == k % 3 ? 1 : 0.5);
    }
  // The fourth tile of the threes and fives of each suit: a red face.
  for (int suit = 0; suit < 3; ++suit)
    for (int f = 0; f < 2; ++f) {
      // Two columns to a suit, the three before the five: the five of suit 2 is in column 5.
      const int column = 2 * suit + f;
      tile(column, 5);
      Text(s, f ? "5" : "3", 20, column * tw + tw / 2.0, 5 * th + 15, {220, 40, 40});
      for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 18; ++x) s.Put(column * tw + 7 + x, 5 * th + 30 + y, suits[suit], 1);
    }
  const char* honours[7] = {"東", "南", "西", "北", "白", "發", "中"};
  for (int k = 0; k < 7; ++k) {
    tile(k, 3);
    if (k != 4) Text(s, honours[k], 22, k * tw + tw / 2.0, 3 * th + th / 2.0, k == 6 ? Rgb{200, 30, 40} : k == 5 ? Rgb{30, 120, 50} : Rgb{30, 30, 40});
    // The fifth honour has no character; a blue frame two pixels wide stands on its face.
    if (k == 4)
      for (int y = 8; y < th - 8; ++y)
        for (int x = 7; x < tw - 7; ++x)
          if (x < 9 || x > tw - 10 || y < 10 || y > th - 11) s.Put(k * tw + x, 3 * th + y, {60, 100, 200}, 1);
  }
  // Flowers and seasons: a blossom of each colour with its number.
  const Rgb petals[8] = {{230, 90, 140}, {240, 180, 40}, {150, 80, 200}, {230, 60, 50},
                         {80, 180, 90},  {240, 130, 40}, {200, 120, 60}, {90, 160, 230}};
  for (int k = 0; k < 8; ++k) {
    tile(k, 4);
    for (int p = 0; p < 5; ++p) {
      // Five discs 72 degrees apart on a circle of radius 6. The minus before the cosine puts the
      // first one at the top, as y grows downwards.
      const double a = p * 2 * M_PI / 5, cx = k * tw + tw / 2.0 + 6 * std::sin(a), cy = 4 * th + 16 - 6 * std::cos(a);
      for (int y = -4; y <= 4; ++y)
        for (int x = -4; x <= 4; ++x)
          if (x * x + y * y <= 16) s.Put(int(cx) + x, int(cy) + y, petals[k], 1);
    }
    // The numbers 1 to 4 come twice, told apart by the ink: reddish for the first four tiles, blue
    // for the others.
    Text(s, numbers[k % 4], 12, k * tw + tw / 2.0, 4 * th + 32, k < 4 ? Rgb{150, 30, 60} : Rgb{30, 60, 130});
  }
  // The back and the hint token.
  Plate(s, 0, 6 * th, tw, th, {40, 140, 90}, {230, 220, 170}, 4);
  for (int y = 0; y < th; ++y)
    for (int x = 0; x < tw; ++x) {
      const double u = x + 0.5 - tw / 2.0, v = y + 0.5 - th / 2.0, r = std::sqrt(u * u + v * v);
      // Soft fades only the last half pixel: at r = 12.75 the coverage is 0.75, at 12.5 and below
      // it is full.
      if (r < 13) s.Put(8 * tw + x, 6 * th + y, r > 10 ? Rgb{180, 120, 20} : Rgb{250, 210, 70}, Soft(r - 13));
    }
  Text(s, "?", 16, 8 * tw + tw / 2.0, 6 * th + th / 2.0, {120, 70, 10});
  return s.Save(dir, "ta_mahjong");
}

}  // namespace

// The tile sheet is painted only if the card sheet was saved.
bool PaintCardArt(const std::string& dir) { return CardSheet(dir) && TileSheet(dir); }
