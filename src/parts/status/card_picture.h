// The card faces of the card screen and the rule that draws one cell of a
// card or power-mark strip for a power index: each of the ten indexes has a
// seat (the cell's column in the strip) and a print type; type 0 draws the
// cell plainly, any other type draws it with the effect of the index itself
// (1 colour added, 2 translucent, 3 masked, others the blit variant).
#pragma once

#include <memory>
#include <string>

class CPicture;

// The power tables the card screen keeps and its card faces share.
struct CardPowerTables {
  static constexpr int kCount = 10;
  int seat[kCount] = {};
  int printType[kCount] = {0, 1, 2, 3, 4, 0, 0, 0, 0, 0};
  int addColor[3] = {64, 96, 32};
  int transPercent = 50;
};

// Draws the cell (sx, 0, w, h) of the picture at (x, y) for power index k
// with the tables' type, colour and percent. Indexes outside 0..9 draw
// nothing (the tables have ten entries).
void PrintCardCell(CPicture* picture, const CardPowerTables& t, int k, int sx, int w, int h, int x, int y);

class CCardPicture {
 public:
  // variant: the picture is "sys\%s_%d" with 1 instead of "sys\%s".
  CCardPicture(const char* name, int width, int height, int variant, const CardPowerTables* tables);
  ~CCardPicture();
  CCardPicture(const CCardPicture&) = delete;
  CCardPicture& operator=(const CCardPicture&) = delete;

  // Loads the face once; loading the same name again does nothing.
  void Load();
  // The face cell of power index k at (x, y); the second argument is not used.
  void Print(int k, int ignored, int x, int y);

  int Loaded() const { return loaded_; }
  const std::string& Name() const { return name_; }
  std::string FileName() const;

 private:
  int width_, height_;
  std::string name_;
  int loaded_ = -1;
  int variant_;
  std::unique_ptr<CPicture> picture_;
  const CardPowerTables* tables_;
};
