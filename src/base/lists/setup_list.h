// Settings lookups over a settings list that report whether the key was
// present, so that callers keep their built-in defaults for absent keys.
#pragma once

class CNameList;

class CSetupList {
 public:
  CSetupList() = default;
  // Borrows a list (never freed here).
  explicit CSetupList(CNameList* borrowed) : list_(borrowed) {}
  virtual ~CSetupList();
  CSetupList(const CSetupList&) = delete;
  CSetupList& operator=(const CSetupList&) = delete;

  virtual void Release();

  // Reads settings list `name` into the owned list (appending to it on a
  // second call) and looks up in it from then on.
  int Load(const char* name);
  int GetInt(int* value, const char* key) const;
  int GetString(const char** value, const char* key) const;

  CNameList* List() const { return list_; }

 private:
  CNameList* list_ = nullptr;
  CNameList* owned_ = nullptr;
};
