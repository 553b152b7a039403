// PNG files for tools and tests: 32-bit 0x00RRGGBB pixels in and out, with an
// optional 8-bit plane as the alpha channel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes an RGB (or RGBA when alpha is given) PNG. pitch_px counts pixels.
bool WritePngXrgb(const std::string& path, int w, int h, const uint32_t* px, int pitch_px,
                  const uint8_t* alpha = nullptr, int alpha_pitch = 0);
// Reads any PNG as 0x00RRGGBB pixels (w * h, no padding) with the values it
// stores (16-bit samples by their high byte; no gamma applied); alpha (when
// given) receives the alpha channel, 255 where the file has none.
bool ReadPngXrgb(const std::string& path, int* w, int* h, std::vector<uint32_t>* px,
                 std::vector<uint8_t>* alpha = nullptr);
// The same from and to memory.
bool EncodePngXrgb(std::vector<uint8_t>* out, int w, int h, const uint32_t* px, int pitch_px,
                   const uint8_t* alpha = nullptr, int alpha_pitch = 0);
bool DecodePngXrgb(const std::vector<uint8_t>& in, int* w, int* h, std::vector<uint32_t>* px,
                   std::vector<uint8_t>* alpha = nullptr);
