// Row kernels of the headless present: a 32-bit frame row copied into the
// client picture with the fourth byte cleared. The packed form gives the
// plain form's words bit for bit; both are here so that tests can hold them
// side by side.
#pragma once

#include <cstdint>

// out[i] = the word at in + 4 i, AND 0x00FFFFFF, for i in 0..n - 1. The
// source need not be aligned; the two ranges must not overlap.
void HostCopyRowRgbPlain(const uint8_t* in, uint32_t* out, int n);
void HostCopyRowRgbPacked(const uint8_t* in, uint32_t* out, int n);
