// Small word helpers shared by the interpreter's source files.
#pragma once

#include <cstdint>

#include "core/script_codes.h"
#include "host/host_text.h"

namespace script {

// The system's own texts, kept readable in the sources.
inline const char* Jp(const char* utf8) { return SjisLiteral(utf8); }

inline uint32_t U(int w) { return static_cast<uint32_t>(w); }

inline bool IsControl(const int* c, uint32_t subtype) {
  return U(c[1]) == kTypeControl && U(c[2]) == subtype;
}

}  // namespace script
