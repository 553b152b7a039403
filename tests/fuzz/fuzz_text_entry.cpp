// Typed text from outside: any bytes as text an input method commits, then
// as character messages to the edit box with a field of any size. The box
// never holds more than its field, and never half a character.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/host_text.h"
#include "parts/text/edit_box.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int maxBytes = data[0] % 40;
  const std::string committed =
      HostCommittedTextToSjis(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
  for (unsigned char c : committed)
    if (c < 0x20 || c == 0x7F) std::abort();
  CEditBox box(nullptr, nullptr, nullptr, nullptr);
  box.SetBufferSize(maxBytes, 0);
  box.ImeOn();
  for (unsigned char c : committed) box.OnChar(c);
  // The raw bytes too, controls and broken pairs included.
  for (size_t i = 1; i < size; ++i) box.OnChar(data[i]);
  if (box.Length() > maxBytes || box.Length() % 2 != 0) std::abort();
  box.SetText(committed.c_str());
  if (box.Length() > maxBytes) std::abort();
  return 0;
}
