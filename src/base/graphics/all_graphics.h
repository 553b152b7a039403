// Owner of the whole-screen filter objects, created once with the back buffer.
#pragma once

class CAllGraphics {
 public:
  CAllGraphics();
  virtual ~CAllGraphics();
  CAllGraphics(const CAllGraphics&) = delete;
  CAllGraphics& operator=(const CAllGraphics&) = delete;
};
