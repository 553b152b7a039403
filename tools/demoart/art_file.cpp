/*
 * Writes pictures and raw bytes to disk, both savers passing their result through Said, which
 * reports a failure and hands the result on.
 */
#include "art_file.h"

#include <cstdio>

#include "writers/png_io.h"

namespace {

bool Said(bool ok, const std::string& path) {
  if (!ok) std::fprintf(stderr, "zav-demoart: cannot write %s\n", path.c_str());
  return ok;
}

}  // namespace

bool SaveArtPng(const std::string& path, int w, int h, const uint32_t* px, const uint8_t* alpha) {
  return Said(WritePngXrgb(path, w, h, px, w, alpha, w), path);
}

bool SaveArtFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  bool ok = f && !bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // Closing flushes buffered bytes, so a full disk may only show here.
  if (f && std::fclose(f) != 0) ok = false;
  return Said(ok, path);
}
