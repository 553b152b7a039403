// The base class of every screen mode. This is its least form: what the game
// object's mode table needs (a mode object is deleted through its virtual
// destructor and takes a parameter from the game); the mode framework comes
// with the program-runs work.
#pragma once

class CGameCallBack;

class CCommonGeneral {
 public:
  explicit CCommonGeneral(CGameCallBack* game) : game_(game) {}
  virtual ~CCommonGeneral() = default;
  CCommonGeneral(const CCommonGeneral&) = delete;
  CCommonGeneral& operator=(const CCommonGeneral&) = delete;

  virtual void SetParam(int value) { param_ = value; }
  int Param() const { return param_; }

 protected:
  CGameCallBack* game_;
  int param_ = 0;
};
