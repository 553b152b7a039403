// The replacement strings the text printer puts into messages: 100 user and
// 100 system strings of 64 bytes. This is its least form: the two tables and
// their access; the built-in strings of "useDefaultOkikae" and the rest of
// the object come with the interface parts.
#pragma once

class COkikaeData {
 public:
  static constexpr int kCount = 100;
  static constexpr int kBytes = 64;

  explicit COkikaeData(int use_default);
  virtual ~COkikaeData();
  COkikaeData(const COkikaeData&) = delete;
  COkikaeData& operator=(const COkikaeData&) = delete;

  // Entry n of a table for 0 <= n < its count, else null.
  const char* GetOkikae(int n) const;
  const char* GetSystemOkikae(int n) const;
  // Stores at most 32 bytes and two NUL bytes when n lies inside the table.
  void SetOkikae(int n, const char* text);
  void SetSystemOkikae(int n, const char* text);

  int useDefault = 0;
  int userCount = kCount;
  int systemCount = kCount;
  char user[kCount][kBytes] = {};
  char system[kCount][kBytes] = {};
};

// The object the text printer reads, or null (both counts then count as 0).
extern COkikaeData* g_pOkikaeData;
