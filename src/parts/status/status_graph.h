// A set of game variables drawn as one graph: horizontal or vertical bars,
// a pie, a line or a radar chart, each item filled with its colour or cut out
// of its picture. The status screen fills in the items' variable numbers and
// values and the grow-in percentage; the graph keeps the layout it read from
// the screen's settings list under a key prefix ("set1", ...).
#pragma once

#include <memory>
#include <vector>

#include "parts/status/graph_shape.h"

class CNameList;
class CPicture;
class CSystemPictureList;

class CStatusGraph {
 public:
  enum { kBarsX = 1, kBarsY = 2, kPie = 3, kLine = 4, kRadar = 5 };

  struct Item {
    int sizeX = 64, sizeY = 64;
    int x = 0, y = 0;
    const char* varName = nullptr;  // points into the list or a built-in text
    int varNumber = -1;             // written by the screen
    int value = 0;                  // written by the screen
    int max = 100;
    int color[4] = {255, 255, 255, 255};  // red, green, blue, opacity
    CPicture* picture = nullptr;          // borrowed from the picture list
    std::unique_ptr<CGraphShape> shape;   // pie and radar only
  };

  // pictures: where "sys\%s" pictures come from (borrowed; may be null when
  // no item uses pictures).
  CStatusGraph(CNameList* list, const char* prefix, CSystemPictureList* pictures);
  ~CStatusGraph();
  CStatusGraph(const CStatusGraph&) = delete;
  CStatusGraph& operator=(const CStatusGraph&) = delete;

  void PrintBarsX();
  void PrintBarsY();
  void PrintPie();
  void PrintLine();
  void PrintRadar();
  // The drawing operation of the graph's type; other types draw nothing.
  void Print();

  int Type() const { return type_; }
  int Count() const { return static_cast<int>(items_.size()); }
  Item& At(int i) { return items_[static_cast<size_t>(i)]; }
  const Item& At(int i) const { return items_[static_cast<size_t>(i)]; }
  // 0..100, written before every drawing; only the bar types use it.
  int percent = 100;

 private:
  // A pie or radar shape at item 1's position.
  void Fill(const Item& it) const;

  std::vector<Item> items_;
  int type_ = kBarsX;
  int picFlag_ = 0;
  int lineSize_ = 3;
  int perFlag_ = 0;
};
