// The base of every part drawn over the finished frame (game mouse cursor,
// message cursor, notices, scene and option buttons): its own settings list,
// the borrowed background store and a run of slots in it, one per layer.
#pragma once

class CFloatingLayerBack;
class CSetupList;

class CFloatingLayer {
 public:
  CFloatingLayer(CFloatingLayerBack* store, int first_slot);
  CFloatingLayer(const CFloatingLayer&) = delete;
  CFloatingLayer& operator=(const CFloatingLayer&) = delete;

  /* 0 */ virtual ~CFloatingLayer();
  /* 1 */ virtual void Release();
  // Saves the screen under layer `layer` at (x, y) into its slot.
  /* 2 */ virtual void SaveBack(int x, int y, int layer);
  // Reserves the slot of the layer (when it is 0 or more) and records the
  // size in the part's tables.
  /* 3 */ virtual void SetLayerSize(int width, int height, int layer);
  // New size tables of count entries (zero until set).
  /* 4 */ virtual void SetLayerNumber(int count);

  CSetupList* Settings() const { return settings_; }
  CFloatingLayerBack* Store() const { return store_; }
  int FirstSlot() const { return firstSlot_; }
  int LayerCount() const { return layerCount_; }
  int LayerWidth(int layer) const;
  int LayerHeight(int layer) const;

 protected:
  CSetupList* settings_ = nullptr;  // owned; the derived constructor loads it
  CFloatingLayerBack* store_ = nullptr;
  int firstSlot_ = -1;
  int layerCount_ = 1;
  int* layerWidths_ = nullptr;
  int* layerHeights_ = nullptr;
};
