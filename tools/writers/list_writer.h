// The two forms of a list file: ".xtx" is the text, ".fxf" the same bytes
// each inverted (b becomes 255 - b).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

std::vector<uint8_t> InvertListBytes(const std::vector<uint8_t>& in);
// Writes `text` as a list file; invert selects the ".fxf" form.
bool WriteListFile(const std::string& path, const std::string& text, bool invert);
