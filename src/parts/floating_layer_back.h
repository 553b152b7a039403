// The store of the screen areas that floating parts cover: 64 numbered
// slots, each a picture of the size reserved for it, the point it was saved
// from and a saved flag. A floating part saves the area under it right
// before it draws; the next frame puts every saved area back, lowest slot
// first, before the mode draws. That is right only while parts are drawn in
// descending slot order (the game mouse cursor, slot 0, last), which the
// frame step keeps.
#pragma once

class CPicture;

class CFloatingLayerBack {
 public:
  static constexpr int kSlots = 64;

  CFloatingLayerBack() = default;
  ~CFloatingLayerBack();
  CFloatingLayerBack(const CFloatingLayerBack&) = delete;
  CFloatingLayerBack& operator=(const CFloatingLayerBack&) = delete;

  // Makes sure the slot has a picture of at least w x h (a larger request
  // replaces it by one of exactly w x h), records w x h as the used size and
  // clears the saved flag. 0 for a slot outside 0..63 or no memory.
  int GetBuffer(int slot, int w, int h);
  // Copies the screen area at (x, y) of the used size into the slot; pixels
  // off the screen are not copied. 0 when the slot cannot hold it.
  int SaveBack(int slot, int x, int y);
  // Puts one saved area back (opaque, clipped) and marks it dirty.
  int RestoreBack(int slot);
  void RestoreAll();
  void ClearAllSaved();
  int ClearSaved(int slot);
  int SetSaved(int slot, int x, int y);

  // What tests and owners read.
  int IsSaved(int slot) const { return Valid(slot) ? saved_[slot] : 0; }
  const CPicture* Picture(int slot) const { return Valid(slot) ? pictures_[slot] : nullptr; }
  int UsedWidth(int slot) const { return Valid(slot) ? used_[slot][0] : 0; }
  int UsedHeight(int slot) const { return Valid(slot) ? used_[slot][1] : 0; }

 private:
  static bool Valid(int slot) { return slot >= 0 && slot < kSlots; }

  CPicture* pictures_[kSlots] = {};
  int saved_[kSlots] = {};
  int position_[kSlots][2] = {};
  int used_[kSlots][2] = {};
  int allocated_[kSlots][2] = {};
};
