// The demo's system menu and configuration pictures.
#pragma once

#include <string>

// Writes the system menu's and the configuration screen's PNG files into dir.
bool PaintSystemParts(const std::string& dir);
