/*
 * Holds a part's layer sizes and turns layer numbers into store slots by adding the first slot.
 * The layer count bounds the table accesses here, so it drops to 0 when the tables are freed or
 * cannot be allocated.
 */
#include "parts/floating_layer.h"

#include <new>

#include "base/lists/setup_list.h"
#include "parts/floating_layer_back.h"

CFloatingLayer::CFloatingLayer(CFloatingLayerBack* store, int first_slot) : store_(store), firstSlot_(first_slot) {
  SetLayerNumber(1);
}

CFloatingLayer::~CFloatingLayer() { CFloatingLayer::Release(); }

void CFloatingLayer::Release() {
  delete[] layerWidths_;
  delete[] layerHeights_;
  layerWidths_ = layerHeights_ = nullptr;
  layerCount_ = 0;
  delete settings_;
  settings_ = nullptr;
}

void CFloatingLayer::SaveBack(int x, int y, int layer) {
  if (store_ && layer >= 0 && layer < layerCount_) store_->SaveBack(firstSlot_ + layer, x, y);
}

void CFloatingLayer::SetLayerSize(int width, int height, int layer) {
  // The slot is reserved even for a layer outside the tables. First slot -1 with layer 0 gives -1,
  // so only the size is recorded.
  if (store_ && firstSlot_ + layer >= 0) store_->GetBuffer(firstSlot_ + layer, width, height);
  if (layer < 0 || layer >= layerCount_) return;
  layerWidths_[layer] = width;
  layerHeights_[layer] = height;
}

void CFloatingLayer::SetLayerNumber(int count) {
  delete[] layerWidths_;
  delete[] layerHeights_;
  layerCount_ = count > 0 ? count : 0;
  // At least one entry is requested even for a count of 0, so a null table can only mean a failed
  // allocation.
  layerWidths_ = new (std::nothrow) int[layerCount_ > 0 ? layerCount_ : 1]();
  layerHeights_ = new (std::nothrow) int[layerCount_ > 0 ? layerCount_ : 1]();
  if (!layerWidths_ || !layerHeights_) layerCount_ = 0;
}

int CFloatingLayer::LayerWidth(int layer) const {
  return layer >= 0 && layer < layerCount_ ? layerWidths_[layer] : 0;
}

int CFloatingLayer::LayerHeight(int layer) const {
  return layer >= 0 && layer < layerCount_ ? layerHeights_[layer] : 0;
}
