// Small helpers the effects share for the pictures and the back buffer.
#pragma once

#include <cstdint>

class CPicture;

// The picture holds pixels that can be drawn (it was loaded or filled).
bool PictureHolds(const CPicture* p);
// The picture can be read pixel by pixel: holds 32-bit pixels (no palette).
bool PictureHasPixels32(const CPicture* p);
// Copies width x height pixels of the picture's top-left corner to or from
// the whole back buffer; nothing when the sizes differ or a plane is missing.
void CopyPictureToScreen(const CPicture* p);
void CopyScreenToPicture(CPicture* p);
// Fills the whole back buffer through the screen fill (when it exists).
void FillScreenColour(int red, int green, int blue);
// Writes one pixel value into every pixel of the back buffer.
void WriteScreenPixels(uint32_t value);
