/*
 * Turns text into a list file's bytes, inverting them on request, and hands them to
 * WriteFileBytes; inverting twice gives the input back.
 */
#include "writers/list_writer.h"

#include "writers/archive_writer.h"

std::vector<uint8_t> InvertListBytes(const std::vector<uint8_t>& in) {
  std::vector<uint8_t> out(in.size());
  for (size_t i = 0; i < in.size(); ++i) out[i] = static_cast<uint8_t>(255 - in[i]);
  return out;
}

bool WriteListFile(const std::string& path, const std::string& text, bool invert) {
  std::vector<uint8_t> bytes(text.begin(), text.end());
  return WriteFileBytes(path, invert ? InvertListBytes(bytes) : bytes);
}
