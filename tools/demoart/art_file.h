// The demo's pictures and sounds written into the art folder; a file that
// cannot be written is said on standard error.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The picture as a PNG at path, alpha (null: none) as its alpha.
bool SaveArtPng(const std::string& path, int w, int h, const uint32_t* px, const uint8_t* alpha);

// The bytes as the file at path; an empty image counts as not written.
bool SaveArtFile(const std::string& path, const std::vector<uint8_t>& bytes);
