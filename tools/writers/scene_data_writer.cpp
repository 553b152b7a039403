/*
 * Flattens the scene tables into a list of 32-bit words, turns the words into bytes and writes
 * bytes to a file.
 */
#include "writers/scene_data_writer.h"

#include <cstdio>

std::vector<uint8_t> SceneDataWordBytes(const std::vector<int32_t>& words) {
  std::vector<uint8_t> out;
  out.reserve(words.size() * 4);
  for (int32_t w : words) {
    const uint32_t v = static_cast<uint32_t>(w);
    // Shifting puts the low byte first whatever the byte order of the machine.
    for (int b = 0; b < 4; ++b) out.push_back(static_cast<uint8_t>(v >> (8 * b)));
  }
  return out;
}

std::vector<uint8_t> SceneDataBytes(const std::vector<SceneTableGroup>& groups, int32_t sizeWord) {
  std::vector<int32_t> words = {0, static_cast<int32_t>(groups.size())};
  for (const SceneTableGroup& g : groups) {
    words.push_back(static_cast<int32_t>(g.size()));
    for (const SceneTableEntry& e : g) {
      words.push_back(e.script);
      words.push_back(static_cast<int32_t>(e.segments.size()));
      words.insert(words.end(), e.segments.begin(), e.segments.end());
    }
  }
  // The size is known only now, so word 0 was held by a zero. One group with one entry of two
  // segments makes 7 words, size 28.
  words[0] = sizeWord < 0 ? static_cast<int32_t>(words.size() * 4) : sizeWord;
  return SceneDataWordBytes(words);
}

bool WriteSceneDataFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}
