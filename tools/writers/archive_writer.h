// Writes archives in the engine's "iospack.qoz" layout, for tests and the
// demo game.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ArchiveFile {
  std::string name;  // file name without folder, as stored (Shift-JIS bytes)
  std::vector<uint8_t> data;
};

struct ArchiveSection {
  std::string folder;  // data folder with backslashes, e.g. "dwq\\an"
  std::vector<ArchiveFile> files;
};

// The archive bytes for these sections, in the given order, with 1024 hash
// buckets and overflow chains.
std::vector<uint8_t> BuildArchive(const std::vector<ArchiveSection>& sections);

// One section per folder of the tree under src_dir (files directly in
// src_dir are skipped: the engine finds only paths with a folder). Names on
// disk are taken as UTF-8 and stored as Shift-JIS when they convert.
std::vector<ArchiveSection> SectionsFromTree(const std::string& src_dir);

// Writes a whole file, making its folders.
bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>* bytes);
