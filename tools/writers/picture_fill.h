// Pictures made in memory for tools and tests: a loaded 32-bit picture from
// pixels (0x00RRGGBB) and, when given, an 8-bit mask plane.
#pragma once

#include <cstdint>
#include <string>

class CPicture;

// Replaces what the picture held. name (at most 255 bytes) is remembered as
// the picture's file name. false when the planes cannot be allocated.
bool FillPicture(CPicture* picture, int width, int height, const uint32_t* pixels,
                 const uint8_t* mask, const std::string& name = "");
// Reads a PNG into the picture; its alpha channel becomes the mask plane
// when the file has one that is not fully opaque, or when withMask is set.
bool LoadPictureFromPng(CPicture* picture, const std::string& path, bool withMask);
