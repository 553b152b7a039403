/*
 * Resets the state words of all keys to 0 at once.
 */
#include "base/input/my_key_status.h"

#include <cstring>

void CMyKeyStatus::Clear() { std::memset(key, 0, sizeof key); }
