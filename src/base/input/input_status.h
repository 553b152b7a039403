// The game's input status: leads to its mouse status and key status, which
// the game object owns.
#pragma once

class CMouseStatus;
class CMyKeyStatus;

class CInputStatus {
 public:
  CInputStatus(CMouseStatus* mouse, CMyKeyStatus* key) : mouse(mouse), key(key) {}
  virtual ~CInputStatus() = default;

  CMouseStatus* mouse;
  CMyKeyStatus* key;
};
