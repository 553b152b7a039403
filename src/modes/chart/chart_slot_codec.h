// The node slot file of the route chart: the game-status record, then the
// game variables, route bytes and open-bit words, each section a 32-bit byte
// length and its run-length packed values (little-endian throughout).
// Variables pack zero runs as 0, n (no limit); route bytes pack zero runs as
// 0, n with n at most 255; open words pack runs of -1 as -1, n.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int kChartVarCount = 1000;
constexpr size_t kChartRecordSize = 7088;

std::vector<int32_t> EncodeChartVars(const int32_t* vars, int count);
std::vector<uint8_t> EncodeChartRoute(const uint8_t* bytes, size_t count);
std::vector<int32_t> EncodeChartOpen(const uint32_t* words, size_t count);

// Decoders write into the table from its start and stop at its end; values
// beyond it are ignored. A pair with a count below 1 writes nothing.
// *set (when given) receives how many entries were written from the start.
void DecodeChartVars(const int32_t* in, size_t n, int32_t* vars, int count, int* set);
void DecodeChartRoute(const uint8_t* in, size_t n, uint8_t* bytes, size_t count);
void DecodeChartOpen(const int32_t* in, size_t n, uint32_t* words, size_t count);

// What a node slot file holds, unpacked.
struct ChartSlotContents {
  std::vector<uint8_t> record;        // kChartRecordSize bytes
  std::vector<int32_t> vars;          // kChartVarCount values
  int vars_set = 0;                   // how many from variable 0 the file gives
  std::vector<uint8_t> route;         // sized by the reader's table
  std::vector<uint32_t> open;         // sized by the reader's table
};

// The record's frame: 7088, 2, 0, 0, "GAMESTATUS".
void FrameChartRecord(uint8_t* record);
// The file's bytes from a framed record and the three tables.
std::vector<uint8_t> BuildChartSlotFile(const uint8_t* record, const int32_t* vars, const uint8_t* route,
                                        size_t route_count, const uint32_t* open, size_t open_count);
// Parses a slot file over the tables already in *out (route and open keep
// what the file does not give). False with a reason for a wrong frame, a
// section longer than the file or than its table can need, or bytes left
// over; *out is then unspecified, so parse into a copy.
bool ParseChartSlotFile(const uint8_t* data, size_t size, ChartSlotContents* out, std::string* why);
