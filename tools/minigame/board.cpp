/*
 * Turns the state of a running mini game into lines of text and sets it again from such lines,
 * each a field name followed by integers. BoardText and SetBoardLine find the game's class by
 * dynamic_cast and work directly on its members, so a field added to one usually needs its
 * counterpart in the other. SetBoardLine takes one line at a time and checks its numbers before
 * storing them. It accepts less than BoardText can write: a phase other than 0 or 1, for example,
 * is refused. Lines already applied stay in force when a later one fails.
 */
#include "board.h"

#include <sstream>
#include <vector>

#include "base/graphics/screen_buffer.h"
#include "modes/minigame/mini_game_change.h"
#include "modes/minigame/mini_game_cross.h"
#include "modes/minigame/mini_game_golf.h"
#include "modes/minigame/mini_game_kushi.h"
#include "modes/minigame/mini_game_monte.h"
#include "modes/minigame/mini_game_nikaku.h"
#include "modes/minigame/mini_game_nurie.h"
#include "modes/minigame/mini_game_puzzle9.h"
#include "modes/minigame/mini_game_pyramid.h"
#include "modes/minigame/mini_game_slide16.h"

namespace {

template <class T>
void Join(std::ostringstream& out, const char* name, const T* values, int n) {
  out << name;
  for (int i = 0; i < n; ++i) out << ' ' << values[i];
  out << '\n';
}

// The integers after the field name; false unless there are exactly n.
bool Values(std::istringstream& in, int n, std::vector<int>* out) {
  // Clearing first lets the caller use one vector for several lines.
  out->clear();
  int v;
  while (in >> v) out->push_back(v);
  // The loop above stops at the end of the line or at a word that is no integer, and eof tells the
  // two apart: "1 2" passes for n = 2, while "1 2 x" stops before the end and fails.
  return in.eof() && static_cast<int>(out->size()) == n;
}

// "NAME N C1 .. CN": a pile's count, then its cards bottom first.
void Pile(std::ostringstream& out, const char* name, const int32_t* cards, int n) {
  out << name << ' ' << n;
  for (int i = 0; i < n; ++i) out << ' ' << cards[i];
  out << '\n';
}

// A pile line's count (up to `room`) and its cards, each a card number.
bool SetPile(std::istringstream& in, int32_t* count, int32_t* cards, int room, int top) {
  std::vector<int> v;
  int x;
  while (in >> x) v.push_back(x);
  // The first number must agree with how many follow: "stock 3 10 11 12" gives four values, and 4
  // == 3 + 1. An empty pile is written as a plain 0.
  if (!in.eof() || v.empty() || v[0] < 0 || v[0] > room || static_cast<int>(v.size()) != v[0] + 1) return false;
  // The cards are all checked before count or cards is changed, so a refused line leaves the pile
  // as it was.
  for (size_t i = 1; i < v.size(); ++i)
    if (v[i] < 0 || v[i] > top) return false;
  *count = v[0];
  // Slots from the new count upward keep their old contents; the count alone says where the pile
  // ends.
  for (int i = 0; i < v[0]; ++i) cards[i] = v[static_cast<size_t>(i) + 1];
  return true;
}

// Writes the board as one line per row, in the form that SetBoardLine's "row" field reads back.
// Cells are numbered through with 20 to a row, so row 2, column 5 is cell 45.
void TileBoard(std::ostringstream& out, CMiniGameMahjongCommon* t) {
  out << "phase " << t->phase << "\ntokens " << t->tokenCount << "\nselected " << t->selected << '\n';
  for (int r = 0; r < CMiniGameMahjongCommon::kRows; ++r) {
    out << "row " << r;
    for (int c = 0; c < CMiniGameMahjongCommon::kColumns; ++c) out << ' ' << t->At(r * 20 + c);
    out << '\n';
  }
}

}  // namespace

// A null pointer fails each cast and gives -1, the same as a class not listed here.
int MiniGameType(CMiniGameBase* g) {
  if (dynamic_cast<CMiniGamePuzzle9*>(g)) return 0;
  if (dynamic_cast<CMiniGameChange*>(g)) return 1;
  if (dynamic_cast<CMiniGameNurie*>(g)) return 2;
  if (dynamic_cast<CMiniGameCross*>(g)) return 3;
  if (dynamic_cast<CMiniGameSlide16*>(g)) return 4;
  if (dynamic_cast<CMiniGameMonte*>(g)) return 5;
  if (dynamic_cast<CMiniGamePyramid*>(g)) return 6;
  if (dynamic_cast<CMiniGameGolf*>(g)) return 7;
  if (dynamic_cast<CMiniGameNikaku*>(g)) return 8;
  if (dynamic_cast<CMiniGameKushi*>(g)) return 9;
  return -1;
}

