// What the text printer reads from the game: the player's two name tags and
// the replacement strings. The game object keeps them and implements this;
// until it is given one, the printer uses the initial tags "《◆姓》" and
// "《◆名》" and has no replacement strings.
#pragma once

class CTextNameSource {
 public:
  virtual ~CTextNameSource() = default;
  // The family-name and given-name tags (16-byte texts).
  virtual const char* FamilyNameTag() const = 0;
  virtual const char* GivenNameTag() const = 0;
  // The user replacement strings (64-byte entries) and their count; null for
  // a number at or beyond the count. The count is 0 when the game has none.
  virtual int OkikaeCount() const = 0;
  virtual const char* GetOkikae(int n) const = 0;
  // The system replacement strings, likewise.
  virtual int SystemOkikaeCount() const = 0;
  virtual const char* GetSystemOkikae(int n) const = 0;
};
