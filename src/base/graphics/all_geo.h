// Owner of the shape painter objects, created once with the back buffer.
#pragma once

class CAllGeo {
 public:
  CAllGeo();
  virtual ~CAllGeo();
  CAllGeo(const CAllGeo&) = delete;
  CAllGeo& operator=(const CAllGeo&) = delete;
};