// Gives an empty string for null or for a class without a branch. Field names and the order of the
// numbers must match what SetBoardLine expects.
std::string BoardText(CMiniGameBase* g) {
  std::ostringstream out;
  if (auto* p = dynamic_cast<CMiniGamePuzzle9*>(g)) {
    out << "held " << p->held << '\n';
    Join(out, "placed", p->placed, 9);
    // A piece line holds its index and nine members, the ten numbers that SetBoardLine asks for.
    for (int i = 0; i < CMiniGamePuzzle9::kPieces; ++i) {
      const CMiniGamePuzzle9::Piece& q = p->pieces[i];
      out << "piece " << i << ' ' << q.floating << ' ' << q.number << ' ' << q.picture << ' ' << q.sx << ' ' << q.sy
          << ' ' << q.x << ' ' << q.y << ' ' << q.vx << ' ' << q.vy << '\n';
    }
  } else if (auto* c = dynamic_cast<CMiniGameChange*>(g)) {
    out << "hand " << c->hand << '\n';
    Join(out, "cells", c->cells, 16);
  } else if (auto* x = dynamic_cast<CMiniGameCross*>(g)) {
    Join(out, "cells", x->cells, 64);
  } else if (auto* s = dynamic_cast<CMiniGameSlide16*>(g)) {
    Join(out, "cells", s->cells, 16);
  } else if (auto* n = dynamic_cast<CMiniGameNurie*>(g)) {
    out << "stroke " << n->stroke << ' ' << n->strokeX << ' ' << n->strokeY << ' ' << n->strokeW << ' ' << n->strokeH
        << '\n';
  } else if (auto* f = dynamic_cast<CMiniGameGolf*>(g)) {
    out << "phase " << f->phase << '\n';
    Pile(out, "stock", f->deck, f->stockCount);
    out << "foundation " << f->foundation << '\n';
    Join(out, "tableau", f->tableau, 35);
  } else if (auto* m = dynamic_cast<CMiniGameMonte*>(g)) {
    out << "phase " << m->phase << "\nselected " << m->selected << '\n';
    Pile(out, "stock", m->deck, m->stockCount);
    Join(out, "grid", m->grid, 24);
  } else if (auto* y = dynamic_cast<CMiniGamePyramid*>(g)) {
    out << "phase " << y->phase << "\nselected " << y->selected << "\nturnbacks " << y->turnBacks << '\n';
    Pile(out, "stock", y->deck, y->stockCount);
    Pile(out, "waste", y->waste, y->wasteCount);
    Join(out, "pyramid", y->pyramid, 28);
  } else if (auto* t = dynamic_cast<CMiniGameMahjongCommon*>(g)) {
    TileBoard(out, t);
  }
  return out.str();
}

