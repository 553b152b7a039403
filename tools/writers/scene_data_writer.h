// Writes scene tables "spt\scene.dat": 32-bit little-endian words, the file
// size, the group count, then per group its entry count and entries (script
// number, segment count, segment numbers).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SceneTableEntry {
  int32_t script = 0;
  std::vector<int32_t> segments;
};
using SceneTableGroup = std::vector<SceneTableEntry>;

// The table as bytes; sizeWord < 0 stores the real size.
std::vector<uint8_t> SceneDataBytes(const std::vector<SceneTableGroup>& groups, int32_t sizeWord = -1);
// Any words as the file's bytes (for tables that lie about their counts).
std::vector<uint8_t> SceneDataWordBytes(const std::vector<int32_t>& words);
bool WriteSceneDataFile(const std::string& path, const std::vector<uint8_t>& bytes);
