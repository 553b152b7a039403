// Finished text lines kept on one screen-sized page, so that a line printed
// every frame is rendered once and afterwards only copied. Entries are
// stacked down the page from column 0 and the page is used as a ring: the
// oldest lines make room for new ones. A second page holds each line's ruby.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/graphics/picture.h"

class CStringImageCache {
 public:
  struct Entry {
    std::string key;  // the whole key, compared byte for byte
    int size = 0;     // requested font size
    int r = 0, g = 0, b = 0;
    int spacing = 0;
    int edge = 0;
    int width = 0;
    int height = 0;
    int row = 0;      // first page row of the picture
    bool ruby = false;
  };

  // A page of width x height (and a ruby page when ruby is on); room for
  // height / 16 entries. Sets the reveal colour to white at level 100.
  CStringImageCache(int width, int height, bool ruby);
  ~CStringImageCache();
  CStringImageCache(const CStringImageCache&) = delete;
  CStringImageCache& operator=(const CStringImageCache&) = delete;

  // The entry with this key and these attributes, or -1. Searched from the
  // oldest to the newest.
  int Find(std::string_view key, int size, int r, int g, int b, int spacing, int edge) const;
  // Stores rows 0..height-1, columns 0..width-1 of the string picture (and of
  // the ruby picture when given), evicting the oldest entries as needed.
  // The entry index, or -1 when the line does not fit even on an empty page.
  int Add(std::string_view key, int size, int r, int g, int b, int spacing, int edge, int width,
          int height, const CPicture* string, const CPicture* ruby);
  // Forgets every entry.
  void Clear();

  // Draws the part [dx, dx + w) of the entry's rectangle (sx, sy, w, h)
  // through a soft-edged window between the screen columns left and right:
  // fade-in over the first fadeWidth columns, fade-out over the last.
  void PrintFade(int entry, int left, int right, int fadeWidth, int dx, int dy, int sx, int sy, int w,
                 int h);
  void PrintRubyFade(int entry, int left, int right, int fadeWidth, int dx, int dy, int sx, int sy,
                     int w, int h);
  // The reveal effect on one character cell (progress 0..1000; flags 1 grow
  // the width, 2 the height, 4 stretch, 8 fade in, 16 a box of the reveal
  // colour).
  void PrintReveal(int entry, int dx, int dy, int sx, int sy, int cellWidth, int cellHeight, int flags,
                   int progress);

  int Capacity() const { return capacity_; }
  int Count() const { return count_; }
  int Oldest() const { return oldest_; }
  int WriteRow() const { return writeRow_; }
  int FreeRows() const { return freeRows_; }
  const Entry& GetEntry(int i) const { return entries_[static_cast<size_t>(i)]; }
  bool IsLive(int i) const;
  CPicture* Page() { return &page_; }
  CPicture* RubyPage() { return hasRuby_ ? &rubyPage_ : nullptr; }
  bool HasRuby() const { return hasRuby_; }

 private:
  void Fade(CPicture* page, int entry, int left, int right, int fadeWidth, int dx, int dy, int sx,
            int sy, int w, int h);
  // Clips a source rectangle to the entry; false when nothing is left.
  bool ClipToEntry(const Entry& e, int& dx, int& dy, int& sx, int& sy, int& w, int& h) const;

  CPicture page_;
  CPicture rubyPage_;
  int width_ = 0;
  int height_ = 0;
  int capacity_ = 1;
  std::vector<Entry> entries_;
  bool hasRuby_ = false;
  int count_ = 0;
  int oldest_ = 0;
  int writeRow_ = 0;
  int freeRows_ = 0;
};
