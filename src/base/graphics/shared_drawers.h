// The drawers every screen shares live in globals: the set that owns them
// makes each once and frees it at its end, leaving the global empty.
#pragma once

template <class T, class... Args>
void MakeDrawer(T*& p, Args... args) {
  if (!p) p = new T(args...);
}

template <class T>
void DropDrawer(T*& p) {
  delete p;
  p = nullptr;
}
