// The base of the parts that own one settings list (the message window).
#pragma once

class CNameList;

class CBasicSetup {
 public:
  CBasicSetup() = default;
  CBasicSetup(const CBasicSetup&) = delete;
  CBasicSetup& operator=(const CBasicSetup&) = delete;
  /* 0 */ virtual ~CBasicSetup();

  CNameList* list = nullptr;  // owned
};