// Returns true for a blank line without touching the game. Otherwise the stream stands just behind
// the field name, and the matching field reads the rest. why is written only on failure.
bool SetBoardLine(CMiniGameBase* g, const std::string& line, std::string* why) {
  std::istringstream in(line);
  std::string field;
  if (!(in >> field)) return true;  // a blank line
  std::vector<int> v;
  // n values, each within lo..hi (the pieces a board can hold).
  auto fill = [&](int32_t* to, int n, int lo, int hi) {
    // Nothing is stored until the count and each value have passed. The call uses up the rest of
    // the line, so it can run just once per line.
    if (!Values(in, n, &v)) return false;
    for (int x : v)
      if (x < lo || x > hi) return false;
    for (int i = 0; i < n; ++i) to[i] = v[static_cast<size_t>(i)];
    return true;
  };
  bool ok = false;
  if (auto* p = dynamic_cast<CMiniGamePuzzle9*>(g)) {
    if (field == "held") {
      ok = fill(&p->held, 1, -1, CMiniGamePuzzle9::kPieces - 1);
    } else if (field == "placed") {
      ok = fill(p->placed, 9, 0, 1);
    } else if (field == "piece" && Values(in, 10, &v) && v[0] >= 0 && v[0] < CMiniGamePuzzle9::kPieces &&
               v[2] >= -1 && v[2] < 9 && (v[3] == 0 || v[3] == 1)) {
      // v[0] picks the piece and the other nine fill its members in declaration order, so
      // reordering Piece would break this. Of these, only number (-1 to 8) and picture (0 or 1)
      // are range-checked; the positions and speeds are taken as given.
      p->pieces[v[0]] = CMiniGamePuzzle9::Piece{v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]};
      ok = true;
    }
  } else if (auto* c = dynamic_cast<CMiniGameChange*>(g)) {
    // Field names differ, so at most one of these tests matches; with an unknown name ok stays
    // false and the line is refused. The same holds for the later games.
    if (field == "hand") ok = fill(&c->hand, 1, -1, 15);
    if (field == "cells") ok = fill(c->cells, 16, -1, 15);
  } else if (auto* x = dynamic_cast<CMiniGameCross*>(g)) {
    if (field == "cells") ok = fill(x->cells, 64, 0, 1);
  } else if (auto* s = dynamic_cast<CMiniGameSlide16*>(g)) {
    if (field == "cells") ok = fill(s->cells, 16, 0, 15);
  } else if (auto* n = dynamic_cast<CMiniGameNurie*>(g)) {
    if (field == "stroke" && Values(in, 5, &v)) {
      n->stroke = v[0], n->strokeX = v[1], n->strokeY = v[2], n->strokeW = v[3], n->strokeH = v[4];
      ok = true;
    }
  } else if (auto* f = dynamic_cast<CMiniGameGolf*>(g)) {
    if (field == "phase") ok = fill(&f->phase, 1, 0, 1);  // an animation needs its card
    // This pile takes up to 54 cards numbered 0 to 53; the piles of the two card games below take
    // 52, numbered 0 to 51.
    if (field == "stock") ok = SetPile(in, &f->stockCount, f->deck, 54, 53);
    if (field == "foundation") ok = fill(&f->foundation, 1, -1, 53);
    if (field == "tableau" && fill(f->tableau, 35, -1, 53)) {
      // Each column holds its cards from row 0 down to its height.
      for (int c = 0; c < 7; ++c) {
        // Heights are not part of the text, so they are rebuilt from the cells. Column 2 owns
        // cells 10 to 14: with 7, 31, -1, -1, -1 its height becomes 2. Counting stops at the first
        // negative cell.
        f->heights[c] = 0;
        while (f->heights[c] < 5 && f->tableau[c * 5 + f->heights[c]] >= 0) ++f->heights[c];
      }
      ok = true;
    }
    // The members were changed behind the game's back, so the whole screen is marked for
    // redrawing. A refused line asks for none.
    if (ok) SetFullRedraw();
  } else if (auto* m = dynamic_cast<CMiniGameMonte*>(g)) {
    if (field == "phase") ok = fill(&m->phase, 1, 0, 1);
    if (field == "selected") ok = fill(&m->selected, 1, -1, 23);
    if (field == "stock") ok = SetPile(in, &m->stockCount, m->deck, 52, 51);
    if (field == "grid") ok = fill(m->grid, 24, -1, 51);
    if (ok) SetFullRedraw();
  } else if (auto* y = dynamic_cast<CMiniGamePyramid*>(g)) {
    if (field == "phase") ok = fill(&y->phase, 1, 0, 1);
    // The upper limit is 29 although the pyramid has 28 cells, numbered 0 to 27.
    if (field == "selected") ok = fill(&y->selected, 1, -1, 29);
    if (field == "turnbacks") ok = fill(&y->turnBacks, 1, 0, 1);
    if (field == "stock") ok = SetPile(in, &y->stockCount, y->deck, 52, 51);
    if (field == "waste") ok = SetPile(in, &y->wasteCount, y->waste, 52, 51);
    if (field == "pyramid") ok = fill(y->pyramid, 28, -1, 51);
    if (ok) SetFullRedraw();
  } else if (auto* t = dynamic_cast<CMiniGameMahjongCommon*>(g)) {
    long r = -1;
    if (field == "phase") ok = fill(&t->phase, 1, 0, 1);  // reveal or play: the others need their state
    if (field == "tokens") ok = fill(&t->tokenCount, 1, 0, 6);
    if (field == "selected") ok = fill(&t->selected, 1, -1, 199);
    // The row number is taken from the stream first, which leaves fill exactly the 20 cells: "row
    // 3" stores from board + 60. Without a board the line is refused.
    if (field == "row" && (in >> r) && r >= 0 && r < 10 && t->board) ok = fill(t->board + r * 20, 20, -1, 144);
    if (ok) SetFullRedraw();
  }
  // The message quotes the whole line, since the stream has already been read past the part that
  // failed.
  if (!ok) *why = "not a field of this game, or not its count of numbers: " + line;
  return ok;
}
