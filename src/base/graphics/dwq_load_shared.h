// What the files of the picture loader share: the load buffer and the other
// single objects, the limits, and reads bounded by the picture's bytes left.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

class CPicture;
class CJpegDecoder;
class CPngHolder;
class CDwqPackTables;

constexpr size_t kDwqLoadBufferBytes = 3146806;
constexpr int32_t kDwqBulkBytes = 3145728;  // bulk reads and the unknown size
constexpr int kDwqMaxRowBytes = 8192;
constexpr int64_t kDwqMaxPlanePixels = 16384LL * 16384LL;

// The load buffer, decoder and holder, created on first use if
// LoadDwqPackTables has not run; null only when memory runs out.
uint8_t* DwqLoadBuffer();
CJpegDecoder* DwqJpegDecoder();
CPngHolder* DwqPngHolder();
// The pack tables, or null when there are no packs.
const CDwqPackTables* DwqPackTables();

// Exactly n bytes of the picture's data (never more than its bytes left);
// lowers the bytes left.
bool DwqRead(CPicture* picture, FILE* stream, void* out, size_t n);
// Up to n bytes; returns how many came.
size_t DwqReadUpTo(CPicture* picture, FILE* stream, void* out, size_t n);

// Whether planes of w x h pixels may be made; a larger picture is refused
// with the loader's out-of-memory line for the picture.
bool DwqPlaneAllowed(CPicture* picture, int64_t w, int64_t h);

// Checks the bitmap info header's geometry before CPicture::SetBmpGeometry
// takes it: size, bit count, row stride and the kind's needs.
bool DwqBmpGeometryOk(CPicture* picture, const char** why);

// One packed row: zero runs (a zero byte and a count) and literal bytes,
// giving exactly `width` bytes, XORed with `prev` (the row above). False when
// the codes run out or a run passes the end of the row.
bool DwqUnpackRow(const uint8_t* src, size_t size, size_t* at, uint8_t* row, const uint8_t* prev, int width);
