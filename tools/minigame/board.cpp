#include "board.h"

#include <sstream>
#include <vector>

#include "modes/minigame/mini_game_change.h"
#include "modes/minigame/mini_game_cross.h"
#include "modes/minigame/mini_game_nurie.h"
#include "modes/minigame/mini_game_puzzle9.h"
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
  out->clear();
  int v;
  while (in >> v) out->push_back(v);
  return in.eof() && static_cast<int>(out->size()) == n;
}

}  // namespace

int MiniGameType(CMiniGameBase* g) {
  if (dynamic_cast<CMiniGamePuzzle9*>(g)) return 0;
  if (dynamic_cast<CMiniGameChange*>(g)) return 1;
  if (dynamic_cast<CMiniGameNurie*>(g)) return 2;
  if (dynamic_cast<CMiniGameCross*>(g)) return 3;
  if (dynamic_cast<CMiniGameSlide16*>(g)) return 4;
  return -1;
}

std::string BoardText(CMiniGameBase* g) {
  std::ostringstream out;
  if (auto* p = dynamic_cast<CMiniGamePuzzle9*>(g)) {
    out << "held " << p->held << '\n';
    Join(out, "placed", p->placed, 9);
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
  }
  return out.str();
}

bool SetBoardLine(CMiniGameBase* g, const std::string& line, std::string* why) {
  std::istringstream in(line);
  std::string field;
  if (!(in >> field)) return true;  // a blank line
  std::vector<int> v;
  // n values, each within lo..hi (the pieces a board can hold).
  auto fill = [&](int32_t* to, int n, int lo, int hi) {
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
      p->pieces[v[0]] = CMiniGamePuzzle9::Piece{v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]};
      ok = true;
    }
  } else if (auto* c = dynamic_cast<CMiniGameChange*>(g)) {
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
  }
  if (!ok) *why = "not a field of this game, or not its count of numbers: " + line;
  return ok;
}
